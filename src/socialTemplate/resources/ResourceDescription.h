/*
 * Holds what the game knows about one type of resource: its ids, texts, pictures, limits and
 * behaviours. A description starts out blank and is filled by initDescription(), after which the
 * accessors only read. Each behaviour accessor pairs a class with a section key and goes through
 * find() to a map of untyped pointers, so the key alone vouches for the class. The description
 * shares ownership of its behaviours and hands out plain pointers, which callers must not delete.
 */
#pragma once

#include "socialTemplate/resources/behaviors/BehaviorNames.h"
#include "socialTemplate/resources/behaviors/BlockBehavior.h"
#include "socialTemplate/resources/behaviors/SkillBehavior.h"

#include <limits>
#include <map>

namespace socialTemplate {

// Only pointers to these pass through here, so a declaration is enough. Code that looks inside a
// behaviour must include the header that defines it.
struct AuraBehavior;
struct ConfigBehavior;
struct ExchangeBehavior;
struct GiftBehavior;
struct GraduationBehavior;
struct HeroBehavior;
struct HudBehavior;
struct JewelBehavior;
struct LadderBehavior;
struct LevelBehavior;
struct LocationBehavior;
struct MarketBehavior;
struct MonetizationBehavior;
struct NotEnoughBehavior;
struct OpenGraphBehavior;
struct PopupBehavior;
struct PurchaseBehavior;
struct QuestBehavior;
struct QuestTaskBehavior;
struct RankBehavior;
struct SkinBehavior;
struct TrackingBehavior;
struct TutorialBehavior;

/// One entry of the descriptions file: a kind of thing that the player can own, spend, earn or meet, with its
/// behaviours. Reading an entry never fails. A text that it lacks is empty, and a behaviour that it lacks is null.
class ResourceDescription {
public:
    // The key in the entry under which the sections lie; the constants below are keys inside that
    // object. They must match the file's spelling exactly, and they are not the names that
    // hasBehavior() takes.
    static constexpr std::string_view BEHAVIOR_LIST = "behavior_list";
    // This key and the next hold a plain true, not a section with contents.
    static constexpr std::string_view BEHAVIOR_COLLECTIBLE = "Collectible";
    static constexpr std::string_view BEHAVIOR_CURRENCY = "Currency";
    static constexpr std::string_view BEHAVIOR_PURCHASE = "Purchase";
    static constexpr std::string_view BEHAVIOR_POPUP = "Popup";
    static constexpr std::string_view BEHAVIOR_NOT_ENOUGH = "NotEnough";
    // Kept as a raw value without a class of its own, so its reader must check the contents.
    static constexpr std::string_view BEHAVIOR_DATA = "Data";
    static constexpr std::string_view BEHAVIOR_GRADUATION = "Graduation";
    static constexpr std::string_view BEHAVIOR_TRACKING = "Tracking";
    static constexpr std::string_view BEHAVIOR_MARKET = "Market";
    static constexpr std::string_view BEHAVIOR_MONETIZATION = "Monetization";
    static constexpr std::string_view BEHAVIOR_GIFT = "Gift";
    static constexpr std::string_view BEHAVIOR_OPEN_GRAPH = "OpenGraph";
    static constexpr std::string_view BEHAVIOR_CONFIG = "Config";
    static constexpr std::string_view BEHAVIOR_BLOCK = "Block";
    static constexpr std::string_view BEHAVIOR_SKILL = "Skill";
    static constexpr std::string_view BEHAVIOR_AURA = "Aura";
    static constexpr std::string_view BEHAVIOR_JEWEL = "Jewel";
    static constexpr std::string_view BEHAVIOR_QUEST = "Quest";
    static constexpr std::string_view BEHAVIOR_QUEST_TASK = "QuestTask";
    static constexpr std::string_view BEHAVIOR_LOCATION = "Location";
    static constexpr std::string_view BEHAVIOR_LEVEL = "Level";
    static constexpr std::string_view BEHAVIOR_HERO = "Hero";
    static constexpr std::string_view BEHAVIOR_SKIN = "Skin";
    static constexpr std::string_view BEHAVIOR_TUTORIAL = "Tutorial";
    static constexpr std::string_view BEHAVIOR_RANK = "Rank";
    static constexpr std::string_view BEHAVIOR_EXCHANGE = "Exchange";
    static constexpr std::string_view BEHAVIOR_LADDER = "Ladder";

