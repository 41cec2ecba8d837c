#pragma once

#include "socialTemplate/resources/common/Requirement.h"
#include "socialTemplate/resources/common/TypeValueList.h"
#include "socialTemplate/resources/dataBank/DataBank.h"
#include "socialTemplate/resources/dataBank/DataEventsReporter.h"
#include "socialTemplate/resources/dataBank/DescriptionIndex.h"
#include "socialTemplate/resources/dataBank/FriendData.h"

namespace socialTemplate {

class GameActionDispatcher;
class StateMachine;
class StateMachineManager;

/// How ResourceManager::addResourceItem() goes about it.
struct AddOptions {
    bool ignoreMaximum = false;
    /// Only for instances: a change of the user's collectibles is always reported.
    bool report = true;
    std::string_view owner = DataOwners::USER_DATA;
    bool updateInterface = true;
};

/// The resource data bank: the descriptions of all resources, the items that the user and one friend own, and the
/// costs, rewards and trades that change them. Make it with create(), which makes it the instance and keeps it alive.
///
/// Changes of the user's items are announced while the operation runs, and a listener may call back into the bank;
/// that is why lists of items are handed out as copies.
class ResourceManager : public virtual platform::Object {
public:
    static constexpr std::string_view USER_CONFIG = "userConfig";
    static constexpr std::string_view CUTSCENES_CONFIG = "cutscenesConfig";

    double loginTimestamp = 0;
    std::string userMapAsset;

    explicit ResourceManager(DataEventsReporter reporter = {}) : _reporter(std::move(reporter)) {}

    /// Throws before start-up has made the bank, and after clean().
    static ResourceManager& instance();
    /// The Config behaviour of the last loaded description that has one, or null.
    static ConfigBehavior* config() { return instance()._config; }
    /// The framework's clock: whole milliseconds since the application started.
    static double getTimestamp();

    void clean();

    DataEventsReporter& reporter() { return _reporter; }
    platform::EventDispatcher* eventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(platform::EventDispatcher& dispatcher);
    /// Sends the event on the event dispatcher, if there is one.
    void announce(const platform::Event& event) const;
    StateMachineManager* stateMachineManager() const { return _stateMachineManager.get(); }
    void setStateMachineManager(std::shared_ptr<StateMachineManager> manager);
    GameActionDispatcher* gameActionDispatcher() const { return _gameActionDispatcher.get(); }
    void setGameActionDispatcher(std::shared_ptr<GameActionDispatcher> dispatcher);

    // Descriptions

    /// Reads the descriptions file, given as JSON or as JSON packed with raw DEFLATE. False when it is neither.
    bool initWithData(std::string_view content);
    void addResourceDescription(std::unique_ptr<const ResourceDescription> description);

    /// Null when there is none; aliases do not count.
    const ResourceDescription* getResourceDescriptionByTypeId(std::string_view typeId) const;
    /// The bank's own list, so sorting it shows to later callers. Null unless the name is one of the BehaviorNames.
    DescriptionList* getResourceDescriptionListByBehavior(std::string_view behaviorName);
    DescriptionList getResourceDescriptionListByAlias(std::string_view alias) const;
    DescriptionList getAllDescriptions() const { return _descriptions.all(); }
    std::vector<std::string> getAllTypeIds() const;

    // Items

    int getResourceCountByTypeId(std::string_view typeId, std::string_view owner = DataOwners::USER_DATA) const;
    int getResourceCountByDescription(const ResourceDescription& description,
                                      std::string_view owner = DataOwners::USER_DATA) const;
    /// 0 for an unknown type.
    int getResourceMaxValue(std::string_view typeId) const;
    /// From type id to the sum of the values of its items. Null for anyone but the user.
    platform::Value generateResourcesSummary(std::string_view owner = DataOwners::USER_DATA) const;

    /// The first item of the type. A collectible that has none gets one, holding its default value.
    ResourceItemPtr getResourceItemByTypeId(std::string_view typeId, std::string_view owner = DataOwners::USER_DATA);
    ResourceItemPtr getResourceItemByUid(std::string_view uid, std::string_view owner = DataOwners::USER_DATA) const;
    /// Nothing for an unknown type, and for a type of instances that never had one.
    std::optional<ItemList> getResourceItemListByTypeId(std::string_view typeId,
                                                        std::string_view owner = DataOwners::USER_DATA) const;
    ItemList getResourceItemListByTypeIdOrAlias(std::string_view id,
                                                std::string_view owner = DataOwners::USER_DATA) const;
    /// Only the user's items are found by alias.
    ItemList getResourceItemListByAlias(std::string_view alias, std::string_view owner = DataOwners::USER_DATA) const;
    ItemList getResourceItemListByBehaviour(std::string_view behaviorName,
                                            std::string_view owner = DataOwners::USER_DATA) const;
    /// The instances in the order of adding, then the collectibles.
    ItemList getAllResources(std::string_view owner = DataOwners::USER_DATA) const;

