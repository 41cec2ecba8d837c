/*
 * Supplies the type strings for a board's own announcements; the class adds no state to the
 * platform's event and takes over its constructors. The spelling mixes two styles, so senders and
 * listeners should use these constants and not write the text out by hand.
 */
#pragma once

#include "platform/core/Event.h"

namespace minigames {

/// What a board in play sends on itself, always without data.
class MinigameEvent : public platform::Event {
public:
    static constexpr std::string_view INIT_COMPLETE = "INIT_COMPLETE";
    static constexpr std::string_view HUDS_READY = "hudsReady";
    static constexpr std::string_view PURCHASE_REQUEST = "purchaseRequest";
    static constexpr std::string_view PURCHASE_ACCEPTED = "purchaseAccepted";
    static constexpr std::string_view PURCHASE_DENIED = "purchaseDenied";
    static constexpr std::string_view LOG = "log";
    static constexpr std::string_view RESTART_REQUEST = "RESTART_REQUEST";
    static constexpr std::string_view RESTART_DENIED = "RESTART_DENIED";
    static constexpr std::string_view RESTART_ACCEPTED = "RESTART_ACCEPTED";
    static constexpr std::string_view ALL_ACTIONS_COMPLETE = "allActionsComplete";

    using Event::Event;
};

} // namespace minigames