    ResourceDescription() = default;
    // A copy would share the behaviour objects, and those built with an owner were given the
    // original, not the copy.
    ResourceDescription(const ResourceDescription&) = delete;
    ResourceDescription& operator=(const ResourceDescription&) = delete;

    /// Takes the entry as an object or as JSON text.
    ResourceDescription& initDescription(const platform::Value& entry);

    // Like the other text accessors, this returns a reference to a member, which must not be used
    // after the description is gone.
    const std::string& typeId() const { return _typeId; }
    /// Further type ids under which the resource also counts.
    const std::vector<std::string>& aliasTypeIds() const { return _aliasTypeIds; }
    // True for the type id itself as well as for an alias.
    bool isA(std::string_view typeId) const;

    /// Shown as it stands, without a language lookup.
    const std::string& name() const { return _name; }
    // The same text as name(), for callers that treat it as a key; the three description accessors
    // below are alike in the same way.
    const std::string& nameKey() const { return _name; }
    const std::string& description() const { return _description; }
    const std::string& descriptionKey() const { return _description; }
    const std::string& descriptionId() const { return _description; }
    const std::string& longDescription() const { return _longDescription; }

    /// Texture names. A size without a picture of its own takes the generic one.
    const std::string& genericView() const { return _genericView; }
    // With an empty small view and a generic view of "coin", this returns "coin". If both are
    // empty, the result is empty too, so a caller must still expect a missing picture.
    const std::string& smallView() const { return orGenericView(_smallView); }
    const std::string& mediumView() const { return orGenericView(_mediumView); }
    const std::string& moderateView() const { return orGenericView(_moderateView); }
    const std::string& bigView() const { return orGenericView(_bigView); }

    /// A collectible is held as a count; anything else as separate instances.
    bool collectible() const { return _collectible; }
    // hasBehavior() does not consult this flag.
    bool currency() const { return _currency; }
    int defaultValue() const { return _defaultValue; }
    // The largest int when the entry sets no limit, so adding to it can overflow.
    int maxValue() const { return _maxValue; }

    /// Takes one of the BehaviorNames.
    bool hasBehavior(std::string_view behaviorName) const;

