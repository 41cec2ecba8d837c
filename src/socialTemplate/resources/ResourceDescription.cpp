/*
 * Builds a resource description from one entry of the descriptions file. The entry is parsed if it
 * is text, then its plain keys are read, and then a table turns each known section into a
 * behaviour object. The objects are kept without their class under the section's key, and the same
 * table lets a behaviour be looked up by its name.
 */
#include "socialTemplate/resources/ResourceDescription.h"

#include "platform/core/Json.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/behaviors/ExchangeBehavior.h"
#include "socialTemplate/resources/behaviors/InterfaceBehaviors.h"
#include "socialTemplate/resources/behaviors/ProgressBehaviors.h"
#include "socialTemplate/resources/behaviors/ShopBehaviors.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

using namespace BehaviorNames;

// Passes the owner only to a class whose constructor takes one. The pointer loses its class here,
// but the shared_ptr still destroys the object as the class it was made with.
template <class Behavior>
std::shared_ptr<void> make(const Value& section, const ResourceDescription& owner) {
    if constexpr (std::is_constructible_v<Behavior, Value, const ResourceDescription&>)
        return std::make_shared<Behavior>(section, owner);
    else
        return std::make_shared<Behavior>(section);
}

// Ties a section's key in the file to the class built from it and to the name that hasBehavior()
// takes.
struct BehaviorKind {
    std::string_view key;
    std::shared_ptr<void> (*make)(const Value& section, const ResourceDescription& owner);
    /// Empty for a behaviour of which the bank keeps no list.
    std::string_view name;
};

// The class in a row must be the one that the accessor for the same key asks for, since the cast
// back is unchecked. Collectible, Currency and Data have no row because they are read as plain
// values. A new behaviour needs a key, a row and an accessor.
constexpr BehaviorKind BEHAVIOR_KINDS[] = {
    {ResourceDescription::BEHAVIOR_PURCHASE, make<PurchaseBehavior>, PURCHASABLE_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_POPUP, make<PopupBehavior>},
    {ResourceDescription::BEHAVIOR_NOT_ENOUGH, make<NotEnoughBehavior>},
    {ResourceDescription::BEHAVIOR_GRADUATION, make<GraduationBehavior>},
    {ResourceDescription::BEHAVIOR_TRACKING, make<TrackingBehavior>, TRACKING_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_MARKET, make<MarketBehavior>, MARKET_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_MONETIZATION, make<MonetizationBehavior>, MONETIZATION_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_GIFT, make<GiftBehavior>, GIFT_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_OPEN_GRAPH, make<OpenGraphBehavior>},
    {ResourceDescription::BEHAVIOR_CONFIG, make<ConfigBehavior>, CONFIG_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_BLOCK, make<BlockBehavior>, BLOCK_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_SKILL, make<SkillBehavior>, SKILL_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_AURA, make<AuraBehavior>, AURA_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_JEWEL, make<JewelBehavior>, JEWEL_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_QUEST, make<QuestBehavior>, QUEST_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_QUEST_TASK, make<QuestTaskBehavior>, QUEST_TASK_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_LOCATION, make<LocationBehavior>, LOCATION_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_LEVEL, make<LevelBehavior>, LEVEL_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_HERO, make<HeroBehavior>, HERO_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_SKIN, make<SkinBehavior>, SKIN_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_TUTORIAL, make<TutorialBehavior>, TUTORIAL_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_RANK, make<RankBehavior>, RANK_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_EXCHANGE, make<ExchangeBehavior>, EXCHANGE_BEHAVIOR},
    {ResourceDescription::BEHAVIOR_LADDER, make<LadderBehavior>, LADDER_BEHAVIOR},
};

Value parsedEntry(const Value& entry) {
    if (!entry.isText())
        return entry;
    const auto parsed = parseJson(entry.toText());
    if (!parsed)
        Debug::error("Resource description is not valid JSON.");
    // Invalid JSON is logged and becomes null, so the description is built as from an entry
    // without keys.
    return parsed.value_or(nullptr);
}

} // namespace

