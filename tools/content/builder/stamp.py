"""Tells, without reading any source, whether an earlier build is still good."""

import hashlib
import json

STAMP_FILE = ".content-stamp"


def fingerprint(folders):
    """A digest of the name, size and modification time of every file in the folders."""
    digest = hashlib.sha256()
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.is_file() and path.parent.name != "__pycache__":
                status = path.stat()
                digest.update(f"{path}|{status.st_size}|{status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def is_current(out, sources):
    try:
        stamp = json.loads((out / STAMP_FILE).read_text())
    except (OSError, ValueError):
        return False
    return stamp["sources"] == sources and all((out / name).is_file() for name in stamp["outputs"])


def clear(out):
    (out / STAMP_FILE).unlink(missing_ok=True)


def record(out, sources, outputs):
    out.mkdir(parents=True, exist_ok=True)
    (out / STAMP_FILE).write_text(json.dumps({"sources": sources, "outputs": sorted(outputs)}))