    // This accessor and those after it return null when the entry has no such section, so check
    // before use. The class and the key must agree with the row in the table of behaviour kinds.
    const PurchaseBehavior* purchasableBehavior() const { return find<PurchaseBehavior>(BEHAVIOR_PURCHASE); }
    // Not const, unlike most of the others, so a caller can change the behaviour even through a
    // const description. There is one object per description, and every reader sees the change.
    PopupBehavior* popupBehavior() const { return find<PopupBehavior>(BEHAVIOR_POPUP); }
    const NotEnoughBehavior* notEnoughBehavior() const { return find<NotEnoughBehavior>(BEHAVIOR_NOT_ENOUGH); }
    const GraduationBehavior* graduationBehavior() const { return find<GraduationBehavior>(BEHAVIOR_GRADUATION); }
    const TrackingBehavior* trackingBehavior() const { return find<TrackingBehavior>(BEHAVIOR_TRACKING); }
    const MarketBehavior* marketBehavior() const { return find<MarketBehavior>(BEHAVIOR_MARKET); }
    const MonetizationBehavior* monetizationBehavior() const {
        return find<MonetizationBehavior>(BEHAVIOR_MONETIZATION);
    }
    const GiftBehavior* giftBehavior() const { return find<GiftBehavior>(BEHAVIOR_GIFT); }
    const OpenGraphBehavior* openGraphBehavior() const { return find<OpenGraphBehavior>(BEHAVIOR_OPEN_GRAPH); }
    // Can be changed by the caller, as popupBehavior() can.
    ConfigBehavior* configBehavior() const { return find<ConfigBehavior>(BEHAVIOR_CONFIG); }
    const BlockBehavior* blockBehavior() const { return find<BlockBehavior>(BEHAVIOR_BLOCK); }
    const SkillBehavior* skillBehavior() const { return find<SkillBehavior>(BEHAVIOR_SKILL); }
    const AuraBehavior* auraBehavior() const { return find<AuraBehavior>(BEHAVIOR_AURA); }
    const JewelBehavior* jewelBehavior() const { return find<JewelBehavior>(BEHAVIOR_JEWEL); }
    const QuestBehavior* questBehavior() const { return find<QuestBehavior>(BEHAVIOR_QUEST); }
    const QuestTaskBehavior* questTaskBehavior() const { return find<QuestTaskBehavior>(BEHAVIOR_QUEST_TASK); }
    const LocationBehavior* locationBehavior() const { return find<LocationBehavior>(BEHAVIOR_LOCATION); }
    const LevelBehavior* levelBehavior() const { return find<LevelBehavior>(BEHAVIOR_LEVEL); }
    const HeroBehavior* heroBehavior() const { return find<HeroBehavior>(BEHAVIOR_HERO); }
    const SkinBehavior* skinBehavior() const { return find<SkinBehavior>(BEHAVIOR_SKIN); }
    const TutorialBehavior* tutorialBehavior() const { return find<TutorialBehavior>(BEHAVIOR_TUTORIAL); }
    const RankBehavior* rankBehavior() const { return find<RankBehavior>(BEHAVIOR_RANK); }
    const ExchangeBehavior* exchangeBehavior() const { return find<ExchangeBehavior>(BEHAVIOR_EXCHANGE); }
    const LadderBehavior* ladderBehavior() const { return find<LadderBehavior>(BEHAVIOR_LADDER); }
    /// No key of the file creates one.
    const HudBehavior* hudBehavior() const { return nullptr; }
    /// The "Data" section as it was written.
    const platform::Value& dataBehavior() const { return _dataBehavior; }

    // Lists only behaviours that hasBehavior() can find by name, so a popup, for one, does not
    // appear.
    std::string toString() const;
    /// 1, -1 or 0, as the first type id sorts after, before or with the second by character codes.
    static int sortByTypeId(const ResourceDescription& first, const ResourceDescription& second);

private:
    // The cast is not checked at run time. Behavior must be exactly the class that was built for
    // the key, not a base of it, because the stored address is that of the whole object.
    template <class Behavior>
    Behavior* find(std::string_view key) const {
        return static_cast<Behavior*>(behaviorUnder(key));
    }

    // Runs before readBehaviors(), whose objects may look at these fields while they are built.
    void readKeys(const Section& entry);
    // Sets the two flags and the raw data as well as the map.
    void readBehaviors(const platform::Value& sections);
    // Null when the key has no behaviour. The class is lost here, so go through find() rather than
    // calling this directly.
    void* behaviorUnder(std::string_view key) const;
    // Both outcomes are references to existing strings, never to a temporary, which is what lets
    // the view accessors return references.
    const std::string& orGenericView(const std::string& view) const { return view.empty() ? _genericView : view; }

    // Sorting compares this id alone; the aliases play no part in it.
    std::string _typeId;
    std::vector<std::string> _aliasTypeIds;
    std::string _name;
    std::string _description;
    std::string _longDescription;
    std::string _genericView;
    // The sizes are stored as the entry gives them, possibly empty. The generic view is
    // substituted on each read, not copied in.
    std::string _smallView;
    std::string _mediumView;
    std::string _moderateView;
    std::string _bigView;
    // The only record of this behaviour, as it has no object in the map.
    bool _collectible = false;
    bool _currency = false;
    int _defaultValue = 0;
    int _maxValue = std::numeric_limits<int>::max();
    // Null, not an empty object, when the entry has no such section.
    platform::Value _dataBehavior = nullptr;
    /// By the key of their section, which also fixes their class.
    std::map<std::string_view, std::shared_ptr<void>> _behaviors;
};

} // namespace socialTemplate
