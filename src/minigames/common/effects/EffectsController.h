#pragma once

#include "minigames/common/effects/ScreenShake.h"
#include "platform/core/Animatable.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace platform {
class ParticleSystem;
class Tween;
} // namespace platform

namespace minigames {

class MinigameManager;
class Spell;

/// Draws the destruction on a board: sweeps, bursts, comets, and a puff wherever a block vanishes. Its two layers take
/// no touches, and others draw on them too. Points are on the stage; everything runs on the level's clock.
class EffectsController : public platform::Animatable {
public:
    /// The seconds that a blast takes to travel one pixel.
    static constexpr double DISTANCE_FACTOR = 0.0008;

    /// The flight of a comet between two points that far apart.
    static constexpr double homingSeconds(double distance) { return 1 + 3 * DISTANCE_FACTOR * distance; }

    void init(MinigameManager& minigame);
    void clean();

    /// Under and over the board.
    const platform::SpritePtr& bottomLayer() const { return _bottomLayer; }
    const platform::SpritePtr& topLayer() const { return _topLayer; }

    /// A streak with a trail of sparks, from the origin to beyond the board.
    void addDestroyLineEffect(platform::Point origin, platform::Point direction, double delay = 0);
    /// A ring of sparks, whose reach grows with the size, around a shock wave and a flash.
    void addDestroyCircleEffect(platform::Point centre, int size = 1, double delay = 0);
    void addHomingEffect(platform::Point start, platform::Point target, double delay, platform::Color color);
    void addSpellReadyNowEffect(platform::Point point);

    /// Blasts ask for these, but the game has them switched off; BoardWarp is what they would do.
    void addWarpLineEffect(platform::Point, [[maybe_unused]] bool vertical, [[maybe_unused]] double delay = 0) {}
    void addWarpCircleEffect(platform::Point, [[maybe_unused]] int size, [[maybe_unused]] double delay = 0) {}
    /// An immunity has no look.
    void showImune(const Spell&) {}

    void addShake(double power) { _shake.add(power); }
    /// The objects that a shake moves; none unless somebody adds them.
    std::vector<platform::DisplayObjectPtr>& shakeLayer() { return _shake.objects; }
    /// Only the shake stops: the other effects play to their ends.
    void stopAllEffects() { _shake.stop(); }

    void advanceTime(double seconds) override { _shake.advance(seconds); }

private:
    using ParticlesPtr = std::shared_ptr<platform::ParticleSystem>;

    void launchStreak(platform::Point from, platform::Point to, double angle, double delay);
    void launchTrail(platform::Point from, platform::Point to, double angle, double delay);
    void burstCircle(platform::Point centre, int size);
    platform::Tween& flash(const platform::DisplayObjectPtr& picture, double seconds);
    void onBlockVanished(const platform::Value& block);

    MinigameManager* _minigame = nullptr;
    platform::SpritePtr _bottomLayer = platform::create<platform::Sprite>();
    platform::SpritePtr _topLayer = platform::create<platform::Sprite>();
    /// All sweeps share one system and all bursts another, so a chain reaction makes no new ones.
    ParticlesPtr _lineSystem;
    ParticlesPtr _circleSystem;
    ParticlesPtr _spellReadyNowSystem;
    double CIRCLE_BASE_LIFESPAN = 0;
    ScreenShake _shake;
};

} // namespace minigames
