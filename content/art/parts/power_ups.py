"""Each power-up's drawing, by the name of its icon."""

from parts.drawing import use
from parts.fans import wave

POWER_UPS = {
    "Mexican-Wave": wave(),
    "Red-Carpet": use("carpet"),
    "Clown-Costume": use("clown"),
    "Air-Horn": use("air-horn"),
    "Balloon": use("balloon"),
    "Swapper": use("swapper"),
}
