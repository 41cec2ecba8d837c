/*
 * Lets emitter code use the presets by name while their values are compiled in one source file, so
 * tuning an effect does not rebuild its users. They are read-only: code that needs a variation has
 * to work on its own copy.
 */
#pragma once

#include "platform/display/ParticleConfig.h"

/// The presets from which the board's particle emitters are made. Texture, place and emission time are the user's.
namespace zun::PexConfigs {

// Declared extern because a const object at namespace scope would otherwise be private to each
// source file. Each name here needs its definition in the source file, or users fail to link.
extern const platform::ParticleConfig ICEBOLT;
extern const platform::ParticleConfig CLOUD;
extern const platform::ParticleConfig BURST;
extern const platform::ParticleConfig SELECT_BURST;
extern const platform::ParticleConfig COMMET;
extern const platform::ParticleConfig FIRE;
extern const platform::ParticleConfig PLASMA;
extern const platform::ParticleConfig SMALL_EXPLOSION;
extern const platform::ParticleConfig GEM_EXPLOSION;
extern const platform::ParticleConfig MAGIC;
extern const platform::ParticleConfig CHARGE;
extern const platform::ParticleConfig ZIGG;
extern const platform::ParticleConfig SCALE_CIRCLE;
extern const platform::ParticleConfig CIRCLE;
extern const platform::ParticleConfig FIREBALL;
extern const platform::ParticleConfig SPELL_READY;
extern const platform::ParticleConfig STRIKE;
extern const platform::ParticleConfig DRAIN;
extern const platform::ParticleConfig HEAL;
extern const platform::ParticleConfig HIT;
extern const platform::ParticleConfig HIT_PCES;
extern const platform::ParticleConfig BLOOD;
extern const platform::ParticleConfig SELECT_GEM_1_PEX;
extern const platform::ParticleConfig UPGRADE_STAR_PEX;
extern const platform::ParticleConfig WIZZARD_MATCH_PEX;
extern const platform::ParticleConfig SELECT_PEX;
extern const platform::ParticleConfig DESTORY_ALL;
extern const platform::ParticleConfig FROST;

} // namespace zun::PexConfigs
