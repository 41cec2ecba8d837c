#pragma once

#include "platform/core/Event.h"

namespace utils {

/// A group of the SoundManager was muted or unmuted.
struct MuteEvent : platform::Event {
    static constexpr std::string_view MUTE_CHANGED = "MUTE_CHANGED";

    MuteEvent(std::string_view group, bool mute) : Event(MUTE_CHANGED), group(group), mute(mute) {}

    std::string group;
    bool mute;
};

} // namespace utils
