#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Tween.h"

namespace utils {
class LineChain;
}

namespace minigames {

/// Where an animation takes its block.
struct AnimationProperties {
    platform::Point destination;
    /// Not animated when the block goes by via points.
    std::optional<double> alpha;
    std::vector<platform::Point> via;
};

/// A prototype of one kind of block movement, or a running copy of it, which sends ANIMATION_COMPLETE when it ends.
/// The tweens are the animation's own, not the block's, so nobody who clears a block's tweens can lose that event.
class Animation : public platform::EventDispatcher {
public:
    static constexpr int MAX_LOOKUP = 7;

    explicit Animation(std::string_view id = "defaultAnimation", double duration = 0, double delay = 0,
                       platform::Easing easing = platform::Easing::Linear, std::function<void()> callback = {});

    /// The square root of n, which is capped at MAX_LOOKUP; 0 below 1.
    static double lookupSqrt(int n);

    /// A copy for one block, not yet started. A drop's time is measured from where the block is drawn now.
    std::shared_ptr<Animation> getAnimation(BlockPtr target, AnimationProperties properties) const;

    void start();
    void pause();
    void resume() { start(); }
    void kill();
    /// Lets go of the block where it is, unsquashed and as opaque as it was to become. The animation then ends,
    /// without a target, on the next tick.
    void abandon();
    void clean();
    /// Puts the block that far along the chain.
    void updateChainPosition(double distance, const utils::LineChain& chain);

    const std::string& id() const { return _id; }
    const BlockPtr& target() const { return _target; }
    const AnimationProperties& properties() const { return _properties; }
    const std::shared_ptr<platform::Tween>& tween() const { return _tween; }

    /// A copy keeps the prototype's values; its tween carries the scaled time.
    double duration;
    double delay;
    platform::Easing easing;
    double slowModeValue = 1;

private:
    bool isDrop() const;
    double tweenSeconds() const;
    platform::Tween& newTween(double seconds);
    void animateTarget(platform::Property property, double end);
    void moveStraight();
    void moveAlongVia();
    void squashTo(double scaleX, double scaleY, double pivotY, platform::Easing curve, void (Animation::*then)());
    void bounceIn();
    void bounceOut();
    void complete();

    std::string _id;
    std::function<void()> _callback;
    BlockPtr _target;
    AnimationProperties _properties;
    std::shared_ptr<platform::Tween> _tween;
    bool _bouncing = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace minigames
