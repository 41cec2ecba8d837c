#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// Plays a drawn explosion for each EXPLOSION_ANIM on the engine's dispatcher, whose data is {type, rotation,
/// globalPosition: {x, y}}. The game draws its explosions with particles instead, and has no such clips.
class ExplosionController : public platform::Object {
public:
    static constexpr std::string_view GEM_EXPLOSIONS_POWERUP_SPIKY = "GEM_EXPLOSIONS_POWERUP_SPIKY";
    static constexpr std::string_view GEM_EXPLOSIONS_E1 = "GEM_EXPLOSIONS_E1";
    static constexpr std::string_view GEM_EXPLOSIONS_E2 = "GEM_EXPLOSIONS_E2";
    static constexpr std::string_view GEM_EXPLOSIONS_E3 = "GEM_EXPLOSIONS_E3";
    static constexpr std::string_view GEM_EXPLOSIONS_E4 = "GEM_EXPLOSIONS_E4";
    static constexpr std::string_view GEM_EXPLOSIONS_E5 = "GEM_EXPLOSIONS_E5";
    static constexpr std::string_view GEM_EXPLOSIONS_E6 = "GEM_EXPLOSIONS_E6";
    static constexpr std::string_view GEM_EXPLOSIONS_E7 = "GEM_EXPLOSIONS_E7";
    static constexpr std::string_view GEM_EXPLOSIONS_PA = "GEM_EXPLOSIONS_PA";
    static constexpr std::string_view GEM_EXPLOSIONS_PB = "GEM_EXPLOSIONS_PB";
    static constexpr double SHAKE_SECONDS = 0.05;

    ExplosionController(IGameEngine& engine, platform::SpritePtr container);

    void clean();

protected:
    /// Null for a type without a clip, which is every type.
    virtual std::shared_ptr<platform::MovieClip> createClip([[maybe_unused]] std::string_view type) { return nullptr; }

private:
    void crateExplosion(const platform::Value& explosion);

    IGameEngine& _engine;
    platform::SpritePtr _container;
};

} // namespace minigames
