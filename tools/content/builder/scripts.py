"""Runs the Python sources in content/.

Scripts import each other by their path from content/art ("parts.palette") or else from content/ ("layouts.kit").
"""

import importlib
import sys
import traceback
from contextlib import contextmanager

from .errors import ContentError


def load(content, script):
    roots = (content / "art", content)
    sys.path.extend(str(root) for root in roots if str(root) not in sys.path)
    root = next(root for root in roots if script.is_relative_to(root))
    with blaming(script):
        return importlib.import_module(".".join(script.relative_to(root).with_suffix("").parts))


def collect(content, folder, function):
    """Yields (script, item) for all that `function()` gives in the scripts below `folder`.

    A script that lacks the function is a helper of the others.
    """
    for script in sorted(folder.rglob("*.py")):
        module = load(content, script)
        with blaming(script):
            items = list(getattr(module, function, tuple)())
        for item in items:
            yield script, item


@contextmanager
def blaming(script):
    """Reports whatever goes wrong inside as a fault of the script."""
    try:
        yield
    except Exception as error:
        raise ContentError(script, "".join(traceback.format_exception(error)).strip()) from error
