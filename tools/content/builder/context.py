"""What every step of one build shares."""

import subprocess
from concurrent.futures import ThreadPoolExecutor

from .errors import ContentError


class Context:
    """The source folder, the cache, the workers, and the record of what has been written."""

    def __init__(self, content, out, cache, jobs):
        self.content = content
        self.cache = cache
        self.outputs = set()
        self._out = out
        self._jobs = jobs

    def map(self, function, items):
        """Calls `function` on every item, several at a time, and lists the results in order."""
        with ThreadPoolExecutor(self._jobs) as workers:
            return list(workers.map(function, items))

    def write(self, name, data):
        """Writes text or bytes to the output `name`. A file that already holds them is not touched."""
        if isinstance(data, str):
            data = data.encode()
        self.outputs.add(name)
        path = self._out / name
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def copy(self, name, path):
        self.write(name, path.read_bytes())

    def remove_stale_outputs(self):
        for path in (self._out / "assets").rglob("*"):
            if path.is_file() and path.relative_to(self._out).as_posix() not in self.outputs:
                path.unlink()


def run_tool(source, command, stdin=b""):
    """Runs an installed program on behalf of `source` and returns what it printed, as bytes."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(source, f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ContentError(source, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
