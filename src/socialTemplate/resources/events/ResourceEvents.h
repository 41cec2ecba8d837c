#pragma once

#include "platform/core/Event.h"
#include "platform/core/Number.h"
#include "socialTemplate/resources/common/Section.h"

// What the bank, its items and their components announce on the bus.
namespace socialTemplate {

class BaseComponent;
class ResourceDescription;

/// One change of an amount.
struct ResourceEventEntry {
    /// Nothing unless an item with a uid changed.
    OptionalText resourceUid;
    /// A type id, a machine variable or the name of a statistic.
    std::string resourceTypeId;
    /// Negative for a removal.
    int amount = 0;
    int currentAmount = 0;
};

struct ResourceEvent : platform::Event {
    static constexpr std::string_view RESOURCE_AMOUNT_CHANGED = "RESOURCE_AMOUNT_CHANGED";
    static constexpr std::string_view EXISTING_RESOURCE_STORED = "EXISTING_RESOURCE_STORED";

    ResourceEvent(std::string_view type, std::vector<ResourceEventEntry> reports)
        : Event(type), reports(std::move(reports)) {}

    /// In the order of the changes.
    std::vector<ResourceEventEntry> reports;
};

/// Tells a counter on screen about its resource. The bank sends it as the type id followed by "_UPDATE".
struct UpdateResourceInterfaceEvent : platform::Event {
    static constexpr std::string_view RESOURCE_VALUE_CHANGE = "interfaceResourceValueChange";
    static constexpr std::string_view UPDATE_TYPE_OVERWRITE_VALUE = "UPDATE_TYPE_OVERWRITE_VALUE";
    static constexpr std::string_view UPDATE_TYPE_ADD_VALUE = "UPDATE_TYPE_ADD_VALUE";

    UpdateResourceInterfaceEvent(std::string_view type, const ResourceDescription& description, double value,
                                 std::string_view updateType = UPDATE_TYPE_OVERWRITE_VALUE)
        : Event(type), resourceDescription(description), value(value), updateType(updateType) {}

    const ResourceDescription& resourceDescription;
    double value;
    std::string updateType;
    double maxValue = platform::NOT_A_NUMBER;
    platform::Value additionalParams = nullptr;
};

struct ResourceVariableEvent : platform::Event {
    static constexpr std::string_view RESOURCE_VARIABLE_CHANGED = "RESOURCE_VARIABLE_CHANGED";

    ResourceVariableEvent(std::string_view type, std::string_view uid, std::string_view variable, platform::Value value)
        : Event(type), resourceUid(uid), variableName(variable), value(std::move(value)) {}

    std::string resourceUid;
    std::string variableName;
    platform::Value value;
};

/// A component has changed what it would save.
struct ComponentEvent : platform::Event {
    static constexpr std::string_view RESOURCE_COMPONENT_CHANGED = "RESOURCE_COMPONENT_CHANGED";

    /// The component must belong to an item.
    static ComponentEvent buildChangeEvent(const BaseComponent& component);

    ComponentEvent() : Event(RESOURCE_COMPONENT_CHANGED) {}

    std::string typeId;
    OptionalText uid;
    std::string componentName;
};

/// Something has happened to an item. Data: {resourceItem}.
struct ResourceItemEvent : platform::Event {
    static constexpr std::string_view VIEW_CHANGE = "VIEW_CHANGE";
    static constexpr std::string_view STATE_CHANGE = "STATE_CHANGE";
    static constexpr std::string_view ADDITIONAL_GRAPHIC = "ADDITIONAL_GRAPHIC";
    static constexpr std::string_view BUILD_FINISHED = "BUILD_FINISHED";
    static constexpr std::string_view ITEM_STORED = "ITEM_STORED";
    static constexpr std::string_view ITEM_UNSTORED = "ITEM_UNSTORED";
    static constexpr std::string_view QUEST_STARTED = "QUEST_STARTED";
    static constexpr std::string_view QUEST_COMPLETED = "QUEST_COMPLETED";
    static constexpr std::string_view QUEST_TASK_COMPLETED = "QUEST_TASK_COMPLETED";
    static constexpr std::string_view QUEST_DISPLAY_REMOVE = "QUEST_DISPLAY_REMOVE";
    static constexpr std::string_view COLLECT_AVAILABLE = "COLLECT_AVAILABLE";
    static constexpr std::string_view UPGRADE_COMPLETE = "UPGRADE_COMPLETE";
    static constexpr std::string_view CENTER_CAM_ON_POSITION = "CENTER_CAM_ON_POSITION";
    static constexpr std::string_view QUEST_LIST_REFRESH = "QUEST_LIST_REFRESH";

    using Event::Event;
};

} // namespace socialTemplate
