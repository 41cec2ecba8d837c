"""The wave, the carpet, the clown, the horn and the balloon."""

from sounds.foley import XYLOPHONE, chimes, crowd, pop, sparkle, thump, whistle, whoosh
from builder.synth import Part, at, echoing, effects, mix, noise, panned, played, recipe, series, shaped, struck, tone


@recipe(loudness=-20)
def mexicanWave_01():
    """Drums roll from one end of the stand to the other."""
    drums = played(0.09, Part(None, "45 45 47 47 48 48 50 50 48 50 36+49:4"))
    return mix(drums, 0.6 * panned(whoosh([400, 900, 1800, 900], 1.4), -0.9, 0.9))


@recipe()
def crowdCheer_03():
    return mix(crowd(2.6, 0, 0.9, 1, 1, 0.8, 0.5, 0.2, 0), 0.12 * at(0.6, whistle()))


@recipe(loudness=-19)
def bannerUse_01():
    """Heavy cloth unrolls."""
    flaps = series(0.055, [struck(noise(500 + 90 * turn, 0.11, 2, turn), 0.01) for turn in range(12)])
    flourish = 0.3 * chimes(0.07, 0, 4, 7, 12)
    return mix(flaps, 0.5 * whoosh([400, 1600], 0.8), at(0.45, flourish), 0.5 * at(0.66, thump()))


@recipe()
def clown_use_01():
    def honk(hertz):
        reed = shaped(tone([hertz * 0.85, hertz, hertz, hertz * 0.93], 0.15, "reed"), 0, 1, 1, 0.8, 0)
        return effects(reed, "equalizer 1400 2q 10")

    slide = shaped(tone([600, 900, 1900], 0.45, "soft", (13, 0.03)), 0, 1, 1, 1, 0)
    run = played(0.055, Part(XYLOPHONE, "C5 E5 G5 A5 C6 E6 G6 C7"))
    honks = series(0.18, [honk(392), honk(330)])
    return mix(honks, 0.3 * at(0.36, slide), 0.7 * at(0.4, run), 0.15 * at(0.8, sparkle(0.4)))


@recipe(loudness=-24)
def gemBlownOutByHorn_02():
    return mix(pop(330), 0.5 * shaped(tone([520, 1250], 0.2, "soft"), 0, 1, 0))


@recipe(loudness=-24)
def hornEntry_01():
    return panned(whoosh([450, 2600, 1500], 0.24), -0.8, -0.1)


@recipe()
def airHorn_01():
    def blast(seconds):
        reeds = mix(*(tone([hertz * 0.9] + [hertz] * 9, seconds, "reed") for hertz in (392, 395, 494)))
        return shaped(reeds, 0, *[1] * 10, 0.6, 0)

    horn = effects(mix(blast(0.13), at(0.16, blast(0.55))), "equalizer 1600 1q 7 highpass 300")
    return echoing(horn, 45)


@recipe(loudness=-17)
def balloonExplode_01v2():
    burst = mix(struck(noise([2600, 1100], 0.16, 3), 0.0005), 0.7 * thump(0.22))
    splash = struck(noise([4200, 1800], 0.6, 1.5, seed=1), 0.03)
    return echoing(mix(burst, 0.35 * splash, 0.12 * at(0.08, sparkle(0.3))), 40)
