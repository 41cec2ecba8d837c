/*
 * Reads the settings for popups, tutorials, sharing and tracking into plain fields, which are
 * filled once when a struct is constructed from its section. Optional texts keep "not written"
 * apart from a written text, while plain texts fall back to a default. The structs hold data only
 * and leave acting on it to their users.
 */
#pragma once

#include "platform/core/Number.h"
#include "socialTemplate/resources/common/Section.h"

// The behaviours that say how a resource is shown, taught, shared and tracked.
namespace socialTemplate {

struct PopupBehavior : private Section {
    using Section::Section;

    std::string popupType = readText("popupType", "noType");
    std::string layer = readText("layer", "default");
    // The colour and the alpha are read as text and then parsed into numbers, so their defaults
    // are texts too.
    int maskColor = platform::toInt(platform::parseLeadingInt(readText("maskColor", "0x000000")));
    double maskAlpha = platform::parseLeadingNumber(readText("maskAlpha", "0"));
    int priority = readInt("priority");
    OptionalText headerText = readOptionalText("header");
    OptionalText messageText = readOptionalText("message");
    OptionalText okButtonText = readOptionalText("okBtnText");
    OptionalText cancelButtonText = readOptionalText("cancelBtnText");
    bool useHeaderX = readFlag("useHeaderX");
    bool hideFooter = readFlag("hideFooter");
    platform::Value::List sceneWhiteList = readList("sceneWhiteList");
    platform::Value::List sceneBlackList = readList("sceneBlackList");
    platform::Value data = readAny("data");
};

// An unwritten type, message, header or action becomes the text "noType", so code that shows them
// has to compare with it to notice the gap.
struct NotEnoughBehavior : private Section {
    using Section::Section;

    // Read from the key "popupId", though the popup struct above reads its own type from
    // "popupType".
    std::string popupType = readText("popupId", "noType");
    std::string popupMessage = readText("popupMessage", "noType");
    std::string popupHeader = readText("popupHeader", "noType");
    OptionalText popupImage = readOptionalText("popupImage");
    std::string actionId = readText("actionId", "noType");
    platform::Value::List itemList = readList("itemList");
    OptionalText getsByUpgradeOf = readOptionalText("getByUpgradeOf");
    OptionalText cantGetMoreMessage = readOptionalText("cantGetMoreMessage");
    OptionalText cantGetMoreImage = readOptionalText("cantGetMoreImage");
    // On unless the data switches it off.
    bool autoClosePopup = readFlag("autoClosePopup", true);
};

struct TutorialBehavior : private Section {
    using Section::Section;

    OptionalText triggerType = readOptionalText("type");
    OptionalText triggerName = readOptionalText("name");
    bool skipButton = readFlag("skipButton");
    platform::Value::List substeps = readList("substeps");
    // The key is "goto", which C++ reserves as a keyword, so the member is spelled differently.
    OptionalText goTo = readOptionalText("goto");
};

// These are plain texts, not optional ones, so a user can't tell an unwritten field from one
// written as its default.
struct OpenGraphBehavior : private Section {
    using Section::Section;

    std::string action = readText("action");
    std::string object = readText("object");
    std::string title = readText("title");
    std::string description = readText("description");
    std::string img = readText("img");
};

// The two events are independent, and either may be absent.
struct TrackingBehavior : private Section {
    using Section::Section;

    OptionalText event = readOptionalText("event");
    OptionalText purchaseEvent = readOptionalText("purchaseEvent");
    bool isCurrencyToTrack = readFlag("currency");
};

} // namespace socialTemplate