    /// The type id, "_" and the type's next number.
    std::string getNextUID(std::string_view typeId);
    /// Makes an item with the next uid and adds one of it.
    ResourceItemPtr addResourceItemByDesc(const ResourceDescription& description,
                                          std::string_view owner = DataOwners::USER_DATA);
    /// Changes a collectible's count by the amount, or by its sign adds or removes the one instance.
    /// Returns the amount after clipping to the maximum; a negative amount is never clipped.
    int addResourceItem(ResourceItemPtr item, int amount = 1, const AddOptions& options = {});

    // Costs, rewards and trades: the user's only. A null cost is free.

    bool checkCost(const TypeValueList* cost, int times = 1) const;
    bool checkRequirement(const Requirement& requirement) const;
    TypeValueList getMissingCost(const TypeValueList& cost) const;
    /// Pays nothing unless the whole cost is covered. Of instances, the newest go.
    void payWithCost(const TypeValueList* cost, int times = 1, bool updateInterface = true);
    /// Sends REWARDS_ADDED, then all the changes as one report.
    void addReward(const TypeValueList* reward, bool updateInterface = true);
    /// Adds to machine variables, reporting each change by itself.
    void updateStateMachineValue(const TypeValueList& changes);

    /// A description without a Purchase behaviour can be neither bought nor sold.
    bool checkCostWithDescription(const ResourceDescription& description, int times = 1) const;
    /// True when the unlock requirement is met.
    bool checkLockedWithDescription(const ResourceDescription& description) const;
    TypeValueList getMissingCostWithDescription(const ResourceDescription& description) const;
    /// What is bought is not clipped to the maximum.
    bool buyItemsWithDescription(const ResourceDescription& description, int amount = 1, bool updateInterface = true);
    bool sellItemsWithDescription(const ResourceDescription& description);
    /// What was granted, or nothing when the exchange cannot be made.
    std::optional<TypeValueList> exchangeItemWithDescription(const ResourceDescription& description, int amount = 1,
                                                             std::string_view option = "default");

    // Friends

    /// Empties the friend's bank.
    void initFriendDataBank();
    void addFriendData(FriendDataPtr record);
    const std::vector<FriendDataPtr>& getFriendDataList() const { return _friendDataList; }
    const FriendDataPtr& getPlayerFriendData() const { return _playerFriendData; }
    const std::string& userId() const { return _userId; }
    /// Marks the records with that uid as the player's own.
    void setUserId(std::string_view userId);

protected:
    void onCreated() override;

private:
    DataBank& bankOf(std::string_view owner);
    const DataBank& bankOf(std::string_view owner) const;
    ResourceItemPtr makeItem(const ResourceDescription& description, std::string_view uid,
                             std::string_view owner = DataOwners::USER_DATA) const;
    void changeCollectible(const ResourceItemPtr& item, int amount, const AddOptions& options);
    void addInstance(const ResourceItemPtr& item, const AddOptions& options);
    void removeInstance(const ResourceItemPtr& item, const AddOptions& options);
    void noteUid(std::string_view uid);
    void onItemClear(const platform::Event& event);
    void announceCountChange(const ResourceDescription& description, int amount) const;

    double amountHeld(const Target& target) const;
    double amountRequired(const SingleTypeValue& entry) const;
    void grantResource(const SingleTypeValue& entry, bool updateInterface);
    void takeResource(std::string_view typeId, int amount, bool updateInterface);
    void changeVariable(const Target& target, double change);
    std::shared_ptr<StateMachine> machineOf(const Target& target) const;

    DataEventsReporter _reporter;
    platform::EventDispatcher* _eventDispatcher = nullptr;
    DescriptionIndex _descriptions;
    ConfigBehavior* _config = nullptr;
    DataBank _userBank;
    DataBank _friendBank;
    std::map<std::string, std::int64_t, std::less<>> _uidCounters;
    std::shared_ptr<StateMachineManager> _stateMachineManager;
    std::shared_ptr<GameActionDispatcher> _gameActionDispatcher;
    std::vector<FriendDataPtr> _friendDataList;
    FriendDataPtr _playerFriendData;
    std::string _userId;
};

} // namespace socialTemplate
