"""Turns the recipes of content/sounds into MP3 files of even loudness."""

from pathlib import Path

import numpy

from . import scripts, synth
from .context import run_tool
from .errors import ContentError

# Where the sounds of each source folder go.
FOLDERS = {"common": "assets/common/sounds", "gameplay": "assets/gameplay"}

# Loudness is the level of a sound's strongest stretch of this many seconds.
LOUDNESS_WINDOW = 0.2
# MP3 coding overshoots a little, so peaks stay well below full scale.
CEILING = 0.8
# A tail below this share of the peak is cut off.
INAUDIBLE = 0.002
FADE_IN, FADE_OUT = 0.001, 0.02


def build(context):
    root = context.content / "sounds"
    shared = [Path(__file__), Path(synth.__file__), *sorted(root.glob("*.py"))]

    def write(sound):
        folder, script, name, recipe = sound
        mp3 = context.cache.file([*shared, script, name], ".mp3", lambda path: _make(script, name, recipe, path))
        context.copy(f"{folder}/{name}.mp3", mp3)

    context.map(write, list(_recipes(context.content, root)))


def _recipes(content, root):
    for source, folder in FOLDERS.items():
        for script in sorted((root / source).glob("*.py")):
            for name, value in vars(scripts.load(content, script)).items():
                if isinstance(value, synth.Recipe):
                    yield folder, script, name, value


def _make(script, name, recipe, mp3):
    source = f"{script} ({name})"
    with scripts.blaming(source):
        sound = recipe.make()
    if not numpy.isfinite(sound).all() or not sound.any():
        raise ContentError(source, "is silent")
    if not recipe.loops:
        sound = _trimmed(sound)
    samples = numpy.round(_levelled(sound, recipe.loudness) * 32767).astype("<i2")
    raw = ["-r", "-s", synth.RATE / 1000, "--little-endian"]
    run_tool(source, ["lame", "--quiet", *raw, "-V", 4, "-", mp3], samples.tobytes())


def _trimmed(sound):
    """Drops the silent tail and fades both ends, so that the sound starts and stops without a click."""
    level = numpy.abs(sound).max(axis=1)
    length = numpy.flatnonzero(level > INAUDIBLE * level.max())[-1] + 1
    frame = numpy.arange(length)
    fade = numpy.minimum(frame / synth.frames(FADE_IN), frame[::-1] / synth.frames(FADE_OUT))
    return sound[:length] * numpy.minimum(fade, 1)[:, None]


def _levelled(sound, loudness):
    """Brings the sound to `loudness` and rounds off the peaks that would pass the ceiling."""
    window = synth.frames(LOUDNESS_WINDOW)
    energy = numpy.cumsum(numpy.pad((sound**2).mean(axis=1), window))
    strongest = numpy.sqrt((energy[window:] - energy[:-window]).max() / window)
    return CEILING * numpy.tanh(sound * 10 ** (loudness / 20) / strongest / CEILING)
