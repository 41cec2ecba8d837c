/*
 * Looks up the line a player speaks in that player's sound table and hands it to the sound
 * manager. Greetings, victory and low-health lines all go through playSoundForChampion, which
 * picks the speaker and the line; playForChampion then applies the cooldown and draws a name. The
 * delayed lines wait on the root clock under this object, which is how clean() finds and drops
 * them.
 */
#include "minigames/ChampionSounds.h"

#include "minigames/SoundProxy.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/System.h"
#include "utils/sounds/SoundManager.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double COOLDOWN_MILLISECONDS = 5000;
constexpr double ANSWER_SECONDS = 2.5;
constexpr double VICTORY_SECONDS = 2;

std::string drawName(const Value& line) {
    if (!line.isList())
        return line.textOr();
    // The product is cut down to an index: with three names, a draw of 0.7 gives 2.1 and so name
    // 2. The draw has to stay below 1.
    return line.at(static_cast<std::size_t>(static_cast<double>(line.size()) * System::instance().random())).textOr();
}

} // namespace

bool ChampionSounds::playSoundForChampion(std::string_view kind, std::optional<std::string_view> subKey, bool ofEnemy,
                                          bool ignoreCooldown) {
    const Player* speaker = ofEnemy && _players.currentEnemy() ? _players.currentEnemy() : _players.currentPlayer();
    if (!speaker)
        return false;
    const Value entry = speaker->soundData()[kind];
    const Value line = subKey ? entry[*subKey] : entry;
    // This false is what sends playOppeningForChampion on to the "any" line.
    if (line.isNothing())
        return false;
    playForChampion(line, *speaker, ignoreCooldown);
    return true;
}

void ChampionSounds::playOppening(std::string_view playerIds) {
    const std::size_t bar = playerIds.find('|');
    // A copy, because the caller's text may be gone when the delayed call runs.
    const std::string second(bar == std::string_view::npos ? "" : playerIds.substr(bar + 1));
    playOppeningForChampion(playerIds.substr(0, bar), false);
    rootClock().delayCall(ANSWER_SECONDS, this, [this, second] { playOppeningForChampion(second, true); });
}

void ChampionSounds::playVictory(bool ofEnemy) {
    rootClock().delayCall(VICTORY_SECONDS, this,
                          [this, ofEnemy] { playSoundForChampion(SoundProxy::END, "victory", ofEnemy, true); });
}

void ChampionSounds::playLowHealth(std::string_view playerId) {
    const Player* enemy = _players.currentEnemy();
    playSoundForChampion(SoundProxy::HP_BELOW, {}, enemy && enemy->id() == playerId);
}

void ChampionSounds::clean() {
    rootClock().removeCallsOf(this);
}

void ChampionSounds::playOppeningForChampion(std::string_view subKey, bool ofEnemy) {
    // A line that the cooldown silences still counts as found, so "any" does not replace it.
    if (!playSoundForChampion(SoundProxy::OPPENING, subKey, ofEnemy))
        playSoundForChampion(SoundProxy::OPPENING, "any", ofEnemy);
}

void ChampionSounds::playForChampion(const Value& line, const Player& speaker, bool ignoreCooldown) {
    const double now = FrameLoop::instance().elapsedMilliseconds();
    const auto lastSpoke = _championCooldown.find(speaker.id());
    if (!ignoreCooldown && lastSpoke != _championCooldown.end() && now - lastSpoke->second <= COOLDOWN_MILLISECONDS)
        return;
    // Lines that ignore the cooldown are noted too, so a victory line also silences the ordinary
    // ones after it.
    _championCooldown[speaker.id()] = now;
    utils::SoundManager::instance().playSound({.name = drawName(line)});
}

} // namespace minigames
