#pragma once

#include "socialTemplate/resources/common/Section.h"
#include "socialTemplate/resources/components/BaseComponent.h"
#include "socialTemplate/resources/dataBank/DataOwners.h"

namespace socialTemplate {

class AuraComponent;
class DataComponent;
class HeroComponent;
class LadderComponent;
class LocationComponent;
class QuestComponent;
class QuestTaskComponent;
class ResourceDescription;
class SkinComponent;

/// One thing that is owned: the holder of a collectible's count, or one instance of any other type.
/// It carries a component for each behaviour of its description that has a state of its own.
class ResourceItem : public BaseComponent {
public:
    /// Sent on an instance, this has its bank drop and clean it.
    static constexpr std::string_view CLEAR = "clear";

    /// For whoever holds the item to use as they like.
    platform::Value owner = nullptr;

    explicit ResourceItem(platform::EventDispatcher* bus) : BaseComponent(this), _bus(bus) {}

    /// Call it once. It makes the components, whose machines start at once. An empty uid leaves the item without one.
    ResourceItem& init(const ResourceDescription& description, std::string_view uid = {},
                       std::string_view dataOwner = DataOwners::USER_DATA, bool recreated = false);
    /// Releases the components. Their machines run on.
    void clean();

    /// Null after clean().
    const ResourceDescription* itemDescription() const { return _description; }
    void setItemDescription(const ResourceDescription* description) { _description = description; }
    std::string typeId() const;
    const OptionalText& uid() const { return _uid; }
    void setUid(OptionalText uid) { _uid = std::move(uid); }
    /// A collectible's count.
    int value() const { return _value; }
    void setValue(double value);
    void addValue(double change) { setValue(_value + change); }
    const std::string& dataOwner() const { return _dataOwner; }
    bool recreated() const { return _recreated; }
    platform::EventDispatcher* eventDispatcher() const { return _bus; }

    DataComponent* dataComponent() const;
    QuestComponent* questComponent() const;
    QuestTaskComponent* questTaskComponent() const;
    LocationComponent* locationComponent() const;
    AuraComponent* auraComponent() const;
    HeroComponent* heroComponent() const;
    SkinComponent* skinComponent() const;
    LadderComponent* ladderComponent() const;

    std::string_view componentId() const override { return "comp::ResourceItem"; }
    platform::Value serialize() const override;
    /// The item keeps its type and its components, whatever the record says.
    void deserialize(const platform::Value& record) override;
    std::string toString() const;

private:
    template <class Component>
    void addComponentIf(bool wanted);
    template <class Component>
    Component* findComponent() const;

    platform::EventDispatcher* _bus;
    const ResourceDescription* _description = nullptr;
    OptionalText _uid;
    std::string _dataOwner{DataOwners::USER_DATA};
    int _value = 0;
    bool _recreated = false;
};

using ResourceItemPtr = std::shared_ptr<ResourceItem>;
using ItemList = std::vector<ResourceItemPtr>;

} // namespace socialTemplate
