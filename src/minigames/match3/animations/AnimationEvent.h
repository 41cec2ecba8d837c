#pragma once

#include "platform/core/Event.h"

namespace minigames {

class Animation;

/// The end of a batch of animations, and the names of the other animation and hint events.
class AnimationEvent : public platform::Event {
public:
    /// Sent by an animation on itself.
    static constexpr std::string_view ANIMATION_COMPLETE = "animationComplete";
    /// Sent on the engine's dispatcher, the first as an AnimationEvent.
    static constexpr std::string_view ANIMATION_BATCH_COMPLETE = "animationBatchComplete";
    static constexpr std::string_view ALL_ANIMATIONS_COMPLETE = "allAnimationsComplete";
    static constexpr std::string_view INITIAL_DROP_ANIMATION = "initialDropAnimation";
    /// Sent on the bus, for the idle hint.
    static constexpr std::string_view RESET_HINT = "resetHint";
    static constexpr std::string_view REMOVE_HINT = "removeHint";
    static constexpr std::string_view PAUSE_HINT = "PAUSE_HINT";
    static constexpr std::string_view RESUME_HINT = "RESUME_HINT";

    AnimationEvent(std::string id, std::vector<std::shared_ptr<Animation>> finished)
        : Event(ANIMATION_BATCH_COMPLETE), animationId(std::move(id)), animations(std::move(finished)) {}

    /// The kind whose last animation has ended. Whoever waits for a batch must check it: kinds overlap.
    const std::string animationId;
    /// Those that ran to their end, in that order.
    const std::vector<std::shared_ptr<Animation>> animations;
};

} // namespace minigames
