#pragma once

#include "platform/core/Event.h"

namespace minigames {

/// What the parts of a level tell each other, on the bus or on themselves.
/// BLOCK_DESTROY_EFFECT carries {position: {x, y} on the stage, type}.
class GameplayEvent : public platform::Event {
public:
    static constexpr std::string_view TIME_UP = "timeUp";
    static constexpr std::string_view TURN_SIGNAL_ANIMATION_END = "turnSignalAnimationEnd";
    static constexpr std::string_view ADD_TIME = "addTime";
    static constexpr std::string_view END_OFF_TURN_LOCK_OFF = "END_OFF_TURN_LOCK_OFF";
    static constexpr std::string_view CAST_SPELL = "CAST_SPELL";
    static constexpr std::string_view REMOTE_NODE_POINTED = "REMOTE_NODE_POINTED";
    static constexpr std::string_view HP_CHECK = "HP_CHECK";
    static constexpr std::string_view CHARGE_SPELL = "CHARGE_SPELL";
    static constexpr std::string_view NODE_POINTED = "NODE_POINTED";
    static constexpr std::string_view PAUSE = "pause";
    static constexpr std::string_view RESUME = "resume";
    static constexpr std::string_view BLOCK_DESTROY_EFFECT = "BLOCK_DESTROY_EFFECT";
    static constexpr std::string_view UPDATE_OBJECTIVE = "UPDATE_OBJECTIVE";

    using Event::Event;
};

} // namespace minigames
