/*
 * Routes each kind of sound along two independent paths, one for effects and one for champion
 * lines. The effect path looks the kind up in constant tables, or takes the sound's name from the
 * parameter; the champion path hands the kind and a key made from the parameter to the players'
 * sound tables. One kind may take both paths, and a kind that neither path knows is just logged.
 * The music is started separately, through init().
 */
#include "minigames/SoundProxy.h"

#include "minigames/LevelTools.h"
#include "utils/Debug.h"
#include "utils/sounds/SoundManager.h"

#include <fmt/format.h>

#include <span>

using namespace platform;

namespace minigames {
namespace {

struct NamedSound {
    std::string_view key;
    std::string_view name;
};

/// A kind that stands here twice plays both.
constexpr NamedSound LEVEL_SOUNDS[]{
    {SoundProxy::USER_INTERACTION, "gemClick_01"},
    {SoundProxy::NO_MATCH, "illegalMove_02"},
    {SoundProxy::MATCH, "positiveMatch_02"},
    {SoundProxy::ROW_DESTROY, "row_column_destroy_01"},
    {SoundProxy::RADIUS_DESTROY, "bombExplosion_01"},
    {SoundProxy::ALL_DESTROY, "bombExplosion_01"},
    {SoundProxy::ALL_DESTROY, "row_column_destroy_01"},
    {SoundProxy::DESTROY_TYPE, "clown_use_01"},
};

constexpr NamedSound BATTLE_SOUNDS[]{
    {SoundProxy::BIG_MATCH, "GemBigMatch"},
    {SoundProxy::PLAYER_HIT, "PlayerHit"},
    {SoundProxy::DEAL_DAMAGE, "DamageDeal"},
    {SoundProxy::SPELL_READY_SOUND, "SpellReady"},
};

constexpr NamedSound ELEMENT_SOUNDS[]{
    {"water", "WaterAmplifierEffect"}, {"earth", "EarthAmplifierEffect"}, {"fire", "FireManaEffect"},
    {"swords", "FireManaEffect"},      {"void", "VoidAmplifierEffect"},   {"air", "AirAmplifierEffect"},
};

constexpr std::string_view LEVEL_MUSIC = "QYX_music_01";

// Gives the first match alone, and an empty name when the key is not in the table.
std::string_view lookUp(std::span<const NamedSound> table, std::string_view key) {
    for (const auto& [entry, name] : table)
        if (entry == key)
            return name;
    return {};
}

// A line is either one name or a list of names; both forms end up in the same flat list.
void appendNames(const Value& line, std::vector<std::string>& names) {
    if (line.isText())
        names.push_back(line.toText());
    for (const Value& item : line.items())
        names.push_back(item.toText());
}

} // namespace

void SoundProxy::init() {
    utils::SoundManager::instance().playSound(
        {.name = std::string(LEVEL_MUSIC), .loops = std::numeric_limits<int>::max(), .duplicate = true});
}

void SoundProxy::playSound(std::string_view kind, const Value& parameter) {
    // Both calls are made before the results are tested, because a kind can belong to both:
    // dealDamage has a named effect and a champion line. Joining the calls with || would drop the
    // line whenever there is an effect.
    const bool hasEffect = playEffect(kind, parameter);
    const bool hasLine = playChampionLine(kind, parameter);
    if (!hasEffect && !hasLine)
        utils::Debug::log(fmt::format("No sound for: {}", kind));
}

bool SoundProxy::playEffect(std::string_view kind, const Value& parameter) {
    // The lookup serves as a membership test here. The loop then plays every entry of that kind,
    // as lookUp would stop at the first of the two that ALL_DESTROY has.
    if (!lookUp(LEVEL_SOUNDS, kind).empty()) {
        for (const auto& [entry, name] : LEVEL_SOUNDS)
            if (entry == kind)
                playLevelSound(name);
    } else if (const std::string_view name = lookUp(BATTLE_SOUNDS, kind); !name.empty()) {
        playSoundByName(name);
    } else if (kind == ELEMENTAL_SOUND) {
        // The kind counts as handled even if the gem type has no sound, so playSound logs nothing
        // for it.
        playSoundByName(getSoundNameByGemType(parameter.textOr()));
    } else if (kind == CAST_SPELL || kind == TRIGGER_SPELL || kind == REMOVE_SPELL) {
        playSoundByName(parameter.textOr());
    } else {
        return false;
    }
    return true;
}

bool SoundProxy::playChampionLine(std::string_view kind, const Value& parameter) {
    const std::string key = parameter.textOr();
    if (kind == DEAL_DAMAGE) {
        _champions.playSoundForChampion(kind);
    } else if (kind == SPELL_USE_SOUND) {
        utils::Debug::log("No sound for: COMMON_SPELL_USE");
        _champions.playSoundForChampion(kind, key);
    } else if (kind == SWAP) {
        _champions.playSoundForChampion(kind, key);
    } else if (kind == CHAIN) {
        _champions.playSoundForChampion(kind, key);
        // The table can name an exact length or a lower bound: a chain of 3 asks for "3" and then
        // for ">=3".
        _champions.playSoundForChampion(kind, ">=" + key);
    } else if (kind == OPPENING) {
        _champions.playOppening(key);
    } else if (kind == END) {
        _champions.playVictory(parameter.toBool());
    } else if (kind == HP_BELOW) {
        _champions.playLowHealth(key);
    } else {
        return false;
    }
    return true;
}

std::shared_ptr<utils::SoundObject> SoundProxy::playSoundByName(std::string_view name, bool duplicate) {
    return utils::SoundManager::instance().playSound({.name = std::string(name), .duplicate = duplicate});
}

std::vector<std::string> SoundProxy::parseSoundData(const Value& soundData) {
    std::vector<std::string> names;
    // An entry is either a line itself or a map from sub-keys to lines, so both levels are read. A
    // name that occurs twice is listed twice.
    for (const auto& [kind, entry] : soundData.entries()) {
        appendNames(entry, names);
        for (const auto& [subKey, line] : entry.entries())
            appendNames(line, names);
    }
    return names;
}

std::string_view SoundProxy::getSoundNameByGemType(std::string_view gemType) {
    return lookUp(ELEMENT_SOUNDS, gemType);
}

} // namespace minigames
