/*
 * Defines the particle presets as constant data, with angles written in degrees and converted
 * while compiling. Most numeric settings are a base value followed by a spread, and a missing
 * spread leaves the value without variation. Fields that a preset does not name keep the defaults
 * of ParticleConfig, and those it names must stay in the order in which that type declares them.
 * The header has to be included here: its extern declarations give these constants external
 * linkage, which constexpr alone would not.
 */
#include "zun/config/PexConfigs.h"

#include <numbers>

using namespace platform;

namespace zun::PexConfigs {
namespace {

using enum ParticleConfig::BlendFactor;

// Converts base and spread alike, as ParticleConfig takes radians: degrees(90) gives about {1.571,
// 0}.
constexpr Varied<double> degrees(double base, double spread = 0) {
    constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
    return {base * RADIANS_PER_DEGREE, spread * RADIANS_PER_DEGREE};
}

} // namespace

// The angle has no spread, so this is a straight stream. At the base values a particle travels
// 177.63 * 0.4605, about 82 units.
constexpr ParticleConfig ICEBOLT{
    .maxParticles = 118,
    .lifespan = {0.4605, 0.4605},
    .angle = degrees(90),
    .speed = {177.63},
    .startSize = {48, 12},
    .finishSize = {8},
    .startColor = {{0, 0.05, 0.4, 1}},
    .finishColor = {{0.1, 0.3, 1, 1}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// Neither blend factor reads the particle's own alpha, so the zero alphas do not weigh the colour
// down. Each puff doubles in size while it drifts 30 units.
constexpr ParticleConfig CLOUD{
    .maxParticles = 30,
    .lifespan = {1},
    .angle = degrees(0, 360),
    .speed = {30},
    .startSize = {75},
    .finishSize = {150},
    .startColor = {{1, 1, 1, 0}},
    .finishColor = {{1, 1, 1, 0}},
    .sourceBlend = DestinationAlpha,
    .destinationBlend = DestinationAlpha,
};

// One and One simply add the colour to the background, whatever the alpha. The final blue is still
// bright, so it is the shrinking to size 0 that makes a particle disappear smoothly.
constexpr ParticleConfig BURST{
    .maxParticles = 200,
    .lifespan = {0.3205},
    .angle = degrees(90, 360),
    .speed = {111.84, 59.21},
    .startRadius = {66.32, 60},
    .finishRadius = {41.05},
    .turnPerSecond = degrees(45, 125.53),
    .startSize = {64},
    .finishSize = {0},
    .startColor = {{0, 0, 1, 1}, {0, 0, 0, 1}},
    .finishColor = {{0.15, 0.27, 1, 1}, {0, 0, 0, 1}},
    .sourceBlend = One,
    .destinationBlend = One,
};

// Moves exactly as BURST does, with half the particles, a slightly longer life and a white start.
// Change the motion in both if they are to stay alike.
constexpr ParticleConfig SELECT_BURST{
    .maxParticles = 100,
    .lifespan = {0.3805},
    .angle = degrees(90, 360),
    .speed = {111.84, 59.21},
    .startRadius = {66.32, 60},
    .finishRadius = {41.05},
    .turnPerSecond = degrees(45, 125.53),
    .startSize = {64},
    .finishSize = {0},
    .startColor = {{1, 1, 1, 1}, {0, 0, 0, 1}},
    .finishColor = {{0.15, 0.27, 0.3, 1}, {0, 0, 0, 1}},
    .sourceBlend = One,
    .destinationBlend = One,
};

// A cone around angle 0 that reaches about 300 * 0.5 = 150 units while its particles shrink to a
// tenth of their size.
constexpr ParticleConfig COMMET{
    .maxParticles = 156,
    .lifespan = {0.5, 0.2},
    .angle = degrees(0, 45),
    .speed = {300},
    .startSize = {50, 10},
    .finishSize = {5},
    .startColor = {{1, 0.1, 0.05, 1}},
    .finishColor = {{0.55, 0.1, 0.9, 1}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The angle of -90 degrees and the gravity both point to negative y, so the flames gain speed:
// from 250 to 310 over the base life of 0.6. Turn both signs together.
constexpr ParticleConfig FIRE{
    .maxParticles = 200,
    .lifespan = {0.6, 0.3},
    .angle = degrees(-90, 15),
    .speed = {250, 100},
    .gravity = {0, -100},
    .startSize = {60, 20},
    .finishSize = {10},
    .startColor = {{1, 0.45, 0.05, 1}},
    .finishColor = {{0, 0, 0, 1}},
    .sourceBlend = OneMinusSourceAlpha,
    .destinationBlend = DestinationAlpha,
};

// Gives no speed or angle; the look comes from very large particles that overlap near one point
// and shrink from about 367 to 100.
constexpr ParticleConfig PLASMA{
    .maxParticles = 92,
    .lifespan = {1.3816},
    .position = {.spread = {7, 7}},
    .startRadius = {46.53},
    .startSize = {367.16, 64},
    .finishSize = {100},
    .startColor = {{1, 1, 0.55, 1}},
    .finishColor = {{0.81, 0.92, 0.09, 1}},
    .sourceBlend = DestinationAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// Gravity soon wins over the outward speed: in 0.4 seconds it adds about 164 units in y, against
// 100 from the speed.
constexpr ParticleConfig SMALL_EXPLOSION{
    .maxParticles = 100,
    .lifespan = {0.4, 0.2},
    .angle = degrees(0, 360),
    .speed = {250, 50},
    .gravity = {434.21, 2055.26},
    .startSize = {24, 8},
    .finishSize = {6},
    .startColor = {{1, 0, 0, 1}},
    .finishColor = {{1, 1, 0, 1}},
    .sourceBlend = One,
    .destinationBlend = OneMinusSourceAlpha,
};

// So few particles that each is seen singly. A spread of 360 degrees covers the full circle, so
// the base of 22.19 favours no direction.
constexpr ParticleConfig GEM_EXPLOSION{
    .maxParticles = 9,
    .lifespan = {0.41274, 0.32},
    .position = {.spread = {15, 15}},
    .angle = degrees(22.19, 360),
    .speed = {200, 50},
    .gravity = {0, 255.26},
    .startRadius = {100},
    .startSize = {40},
    .finishSize = {20},
    .startColor = {{1, 1, 1, 1}},
    .finishColor = {{1, 1, 1, 0.6}},
    .sourceBlend = One,
    .destinationBlend = OneMinusSourceAlpha,
};

// The negative radial acceleration pulls particles back: at 200 against 671.05 they turn after
// about 0.3 seconds, some 30 units out, well within their life. The blend brightens without
// passing white: grey 0.5 over 0.5 gives 0.75.
constexpr ParticleConfig MAGIC{
    .maxParticles = 350,
    .lifespan = {0.8, 0.3},
    .angle = degrees(0, 360),
    .speed = {200},
    .radialAcceleration = {-671.05},
    .tangentialAcceleration = {-92.11},
    .startSize = {30, 15},
    .finishSize = {5},
    .startColor = {{0.5, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 0}},
    .finishColor = {{0.5, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 0}},
    .sourceBlend = OneMinusDestinationColor,
    .destinationBlend = One,
};

// Radial particles are placed by angle and radius, so no speed is given. The base life is 0, which
// leaves the spread alone to decide how long each one lasts.
constexpr ParticleConfig CHARGE{
    .type = ParticleConfig::Type::Radial,
    .maxParticles = 250,
    .lifespan = {0, 1.1184},
    .angle = degrees(0, 360),
    .startRadius = {100, 50},
    .startSize = {20, 8},
    .finishSize = {6},
    .startColor = {{0.1, 1, 0.2, 1}},
    .finishColor = {{0, 0.6, 0.1, 1}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The position spread makes a wide, low band rather than a point. Alpha ends at 0 and the source
// factor is alpha, so the particles fade out fully.
constexpr ParticleConfig ZIGG{
    .maxParticles = 20,
    .lifespan = {2.0395, 1.1184},
    .position = {.spread = {107.5, 10}},
    .startSize = {18, 6},
    .finishSize = {4},
    .startColor = {{1, 1, 0.8, 1}},
    .finishColor = {{1, 1, 1, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The source factor One does not scale the colour by alpha, so the final colour has to reach black
// as well as alpha 0. White with alpha 0 would still be added in full.
constexpr ParticleConfig SCALE_CIRCLE{
    .maxParticles = 300,
    .lifespan = {0.6},
    .startSize = {80},
    .finishSize = {150},
    .startColor = {{1, 1, 1, 0.3}},
    .finishColor = {{0, 0, 0, 0}},
    .sourceBlend = One,
    .destinationBlend = OneMinusSourceAlpha,
};

// The ring comes from nearly equal speeds in all directions: 700 * 0.15 puts its edge at about 105
// units. A larger speed spread would blur it into a disc.
constexpr ParticleConfig CIRCLE{
    .maxParticles = 200,
    .lifespan = {0.15},
    .angle = degrees(360, 360),
    .speed = {700, 1},
    .gravity = {1.15, 1.58},
    .startRadius = {100},
    .startSize = {34.11, 38.32},
    .finishSize = {13.59},
    .startColor = {{0.89, 0.56, 0.36, 1}, {0.2, 0.2, 0.2, 0.5}},
    .finishColor = {{0, 0, 0, 0.84}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// Life comes from the spread of 0.2 alone, so at the base speed of 100 the trail is only about 20
// units long. It has the highest particle count of these presets.
constexpr ParticleConfig FIREBALL{
    .maxParticles = 407,
    .lifespan = {0, 0.2},
    .position = {.spread = {30, 30}},
    .angle = degrees(177.63),
    .speed = {100, 30},
    .startRadius = {100},
    .startSize = {80.95, 3.79},
    .finishSize = {0},
    .startColor = {{0.31, 0.09, 0, 1}},
    .finishColor = {{0, 0.16, 1, 1}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The spread of the radial acceleration is ten times its base, so particles move very unevenly.
// The source factor ignores their alpha, and shrinking from 150 to 10 does much of the fading.
constexpr ParticleConfig SPELL_READY{
    .maxParticles = 300,
    .lifespan = {0.7, 0.2},
    .angle = degrees(0, 360),
    .speed = {100},
    .radialAcceleration = {100, 1000},
    .startSize = {150},
    .finishSize = {10},
    .startColor = {{1, 0.9, 0.5, 1}},
    .finishColor = {{1, 1, 1, 0}},
    .sourceBlend = OneMinusDestinationColor,
    .destinationBlend = OneMinusSourceAlpha,
};

// Gravity acts along x, the direction of flight, so a spark speeds up from 70 to about 87 in its
// base life.
constexpr ParticleConfig STRIKE{
    .maxParticles = 118,
    .lifespan = {0.5, 0.2},
    .angle = degrees(0, 20),
    .speed = {70},
    .gravity = {34.3, 0},
    .startSize = {40, 10},
    .finishSize = {10},
    .startColor = {{1, 0.5, 0.1, 1}},
    .finishColor = {{1, 0.5, 0.1, 0}},
    .sourceBlend = DestinationAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// The final colour is opaque black, which this blend would draw as dark spots; the finish size of
// 0 keeps them from showing.
constexpr ParticleConfig DRAIN{
    .maxParticles = 20,
    .lifespan = {0.5},
    .position = {.spread = {22, 7}},
    .angle = degrees(90, 10),
    .speed = {85, 30},
    .startRadius = {100},
    .startSize = {14, 5},
    .finishSize = {0},
    .startColor = {{0.8, 0.14, 0.67, 1}},
    .finishColor = {{0, 0, 0, 1}},
    .sourceBlend = One,
    .destinationBlend = OneMinusSourceAlpha,
};

// Particles hover close to the centre: the inward pull of 1000 stops a speed of 190.79 after about
// 18 units and draws them back.
constexpr ParticleConfig HEAL{
    .maxParticles = 118,
    .lifespan = {0.7, 0.2},
    .angle = degrees(0, 360),
    .speed = {190.79},
    .radialAcceleration = {-1000},
    .tangentialAcceleration = {-302.63},
    .startSize = {26, 10},
    .finishSize = {6},
    .startColor = {{0.5, 1, 0.5, 1}, {1, 1, 1, 0}},
    .finishColor = {{1, 1, 1, 0}, {1, 1, 1, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The strong pull to negative y moves a particle about 135 units in 0.3 seconds, nearly as far as
// its base speed carries it.
constexpr ParticleConfig HIT{
    .maxParticles = 150,
    .lifespan = {0.3, 0.1},
    .angle = degrees(0, 360),
    .speed = {519.74, 440.79},
    .gravity = {0, -3000},
    .startSize = {22, 10},
    .finishSize = {4},
    .startColor = {{1, 0, 0, 1}},
    .finishColor = {{1, 0, 0, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// Starts towards positive y, and gravity adds to that: 300 grows to 1000 in half a second, over
// about 325 units.
constexpr ParticleConfig HIT_PCES{
    .maxParticles = 64,
    .lifespan = {0.5, 0.2},
    .angle = degrees(90, 32),
    .speed = {300},
    .gravity = {0, 1400},
    .startSize = {14, 6},
    .finishSize = {8},
    .startColor = {{0.45, 0, 0, 1}},
    .finishColor = {{0.5, 0.5, 0.5, 1}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// Starts almost at rest and falls: at speed 8, gravity supplies 63 of the 71 units covered in the
// base life.
constexpr ParticleConfig BLOOD{
    .maxParticles = 59,
    .lifespan = {1, 0.4},
    .angle = degrees(90, 30),
    .speed = {8, 6},
    .gravity = {0, 126.16},
    .startSize = {10, 4},
    .finishSize = {4},
    .startColor = {{0.45, 0, 0, 1}},
    .finishColor = {{0.3, 0, 0, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// The inward pull would use up the speed of 125 in about 0.19 seconds, close to the base life, so
// particles die near their farthest point.
constexpr ParticleConfig SELECT_GEM_1_PEX{
    .maxParticles = 200,
    .lifespan = {0.1974, 0.0658},
    .position = {.spread = {0, 16}},
    .angle = degrees(90, 71.51),
    .speed = {125},
    .gravity = {39.47, 118.42},
    .radialAcceleration = {-671.05},
    .startRadius = {66.32, 60},
    .finishRadius = {41.05},
    .turnPerSecond = degrees(45, 125.53),
    .startSize = {27.37, 49.26},
    .finishSize = {10.96},
    .startColor = {{0.14, 0.14, 0.26, 1}, {0, 0, 0, 1}},
    .finishColor = {{0.62, 0.14, 0, 1}, {0, 0, 0, 1}},
    .sourceBlend = One,
    .destinationBlend = One,
};

// Grows to three times its size while it fades to nothing, about 64 units from the start.
constexpr ParticleConfig UPGRADE_STAR_PEX{
    .maxParticles = 26,
    .lifespan = {0.8, 0.2},
    .angle = degrees(0, 360),
    .speed = {80, 20},
    .startSize = {10},
    .finishSize = {30},
    .finishRotation = degrees(180),
    .startColor = {{1, 0.6, 0.1, 1}},
    .finishColor = {{1, 0.6, 0.1, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = OneMinusSourceAlpha,
};

// The turning spread far exceeds the base of 4.04 degrees, so particles circle at clearly
// different rates instead of as a rigid ring.
constexpr ParticleConfig WIZZARD_MATCH_PEX{
    .type = ParticleConfig::Type::Radial,
    .maxParticles = 74,
    .lifespan = {1.74, 0.38},
    .angle = degrees(0, 360),
    .startRadius = {55.13},
    .turnPerSecond = degrees(4.04, 142.94),
    .startSize = {20, 8},
    .finishSize = {4},
    .startColor = {{0.7, 0.5, 1, 1}},
    .finishColor = {{1, 1, 1, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// Life, radius and turning have no spread, so all particles follow the same inward spiral, just
// under five turns (441.57 * 4.02 is about 1775 degrees).
constexpr ParticleConfig SELECT_PEX{
    .type = ParticleConfig::Type::Radial,
    .maxParticles = 60,
    .lifespan = {4.02},
    .angle = degrees(0, 360),
    .startRadius = {26.28},
    .finishRadius = {16.21},
    .turnPerSecond = degrees(441.57),
    .startSize = {12, 4},
    .finishSize = {6},
    .startColor = {{0.7, 0.85, 1, 1}},
    .finishColor = {{0.7, 0.85, 1, 0}},
    .sourceBlend = SourceAlpha,
    .destinationBlend = One,
};

// The wide spread of life makes particles go out one by one. As alpha falls, the source factor
// rises to 1, so only the black final colour makes them vanish.
constexpr ParticleConfig DESTORY_ALL{
    .maxParticles = 162,
    .lifespan = {2, 1.9},
    .position = {.spread = {50, 50}},
    .startSize = {30, 15},
    .finishSize = {5},
    .startColor = {{1, 0.8, 0.4, 1}},
    .finishColor = {{0, 0, 0, 0}},
    .sourceBlend = OneMinusSourceAlpha,
    .destinationBlend = One,
};

// A flicker rather than a spray: at the base life of 0.02 a particle moves only 2.5 units.
constexpr ParticleConfig FROST{
    .maxParticles = 100,
    .lifespan = {0.02, 0.06},
    .angle = degrees(0, 360),
    .speed = {125},
    .gravity = {39.47, 118.42},
    .radialAcceleration = {-671.05},
    .startSize = {30, 15},
    .finishSize = {10},
    .finishRotation = degrees(360),
    .startColor = {{0.6, 0.8, 1, 1}},
    .finishColor = {{0.1, 0.2, 0.4, 1}},
    .sourceBlend = One,
    .destinationBlend = One,
};

} // namespace zun::PexConfigs
