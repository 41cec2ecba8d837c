#pragma once

#include "minigames/ChampionSounds.h"
#include "minigames/match3/interfaces/ISoundProxy.h"

namespace utils {
class SoundObject;
}

namespace minigames {

/// Turns the kinds of sound that play asks for into sounds: effects of the level's own set, named sounds of the
/// general sound manager (of which the game defines none), and the lines of the players' sound tables.
class SoundProxy : public ISoundProxy {
public:
    static constexpr std::string_view USER_INTERACTION = "userInteraction";
    static constexpr std::string_view NO_MATCH = "noMatch";
    static constexpr std::string_view ROW_DESTROY = "rowDestroy";
    static constexpr std::string_view RADIUS_DESTROY = "radiusDestroy";
    static constexpr std::string_view ALL_DESTROY = "allDestroy";
    static constexpr std::string_view DESTROY_TYPE = "DESTROY_TYPE";
    static constexpr std::string_view BIG_MATCH = "bigMatch";
    static constexpr std::string_view PLAYER_HIT = "playerHit";
    static constexpr std::string_view DEAL_DAMAGE = "dealDamage";
    static constexpr std::string_view SPELL_READY_SOUND = "SPELL_READY_SOUND";
    /// Parameter: the gem type.
    static constexpr std::string_view ELEMENTAL_SOUND = "elementalSound";
    /// Parameter of these three: the sound's name, if there is one.
    static constexpr std::string_view CAST_SPELL = "CAST_SPELL";
    static constexpr std::string_view TRIGGER_SPELL = "TRIGGER_SPELL";
    static constexpr std::string_view REMOVE_SPELL = "REMOVE_SPELL";
    /// Parameter: the skill's use type.
    static constexpr std::string_view SPELL_USE_SOUND = "spellUse";
    /// Parameter: the swap key, such as "bomb|line".
    static constexpr std::string_view SWAP = "swap";
    /// Parameter: the chain's length.
    static constexpr std::string_view CHAIN = "chain";
    /// Parameter: two player ids joined by "|".
    static constexpr std::string_view OPPENING = "oppening";
    /// Parameter: whether the victory is the enemy's.
    static constexpr std::string_view END = "end";
    /// Parameter: the player's id.
    static constexpr std::string_view HP_BELOW = "hpLow";

    /// These have no sound.
    static constexpr std::string_view BLOCKED = "BLOCKED";
    static constexpr std::string_view HEAL = "HEAL";
    static constexpr std::string_view CURSE_UP = "CURSE_UP";
    static constexpr std::string_view CURSE_DOWN = "CURSE_DOWN";
    static constexpr std::string_view SHIELD_ACTIVATED = "SHIELD_ACTIVATED";
    static constexpr std::string_view SHIELD_INCREASE = "SHIELD_INCREASE";
    static constexpr std::string_view ABILITY_SOUND = "AbilitySound";
    static constexpr std::string_view WIN = "WIN";
    static constexpr std::string_view LOSE = "LOSE";

    explicit SoundProxy(const PlayerManager& players) : _champions(players) {}

    /// Asks for the level's music.
    void init();
    void playSound(std::string_view kind, const platform::Value& parameter = {}) override;
    /// Null when the sound manager knows no such sound.
    std::shared_ptr<utils::SoundObject> playSoundByName(std::string_view name, bool duplicate = false);
    /// Cancels the lines that are still to come.
    void clean() { _champions.clean(); }

    /// Every name in a player's sound table.
    static std::vector<std::string> parseSoundData(const platform::Value& soundData);
    /// Empty for a type that is no element.
    static std::string_view getSoundNameByGemType(std::string_view gemType);

private:
    /// Each answers whether the kind is one of its own.
    bool playEffect(std::string_view kind, const platform::Value& parameter);
    bool playChampionLine(std::string_view kind, const platform::Value& parameter);

    ChampionSounds _champions;
};

} // namespace minigames
