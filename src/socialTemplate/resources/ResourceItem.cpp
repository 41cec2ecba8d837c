/*
 * Builds one item and the components under it, finds them again, and saves or restores the whole.
 * init() has to run first: it sets the description and attaches a component for each listed
 * behaviour that the description has, and the typed getters, serialize() and deserialize() then
 * walk those children. clean() ends the item's use by letting go of the components, the
 * description and the dispatcher.
 */
#include "socialTemplate/resources/ResourceItem.h"

#include "socialTemplate/resources/ResourceDescription.h"
#include "socialTemplate/resources/common/Count.h"
#include "socialTemplate/resources/components/AuraComponent.h"
#include "socialTemplate/resources/components/DataComponent.h"
#include "socialTemplate/resources/components/HeroComponent.h"
#include "socialTemplate/resources/components/LadderComponent.h"
#include "socialTemplate/resources/components/LocationComponent.h"
#include "socialTemplate/resources/components/QuestComponent.h"
#include "socialTemplate/resources/components/QuestTaskComponent.h"
#include "socialTemplate/resources/components/SkinComponent.h"

#include <fmt/format.h>

using namespace platform;

namespace socialTemplate {

template <class Component>
void ResourceItem::addComponentIf(bool wanted) {
    if (!wanted)
        return;
    // The component is attached before creationInit() runs, so whatever that starts can already
    // find it, and those added earlier, through the item.
    const auto component = create<Component>();
    add(component);
    component->creationInit();
}

// Returns the first child of the type in children(), so a null result means that the description
// lacked the behaviour or that the item has been cleaned.
template <class Component>
Component* ResourceItem::findComponent() const {
    for (const auto& child : children())
        if (auto* component = dynamic_cast<Component*>(child.get()))
            return component;
    return nullptr;
}

ResourceItem& ResourceItem::init(const ResourceDescription& description, std::string_view uid,
                                 std::string_view dataOwner, bool recreated) {
    // These fields are set before any component is made, because creationInit() runs inside the
    // calls below and can reach the item.
    _recreated = recreated;
    _description = &description;
    _dataOwner = dataOwner;
    if (!uid.empty())
        _uid = uid;

    addComponentIf<DataComponent>(description.configBehavior());
    addComponentIf<QuestComponent>(description.questBehavior());
    addComponentIf<QuestTaskComponent>(description.questTaskBehavior());
    addComponentIf<LocationComponent>(description.locationBehavior());
    addComponentIf<AuraComponent>(description.auraBehavior());
    addComponentIf<HeroComponent>(description.heroBehavior());
    addComponentIf<SkinComponent>(description.skinBehavior());
    addComponentIf<LadderComponent>(description.ladderBehavior());
    return *this;
}

// The uid and the count stay readable. typeId() turns empty and ResourceManager::addResourceItem()
// ignores the item, as both test _description.
void ResourceItem::clean() {
    remove(this);
    _description = nullptr;
    _bus = nullptr;
    owner = nullptr;
}

std::string ResourceItem::typeId() const {
    return _description ? _description->typeId() : "";
}

void ResourceItem::setValue(double value) {
    // addValue() also ends here; it sums in double, so the sum cannot overflow an int before
    // toCount() narrows it.
    _value = toCount(value);
}

DataComponent* ResourceItem::dataComponent() const {
    return findComponent<DataComponent>();
}

QuestComponent* ResourceItem::questComponent() const {
    return findComponent<QuestComponent>();
}

QuestTaskComponent* ResourceItem::questTaskComponent() const {
    return findComponent<QuestTaskComponent>();
}

LocationComponent* ResourceItem::locationComponent() const {
    return findComponent<LocationComponent>();
}

AuraComponent* ResourceItem::auraComponent() const {
    return findComponent<AuraComponent>();
}

HeroComponent* ResourceItem::heroComponent() const {
    return findComponent<HeroComponent>();
}

SkinComponent* ResourceItem::skinComponent() const {
    return findComponent<SkinComponent>();
}

LadderComponent* ResourceItem::ladderComponent() const {
    return findComponent<LadderComponent>();
}

Value ResourceItem::serialize() const {
    // Component records go into this same map, so a componentId() must differ from these three
    // keys and from its siblings.
    const Value record = Value::map({{"uid", _uid ? Value(*_uid) : nullptr}, {"value", _value}, {"typeId", typeId()}});
    for (const auto& child : children())
        record.set(child->componentId(), child->serialize());
    return record;
}

// Restore before handing an instance to addResourceItem(), which reads the uid to move the type's
// counter. A component without an entry in the record keeps the state that init() gave it.
void ResourceItem::deserialize(const Value& record) {
    _uid = Section(record).readOptionalText("uid");
    setValue(record["value"].toNumber());
    for (const auto& child : children())
        if (record.has(child->componentId()))
            child->deserialize(record[child->componentId()]);
}

std::string ResourceItem::toString() const {
    return fmt::format("[ResourceItem typeId='{}' uid='{}']", typeId(), _uid.value_or("null"));
}

} // namespace socialTemplate
