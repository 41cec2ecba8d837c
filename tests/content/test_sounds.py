"""The sound step, from a recipe to the decoded MP3."""

import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "content"

RECIPES = """
from builder.synth import at, looped, mix, noise, recipe, tone

@recipe(loudness=-20)
def faint():
    return 0.001 * tone(440, 0.5)

@recipe(loudness=-20)
def overdriven():
    return mix(50 * noise(1000, 0.5), at(3, 0 * tone(440, 0.1)))

@recipe(loudness=-20, loops=True)
def loop():
    return looped(at(0.75, tone(440, 0.5)), 1)
"""

# Content scripts are imported by name, so each content folder gets an interpreter of its own.
BUILD = """
import sys
from pathlib import Path
from builder import sounds
from builder.cache import Cache
from builder.context import Context
folder = Path(sys.argv[1])
sounds.build(Context(folder, folder, Cache(folder / "cache"), 1))
"""


def level(samples):
    return 10 * numpy.log10((samples**2).mean())


class SoundStep(unittest.TestCase):
    def build(self, recipes):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "sounds/gameplay").mkdir(parents=True)
        (folder / "sounds/gameplay/samples.py").write_text(recipes)
        result = subprocess.run([sys.executable, "-B", "-c", BUILD, folder], cwd=TOOLS, capture_output=True, text=True)
        return folder / "assets/gameplay", result.stderr

    def decoded(self, mp3):
        subprocess.run(["lame", "--quiet", "--decode", mp3, mp3.with_suffix(".wav")], check=True)
        with wave.open(str(mp3.with_suffix(".wav"))) as file:
            return numpy.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, 2) / 32768

    def test_sounds_come_out_equally_loud_trimmed_and_without_clicks(self):
        out, _ = self.build(RECIPES)
        for name in ("faint", "overdriven"):
            with self.subTest(name):
                samples = self.decoded(out / f"{name}.mp3")
                self.assertAlmostEqual(level(samples), -20, delta=1)
                self.assertAlmostEqual(len(samples) / 44100, 0.5, delta=0.01)
                self.assertLess(numpy.abs(samples[[0, -1]]).max(), 0.02)

    def test_a_loop_keeps_its_exact_length_and_rings_on_into_its_start(self):
        out, _ = self.build(RECIPES)
        samples = self.decoded(out / "loop.mp3")
        self.assertEqual(len(samples), 44100)
        self.assertAlmostEqual(level(samples[:1000]), level(samples[-1000:]), delta=1)

    def test_a_recipe_always_gives_the_same_file(self):
        first, second = ((self.build(RECIPES)[0] / "overdriven.mp3").read_bytes() for _ in range(2))
        self.assertEqual(first, second)

    def test_a_silent_recipe_is_named(self):
        _, errors = self.build(RECIPES.replace("0.001", "0"))
        self.assertIn("samples.py (faint): is silent", errors)
