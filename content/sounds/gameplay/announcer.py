"""The ground announcer calls a chain of matches; the longer the chain, the wilder it gets."""

from sounds.foley import crowd, whistle
from builder.synth import at, effects, mix, recipe, speech

LOUDSPEAKER = (
    "highpass 130 equalizer 2800 1q 6 compand 0.003,0.08 -60,-60,-36,-20,-10,-12 "
    "pad 0 0.4 echo 1 0.8 150 0.14 reverb 30"
)
LOUDNESS = -15


def call(words, excitement):
    """`excitement` runs from 0 to 1."""
    voice = effects(speech(words, 150 + 35 * excitement, pace=1.05), LOUDSPEAKER)
    stands = crowd(1.9 + 0.6 * excitement, 0, 0.5, 0.5, 0.7, 1, 0.5, 0)
    level = 0.22 + 0.14 * excitement
    return mix(at(0.1, voice), level * stands, 0.06 * excitement * at(1.3, whistle()))


@recipe(LOUDNESS)
def zun_vo_ballistic_boundary():
    return call("Ballistic boundary!", 0)


@recipe(LOUDNESS)
def zun_vo_sensational_stroke():
    return call("Sensational stroke!", 0.25)


@recipe(LOUDNESS)
def zun_vo_super_sixer():
    return call("Super sixer!", 0.5)


@recipe(LOUDNESS)
def zun_vo_fantastic_four():
    return call("Fantastic four!", 0.75)


@recipe(LOUDNESS)
def zun_vo_master_blaster():
    return call("Master blaster!", 1)
