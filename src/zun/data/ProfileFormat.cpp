#include "zun/data/ProfileFormat.h"

#include "platform/core/Number.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LeaderboardManager.h"

#include <algorithm>
#include <functional>

using namespace platform;

namespace zun::ProfileFormat {

namespace {

using Leaderboards = LeaderboardManager::Leaderboards;

Value listOf(const auto& items, auto toValue) {
    const auto list = Value::list();
    for (const auto& item : items)
        list.push(toValue(item));
    return list;
}

Value listOf(const auto& items) {
    return listOf(items, std::identity());
}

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

Value powerUpFlagValue(std::string_view id) {
    return Value::map({{std::string(id), GlobalConfig::getPowerupObject(id)}});
}

Value rowValue(const LevelLeaderboardModel& row) {
    return Value::map({{"id", row.id}, {"name", row.name()}, {"score", row.score}});
}

Value leaderboardsValue() {
    const auto boards = Value::map();
    for (const auto& [levelIndex, rows] : LeaderboardManager::instance().leaderboards())
        boards.set(std::to_string(levelIndex), listOf(rows, rowValue));
    return boards;
}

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

std::optional<int> integer(const Value& value) {
    if (value.isAbsent())
        return std::nullopt;
    return number(value) == value.toInt() ? value.toInt() : 0;
}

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

std::optional<int> levelIndex(const Value& value) {
    const auto index = integer(value);
    return index && MapData::hasLevel(*index) ? index : std::nullopt;
}

std::optional<LevelRecord> levelRecord(const Value& value) {
    const auto stars = value["stars"];
    if (!stars.isList())
        return std::nullopt;
    return LevelRecord{.levelNum = value["levelNum"].toInt(),
                       .score = value["score"].toInt(),
                       .unlocked = value["unlocked"].toBool(),
                       .stars = {stars.at(0).toBool(), stars.at(1).toBool(), stars.at(2).toBool()},
                       .regionId = value["regionId"].toInt(),
                       .starsCount = value["starsCount"].toInt()};
}

std::optional<MapData> mapData(const Value& value) {
    const auto levels = list(value["levels"], levelRecord);
    if (!levels || levels->size() != MapData::LEVEL_COUNT)
        return std::nullopt;
    MapData map;
    std::ranges::copy(*levels, map.levels.begin());
    return map;
}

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
    return LevelLeaderboardModel{value["id"].textOr(), value["score"].toInt()};
}

std::optional<Leaderboards> leaderboards(const Value& value) {
    if (!value.isMap() && !value.isNull())
        return std::nullopt;
    Leaderboards boards;
    for (const auto& [key, storedRows] : value.entries()) {
        const double index = parseNumber(key);
        auto rows = list(storedRows, leaderboardRow);
        if (!rows || index != toInt(index) || !MapData::hasLevel(toInt(index)))
            continue;
        std::ranges::stable_sort(*rows, std::greater(), &LevelLeaderboardModel::score);
        boards[toInt(index)] = std::move(*rows);
    }
    return boards;
}

template <class Field>
void assign(Field& field, std::optional<Field> value) {
    if (value)
        field = std::move(*value);
}

template <class Field>
void assign(void (UserModel::*setter)(Field), std::optional<Field> value) {
    if (value)
        (GlobalConfig::userModel().*setter)(*value);
}

void readProgress(const Value& stored) {
    assign(GlobalConfig::mapData(), mapData(stored["mapData"]));
    assign(GlobalConfig::powerUpObject(), powerUpFlags(stored["powerUpObject"]));
    if (const auto index = levelIndex(stored["currentLevel"]))
        GlobalConfig::setCurrentLevelWOSave(*index);

    assign(&UserModel::setCompleteLevelFromConfig, integer(stored["completeLevel"]));
    assign(&UserModel::setUsePowerUpFromConfig, integer(stored["usePowerUp"]));
    assign(&UserModel::setSendLivesFromConfig, integer(stored["sendLives"]));
    assign(&UserModel::setSendInviteFromConfig, integer(stored["sendInvite"]));
    assign(&UserModel::setReceiveLivesFromConfig, integer(stored["receiveLives"]));
    assign(&UserModel::setMakeComboFromConfig, integer(stored["makeCombo"]));
}

void readPossessions(const Value& stored) {
    auto& user = GlobalConfig::userModel();
    assign(&UserModel::setEnergyWOEvents, integer(stored["energy"]));
    assign(&UserModel::setCoinsFromConfig, integer(stored["coins"]));
    if (const auto dates = list(stored["refillDates"], number))
        user.refillManager().setRefillDates(*dates);

    for (const auto id : GlobalConfig::POWERUP_IDS)
        if (const auto amount = integer(stored[id]))
            user.setPowerupAmountById(id, *amount);
    for (const auto id : GlobalConfig::BOOSTER_IDS)
        if (const auto amount = integer(stored[id]))
            user.setBoosterAmountById(id, *amount);
}

void readSettings(const Value& stored) {
    if (const auto hash = text(stored["userHash"]))
        GlobalConfig::setUserHash(*hash);
    if (const auto day = integer(stored["lastLaunchDate"]))
        GlobalConfig::setLastLaunchDate(*day);

    assign(&UserModel::setGameCenterStatusFromConfig, flag(stored["initGameCenter"]));
    assign(&UserModel::setNotificationStatuFromConfig, flag(stored["notificationStatus"]));
    assign(&UserModel::setFirstLoginFromConfig, flag(stored["firstLogin"]));
    assign(&UserModel::setRateUsStatusFromConfig, flag(stored["rateus"]));
    assign(&UserModel::setSoundMuteStatusFromConfig, flag(stored["soundStatus"]));
    assign(&UserModel::setMusicMuteStatusFromConfig, flag(stored["musicStatus"]));
}

void readSocialState(const Value& stored) {
    auto& user = GlobalConfig::userModel();
    assign(user.fbAuthenticated, flag(stored["fbAuth"]));
    assign(user.friends, friends(stored["friends"]));
    assign(user.name, text(stored["userName"]));
    assign(user.id, text(stored["userId"]));
    assign(user.noOfReceivedGifts, integer(stored["noOfReceivedGifts"]));
    assign(user.giftsSendFbids, list(stored["giftsSendFbids"], text));
    assign(user.asksSendFbids, list(stored["asksSendFbids"], text));

    if (stored.has("userProfile"))
        GlobalConfig::userProfile() = userProfile(stored["userProfile"]);
    if (const auto boards = leaderboards(stored["leaderboards"]))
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
