/*
 * Names the notices that pass between game logic and screens, and carries their parameters in one
 * event type. A notice is told apart by its type text alone, so sender and listener should both
 * use the constants. What the three parameters mean depends on that type, and nothing here checks
 * that they fit it.
 */
#pragma once

#include "platform/core/Event.h"

namespace socialTemplate {

/// A named notice between the framework and the user interface, with up to three parameters.
struct InterfaceEvent : platform::Event {
    /// The parameter is the reward's type ids, joined by "|".
    static constexpr std::string_view REWARDS_ADDED = "REWARDS_ADDED";
    /// The parameter is the quest's type id.
    static constexpr std::string_view QUEST_COMPLETE = "QUEST_COMPLETE";
    /// For both, the parameters are a machine's uid and the name of a transition.
    static constexpr std::string_view ITEM_BUTTON_CLICKED = "ITEM_BUTTON_CLICKED";
    static constexpr std::string_view OBJECT_CLICKED = "OBJECT_CLICKED";
    /// The machines have been handed every waiting action.
    static constexpr std::string_view QUEUE_EMPTY = "QUEUE_EMPTY";
    /// Suffixes for the name of a resource or a variable.
    static constexpr std::string_view UPDATE = "_UPDATE";
    // Appended to a name to form the full type, so "coin" becomes "coin_HIGHLIGHT". A listener has
    // to subscribe to the joined text, not to the suffix.
    static constexpr std::string_view HIGHLIGHT = "_HIGHLIGHT";

    // For screens that this game does not have.
    static constexpr std::string_view BUILD = "BUILD";
    static constexpr std::string_view SWITCH_FULL_SCREEN = "SWITCH_FULL_SCREEN";
    static constexpr std::string_view ZOOM_IN = "ZOOM_IN";
    static constexpr std::string_view ZOOM_OUT = "ZOOM_OUT";
    static constexpr std::string_view LOAD_SCENE = "LOAD_SCENE";
    static constexpr std::string_view ADD_RESOURCE = "ADD_RESOURCE";
    static constexpr std::string_view GIFT = "GIFT";
    static constexpr std::string_view SOUND_MUTE = "SOUND_MUTE";
    static constexpr std::string_view MUSIC_MUTE = "MUSIC_MUTE";
    static constexpr std::string_view FX_MUTE = "FX_MUTE";
    static constexpr std::string_view QUALITY_CHANGE = "QUALITY_CHANGE";
    static constexpr std::string_view SHOW_POPUP = "SHOW_POPUP";
    static constexpr std::string_view SHOW_CUTSCENE = "SHOW_CUTSCENE";
    // The text differs in form from the constant's name, so a listener that spells out the name
    // would not match it.
    static constexpr std::string_view CUTSCENE_FINISHED = "cutsceneFinished";
    static constexpr std::string_view HIDE_POPUP = "HIDE_POPUP";
    static constexpr std::string_view CHECK_IF_THERE_ARE_ANY_MORE_POPUPS_TO_SHOW =
        "CHECK_IF_THERE_ARE_ANY_MORE_POPUPS_TO_SHOW";
    static constexpr std::string_view CHECK_POPUP_QUEUE = "CHECK_POPUP_QUEUE";
    static constexpr std::string_view MORE_POPUPS_TO_SHOW_ANSWER = "MORE_POPUPS_TO_SHOW_ANSWER";
    // On and off are separate types and not one type with a flag, so a listener that follows the
    // state needs both. The same goes for the next pair.
    static constexpr std::string_view GREY_OUT_HUD_ON = "GREY_OUT_HUD_ON";
    static constexpr std::string_view GREY_OUT_HUD_OFF = "GREY_OUT_HUD_OFF";
    static constexpr std::string_view DISABLE_HUD_ON = "DISABLE_HUD_ON";
    static constexpr std::string_view DISABLE_HUD_OFF = "DISABLE_HUD_OFF";
    static constexpr std::string_view SHOW_MONETIZATION = "SHOW_MONETIZATION";
    static constexpr std::string_view SHARE_ON_WALL = "SHARE_ON_WALL";
    static constexpr std::string_view INVITE = "INVITE";
    static constexpr std::string_view SEND_GIFTS = "SEND_GIFTS";
    static constexpr std::string_view CLOSE_PAUSE_POPUP = "CLOSE_PAUSE_POPUP";
    static constexpr std::string_view ACTIVATE_TUTORIAL = "ACTIVATE_TUTORIAL";
    static constexpr std::string_view LOG_TUTORIAL_STEP = "LOG_TUTORIAL_STEP";
    static constexpr std::string_view TUTORIAL_OBJECT_CLICKED = "TUTORIAL_OBJECT_CLICKED";
    static constexpr std::string_view TUTORIAL_PAUSE = "TUTORIAL_PAUSE";
    static constexpr std::string_view TUTORIAL_RESUME = "TUTORIAL_RESUME";
    static constexpr std::string_view TUTORIAL_STATE_CHANGED = "TUTORIAL_STATE_CHANGED";
    static constexpr std::string_view RESOURCES_CHANGE = "RESOURCES_CHANGE";
    static constexpr std::string_view MANUAL_USER_INTERACTION = "MANUAL_USER_INTERACTION";
    static constexpr std::string_view CHANGE_TURNAMENT_TAB = "CHANGE_TURNAMENT_TAB";
    static constexpr std::string_view CHANGE_LOBBY_TAB = "CHANGE_LOBBY_TAB";
    static constexpr std::string_view DISABLE_LOBBY_TAB = "DISABLE_LOBBY_TAB";

    // Only the type is required. An event made from REWARDS_ADDED and "coin|gem" has an empty
    // additionalParameter and a null extraParameter. Being explicit, the constructor does not let
    // a bare text turn into an event unnoticed.
    explicit InterfaceEvent(std::string_view type, std::string_view parameter = {},
                            std::string_view additionalParameter = {}, platform::Value extraParameter = nullptr)
        : Event(type),
          parameter(parameter),
          additionalParameter(additionalParameter),
          extraParameter(std::move(extraParameter)) {}

    // Both texts are copies, so the event does not depend on the caller's strings once it is
    // built. A parameter left out is an empty string, which cannot be told from one given as
    // empty.
    std::string parameter;
    std::string additionalParameter;
    // For data that is not plain text; null when the sender gives none.
    platform::Value extraParameter;
};

} // namespace socialTemplate