ResourceDescription& ResourceDescription::initDescription(const Value& entry) {
    const Section keys(parsedEntry(entry));
    const Debug::ScopedInfo operation("operation", "building resource item description");
    const Debug::ScopedInfo subject("resourceTypeId", keys.readAny("typeId"));
    // The keys come first because some behaviours are given this description while it is still
    // being filled, and would otherwise find no type id or views in it. For the same reason, such
    // a behaviour can find only those from earlier rows of the table.
    readKeys(keys);
    readBehaviors(keys.readObject(BEHAVIOR_LIST));
    return *this;
}

bool ResourceDescription::isA(std::string_view typeId) const {
    // Both comparisons are exact, including case.
    return typeId == _typeId || std::ranges::count(_aliasTypeIds, typeId) > 0;
}

bool ResourceDescription::hasBehavior(std::string_view behaviorName) const {
    // Collectible is a flag and has no row in the table, so it is answered before the search.
    if (behaviorName == COLLECTIBLE_BEHAVIOR)
        return _collectible;
    const auto kind = std::ranges::find(BEHAVIOR_KINDS, behaviorName, &BehaviorKind::name);
    // Rows without a name would match an empty one, and the search would stop at Popup, the first
    // of them. Such behaviours cannot be asked for by name; test their accessor for null instead.
    return !behaviorName.empty() && kind != std::end(BEHAVIOR_KINDS) && _behaviors.contains(kind->key);
}

std::string ResourceDescription::toString() const {
    std::vector<std::string_view> present;
    // Follows the order of availableBehaviors, not that of the file. Collectible is printed as the
    // value of its flag, so an item with nothing else gives behaviorList=[true].
    for (const std::string_view behavior : availableBehaviors)
        if (hasBehavior(behavior))
            present.push_back(behavior == COLLECTIBLE_BEHAVIOR ? "true" : behavior);
    return fmt::format("[ResourceDescription typeId='{}' name='{}' behaviorList=[{}]]", _typeId, _name,
                       fmt::join(present, ", "));
}

int ResourceDescription::sortByTypeId(const ResourceDescription& first, const ResourceDescription& second) {
    // compare() promises only a sign, so a result such as 7 is brought down to 1.
    return std::clamp(first._typeId.compare(second._typeId), -1, 1);
}

void ResourceDescription::readKeys(const Section& entry) {
    _defaultValue = entry.readInt("default_value");
    // An entry that sets no maximum gets the largest int, which in effect means no limit.
    _maxValue = entry.readInt("maxValue", std::numeric_limits<int>::max());
    _genericView = entry.readText("genericView");
    _smallView = entry.readText("smallView");
    _mediumView = entry.readText("mediumView");
    _moderateView = entry.readText("moderateView");
    _bigView = entry.readText("bigView");
    _typeId = entry.readText("typeId");
    _name = entry.readText("name");
    _description = entry.readText("description");
    _longDescription = entry.readText("longDescription");
    _aliasTypeIds = entry.readTexts("typeAliasId");
}

void ResourceDescription::readBehaviors(const Value& sections) {
    // The two flags take effect only when the value equals true; merely having the key is not
    // enough.
    _collectible = sections[BEHAVIOR_COLLECTIBLE] == true;
    _currency = sections[BEHAVIOR_CURRENCY] == true;
    _dataBehavior = sections.get(BEHAVIOR_DATA, nullptr);
    // Here the presence of the key decides. The map keeps the table's key, which is a view of a
    // constant and so outlives the map, and not text from the entry.
    for (const BehaviorKind& kind : BEHAVIOR_KINDS)
        if (sections.has(kind.key))
            _behaviors[kind.key] = kind.make(sections[kind.key], *this);
}

void* ResourceDescription::behaviorUnder(std::string_view key) const {
    // Uses find() rather than the index operator, which would add an empty entry for each absent
    // behaviour and make hasBehavior() report it.
    const auto found = _behaviors.find(key);
    return found == _behaviors.end() ? nullptr : found->second.get();
}

} // namespace socialTemplate
