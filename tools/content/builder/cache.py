"""Keeps whatever is slow to make under a hash of all that went into it."""

import hashlib
import os
import tempfile
from pathlib import Path


class Cache:
    """A folder of finished files. Several builds may share it: a file appears whole or not at all."""

    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def file(self, ingredients, suffix, make):
        """The path of the file for `ingredients`; `make(path)` is called to write it if it is not there yet.

        An ingredient is a `Path`, which stands for its contents, or any value with a stable `repr`.
        """
        path = self._folder / (_digest(ingredients) + suffix)
        if not path.exists():
            with tempfile.TemporaryDirectory(dir=self._folder) as scratch:
                draft = Path(scratch) / path.name
                make(draft)
                os.replace(draft, path)
        return path


def _digest(ingredients):
    digest = hashlib.sha256()
    for ingredient in ingredients:
        data = ingredient.read_bytes() if isinstance(ingredient, Path) else repr(ingredient).encode()
        digest.update(hashlib.sha256(data).digest())
    return digest.hexdigest()[:32]
