/*
 * Turns the profile in memory into a map of plain values and back. write() gathers it from
 * GlobalConfig, the user model and LeaderboardManager. read() goes through the same keys in four
 * groups: for nearly all of them field() fetches the value, runs a small reader on it and logs
 * damage, and then assign() or a setter stores the result. A reader that finds nothing usable
 * returns an empty optional, which leaves memory untouched. The key names tie the two directions
 * together, so a key renamed on one side alone is no longer restored.
 */
#include "zun/data/ProfileFormat.h"

#include "platform/core/Number.h"
#include "utils/Debug.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LeaderboardManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

using namespace platform;

namespace zun::ProfileFormat {

namespace {

using Leaderboards = LeaderboardManager::Leaderboards;

/// No player gets this far, and an int still holds the sum of a region's scores.
constexpr int LARGEST_AMOUNT = 100'000'000;
constexpr int MAX_STARS = 3;

Value listOf(const auto& items, auto toValue) {
    const auto list = Value::list();
    for (const auto& item : items)
        list.push(toValue(item));
    return list;
}

Value listOf(const auto& items) {
    return listOf(items, std::identity());
}

// The number and region are written too, but mapData() does not read them back; it derives them
// from the record's place in the list.
Value levelValue(const LevelRecord& level) {
    return Value::map({{"levelNum", level.levelNum},
                       {"score", level.score},
                       {"unlocked", level.unlocked},
                       {"stars", listOf(level.stars)},
                       {"regionId", level.regionId},
                       {"starsCount", level.starsCount}});
}

Value friendValue(const FriendRecord& record) {
    return Value::map(
        {{"id", record.id}, {"name", record.name}, {"picture", record.picture}, {"installed", record.installed}});
}

// Each power-up gets a map of its own with its id as the single key, which is why powerUpFlags()
// has to look for every id in every record.
Value powerUpFlagValue(std::string_view id) {
    return Value::map({{std::string(id), GlobalConfig::getPowerupObject(id)}});
}

Value rowValue(const LevelLeaderboardModel& row) {
    return Value::map({{"id", row.id}, {"name", row.name()}, {"score", row.score}});
}

// A map key must be text, so the level's index is written in decimal; leaderboards() parses it
// back.
Value leaderboardsValue() {
    const auto boards = Value::map();
    for (const auto& [levelIndex, rows] : LeaderboardManager::instance().leaderboards())
        boards.set(std::to_string(levelIndex), listOf(rows, rowValue));
    return boards;
}

// The name and id are also stored under keys of their own, from which readSocialState() fills the
// user model. They are left out when unknown, so that a later read keeps the name and id already
// in memory.
void writeSocialProfile(const Value& stored) {
    const auto& profile = GlobalConfig::userProfile();
    stored.set("userProfile", profile ? Value::map({{"id", profile->id}, {"name", profile->name}}) : nullptr);
    if (profile && !profile->name.empty())
        stored.set("userName", profile->name);
    if (profile && !profile->id.empty())
        stored.set("userId", profile->id);
}

// Each of the readers below gives nothing for a value that is absent or has the wrong shape.

std::optional<bool> flag(const Value& value) {
    return value.isFlag() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<std::string> text(const Value& value) {
    return value.isText() ? std::optional(value.toText()) : std::nullopt;
}

std::optional<double> number(const Value& value) {
    return value.isNumber() ? std::optional(value.toNumber()) : std::nullopt;
}

// Differs from the other readers in that a value which is present but no whole number gives 0, not
// nothing: 12 gives 12, while 12.5 or a text gives 0. For a text, number() is empty, and an empty
// optional equals no integer.
std::optional<int> integer(const Value& value) {
    if (value.isAbsent())
        return std::nullopt;
    return number(value) == value.toInt() ? value.toInt() : 0;
}

// Forces the number into range instead of refusing it: -5 becomes 0, and 250,000,000 becomes
// 100,000,000. field() notices the difference and logs it.
std::optional<int> amount(const Value& value) {
    const auto whole = integer(value);
    return whole ? std::optional(std::clamp(*whole, 0, LARGEST_AMOUNT)) : std::nullopt;
}

// All or nothing: one entry that readItem refuses discards the whole list, so that entries never
// shift to another place. An empty list is valid and gives an empty vector.
template <class Item>
std::optional<std::vector<Item>> list(const Value& value, std::optional<Item> (*readItem)(const Value&)) {
    if (!value.isList())
        return std::nullopt;
    std::vector<Item> items;
    for (const auto& entry : value.items()) {
        auto item = readItem(entry);
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::optional<std::vector<double>> numbers(const Value& value) {
    return list(value, number);
}

std::optional<std::vector<std::string>> texts(const Value& value) {
    return list(value, text);
}

// An index outside the map, such as 80, gives nothing and keeps the current level. A value that is
// no whole number has already become 0 in integer(), and so selects the first level.
std::optional<int> levelIndex(const Value& value) {
    const auto index = integer(value);
    return index && MapData::hasLevel(*index) ? index : std::nullopt;
}

// Only a missing list of stars makes a record unreadable; a missing score reads as 0. The level's
// number and region stay at 0 here, because mapData() takes just the player's progress from the
// result.
std::optional<LevelRecord> levelRecord(const Value& value) {
    const auto stars = value["stars"];
    if (!stars.isList())
        return std::nullopt;
    return LevelRecord{.score = amount(value["score"]).value_or(0),
                       .unlocked = value["unlocked"].toBool(),
                       .stars = {stars.at(0).toBool(), stars.at(1).toBool(), stars.at(2).toBool()},
                       .starsCount = std::clamp(value["starsCount"].toInt(), 0, MAX_STARS)};
}

std::optional<MapData> mapData(const Value& value) {
    // The place in the list decides which level a record belongs to, so a list of any other length
    // is refused as a whole, and the map in memory stays.
    const auto levels = list(value["levels"], levelRecord);
    if (!levels || levels->size() != MapData::LEVEL_COUNT)
        return std::nullopt;
    // A record's number and region follow from its place, and the first level is always open, whatever was stored.
    MapData map;
    // Starts from a new player's map, whose numbers and regions are already right, and lays the
    // stored progress over it. Level 12 takes the stored record at index 11.
    for (LevelRecord& level : map.levels) {
        const LevelRecord& reached = levels->at(level.levelNum - 1);
        level.score = reached.score;
        level.unlocked = level.unlocked || reached.unlocked;
        level.stars = reached.stars;
        level.starsCount = reached.starsCount;
    }
    return map;
}

// A flag is set if at least one record sets it, so neither the order of the records nor a repeated
// id matters. Ids that no record mentions end up false, and the result replaces all the flags in
// memory.
std::optional<GlobalConfig::PowerUpFlags> powerUpFlags(const Value& value) {
    if (!value["skills"].isList())
        return std::nullopt;
    GlobalConfig::PowerUpFlags flags{};
    for (const auto& record : value["skills"].items())
        for (std::size_t i = 0; i < flags.size(); ++i)
            flags[i] = flags[i] || record[GlobalConfig::POWERUP_IDS[i]].toBool();
    return flags;
}

std::optional<FriendRecord> friendRecord(const Value& value) {
    if (!value.isMap())
        return std::nullopt;
    return FriendRecord{value["id"].textOr(), value["name"].textOr(), value["picture"].textOr(),
                        value["installed"].toBool()};
}

// Null counts as an empty list and therefore clears the friends in memory, whereas a value of
// another wrong shape leaves them alone.
std::optional<std::vector<FriendRecord>> friends(const Value& value) {
    return list(value.isNull() ? Value::list() : value, friendRecord);
}

std::optional<UserProfile> userProfile(const Value& value) {
    if (!value.has("id"))
        return std::nullopt;
    return UserProfile{value["id"].textOr(), value["name"].textOr()};
}

std::optional<LevelLeaderboardModel> leaderboardRow(const Value& value) {
    if (!value.isMap())
        return std::nullopt;
    // The stored name is not taken over; a row is rebuilt from its id and score alone.
    return LevelLeaderboardModel{value["id"].textOr(), value["score"].toInt()};
}

// Null gives an empty set of boards. Unlike list(), which drops everything for one bad entry, this
// skips just the board that is damaged and keeps the others.
std::optional<Leaderboards> leaderboards(const Value& value) {
    if (!value.isMap() && !value.isNull())
        return std::nullopt;
    Leaderboards boards;
    for (const auto& [key, storedRows] : value.entries()) {
        const double index = parseNumber(key);
        auto rows = list(storedRows, leaderboardRow);
        // The key must be a whole number that names a level: "3.5" is skipped because 3.5 differs
        // from 3, and "80" because the last index is 79.
        if (!rows || index != toInt(index) || !MapData::hasLevel(toInt(index)))
            continue;
        // Puts the highest score first, whatever order was stored; rows with equal scores keep
        // their stored order.
        std::ranges::stable_sort(*rows, std::greater(), &LevelLeaderboardModel::score);
        boards[toInt(index)] = std::move(*rows);
    }
    return boards;
}

/// Reads the value of one key, and logs it if it cannot be taken as it stands.
template <class Result>
std::optional<Result> field(const Value& stored, std::string_view key, std::optional<Result> (*read)(const Value&)) {
    const Value value = stored[key];
    auto result = read(value);
    bool intact = result.has_value();
    // An integer reader may return a corrected number, so having a result does not prove that the
    // value was sound. Coins stored as -5 come back as 0: the 0 is used, and the damage is still
    // logged.
    if constexpr (std::same_as<Result, int>)
        intact = intact && number(value) == *result;
    // A key that holds nothing is no damage; a profile stored without it is simply read without a
    // message.
    if (!intact && !value.isNothing())
        utils::Debug::error(fmt::format("The stored value of \"{}\" is damaged.", key));
    return result;
}

// An empty optional means "keep what is there", so the defaults of a new profile survive a missing
// or unreadable key.
template <class Field>
void assign(Field& target, std::optional<Field> value) {
    if (value)
        target = std::move(*value);
}

// Does the same through a setter of the user model. The callers pass the loading setters, since
// the plain ones would send SAVE in the middle of a load, when memory holds only part of the
// stored profile.
template <class Field>
void assign(void (UserModel::*setter)(Field), std::optional<Field> value) {
    if (value)
        (GlobalConfig::userModel().*setter)(*value);
}

void readProgress(const Value& stored) {
    assign(GlobalConfig::mapData(), field(stored, "mapData", mapData));
    assign(GlobalConfig::powerUpObject(), field(stored, "powerUpObject", powerUpFlags));
    if (const auto index = field(stored, "currentLevel", levelIndex))
        GlobalConfig::setCurrentLevelWOSave(*index);

    assign(&UserModel::setCompleteLevelFromConfig, field(stored, "completeLevel", amount));
    assign(&UserModel::setUsePowerUpFromConfig, field(stored, "usePowerUp", amount));
    assign(&UserModel::setSendLivesFromConfig, field(stored, "sendLives", amount));
    assign(&UserModel::setSendInviteFromConfig, field(stored, "sendInvite", amount));
    assign(&UserModel::setReceiveLivesFromConfig, field(stored, "receiveLives", amount));
    assign(&UserModel::setMakeComboFromConfig, field(stored, "makeCombo", amount));
}

void readPossessions(const Value& stored) {
    auto& user = GlobalConfig::userModel();
    // setEnergy() would not do here: it compares the new lives with the old and adds or drops a
    // refill, while the refill dates are restored from their own key just below.
    assign(&UserModel::setEnergyWOEvents, field(stored, "energy", amount));
    assign(&UserModel::setCoinsFromConfig, field(stored, "coins", amount));
    if (const auto dates = field(stored, "refillDates", numbers))
        user.refillManager().setRefillDates(*dates);

    // Stocks lie at the top level of the map under their own ids, so an id must not equal another
    // key of the profile. The setters cut a stored amount to the stock's limit.
    for (const auto id : GlobalConfig::POWERUP_IDS)
        if (const auto stock = field(stored, id, amount))
            user.setPowerupAmountById(id, *stock);
    for (const auto id : GlobalConfig::BOOSTER_IDS)
        if (const auto stock = field(stored, id, amount))
            user.setBoosterAmountById(id, *stock);
}

void readSettings(const Value& stored) {
    if (const auto hash = field(stored, "userHash", text))
        GlobalConfig::setUserHash(*hash);
    if (const auto day = field(stored, "lastLaunchDate", amount))
        GlobalConfig::setLastLaunchDate(*day);

    assign(&UserModel::setGameCenterStatusFromConfig, field(stored, "initGameCenter", flag));
    assign(&UserModel::setNotificationStatuFromConfig, field(stored, "notificationStatus", flag));
    assign(&UserModel::setFirstLoginFromConfig, field(stored, "firstLogin", flag));
    assign(&UserModel::setRateUsStatusFromConfig, field(stored, "rateus", flag));
    // Unlike the loading setters above, this one and the next also act at once, by muting or
    // unmuting their sound group.
    assign(&UserModel::setSoundMuteStatusFromConfig, field(stored, "soundStatus", flag));
    assign(&UserModel::setMusicMuteStatusFromConfig, field(stored, "musicStatus", flag));
}

void readSocialState(const Value& stored) {
    auto& user = GlobalConfig::userModel();
    assign(user.fbAuthenticated, field(stored, "fbAuth", flag));
    assign(user.friends, field(stored, "friends", friends));
    assign(user.name, field(stored, "userName", text));
    assign(user.id, field(stored, "userId", text));
    assign(user.noOfReceivedGifts, field(stored, "noOfReceivedGifts", amount));
    assign(user.giftsSendFbids, field(stored, "giftsSendFbids", texts));
    assign(user.asksSendFbids, field(stored, "asksSendFbids", texts));

    // Goes past field() because an empty result counts here: a stored value without an id clears
    // the profile in memory, and nothing is logged. Only a missing key leaves the profile as it
    // is.
    if (stored.has("userProfile"))
        GlobalConfig::userProfile() = userProfile(stored["userProfile"]);
    if (const auto boards = field(stored, "leaderboards", leaderboards))
        LeaderboardManager::instance().setLeaderboards(*boards);
}

} // namespace

Value write() {
    auto& user = GlobalConfig::userModel();
    const auto stored = Value::map({
        {"rateus", user.rateUsStatus()},
        {"firstLogin", user.firstLogin()},
        {"mapData", Value::map({{"levels", listOf(GlobalConfig::mapData().levels, levelValue)}})},
        {"userHash", GlobalConfig::userHash()},
        {"energy", user.energy()},
        {"currentLevel", GlobalConfig::currentLevel()},
        {"coins", user.coins()},
        {"initGameCenter", user.initGameCenter()},
        {"refillDates", listOf(user.refillManager().refillDates())},
        {"fbAuth", user.fbAuthenticated},
        {"friends", listOf(user.friends, friendValue)},
    });
    writeSocialProfile(stored);
    // These are the flags of the power-ups; the amounts in stock are written separately, at the
    // end.
    stored.set("powerUpObject", Value::map({{"skills", listOf(GlobalConfig::POWERUP_IDS, powerUpFlagValue)}}));
    stored.set("soundStatus", user.soundMuteStatus());
    stored.set("musicStatus", user.musicMuteStatus());
    stored.set("lastLaunchDate", GlobalConfig::lastLaunchDate());
    stored.set("noOfReceivedGifts", user.noOfReceivedGifts);
    stored.set("giftsSendFbids", listOf(user.giftsSendFbids));
    stored.set("asksSendFbids", listOf(user.asksSendFbids));
    stored.set("leaderboards", leaderboardsValue());
    stored.set("notificationStatus", user.notificationStatus());
    stored.set("completeLevel", user.completeLevel());
    stored.set("usePowerUp", user.usePowerUp());
    stored.set("sendLives", user.sendLives());
    stored.set("sendInvite", user.sendInvite());
    stored.set("receiveLives", user.receiveLives());
    stored.set("makeCombo", user.makeCombo());
    for (const auto id : GlobalConfig::POWERUP_IDS)
        stored.set(id, user.getPowerupAmountById(id));
    for (const auto id : GlobalConfig::BOOSTER_IDS)
        stored.set(id, user.getBoosterAmountById(id));
    return stored;
}

void read(const Value& stored) {
    readProgress(stored);
    readPossessions(stored);
    readSettings(stored);
    readSocialState(stored);
}

} // namespace zun::ProfileFormat
