/*
 * Holds the player's profile and lets the rest of the game know when it changes. A plain setter
 * stores the value and then dispatches SAVE, mostly through setAndSave(); most counters go through
 * setCounter(), which also tests achievements. Lives pass through three layers: setEnergy()
 * adjusts the refill queue and calls setEnergyWORefill(), which sends the events and leaves the
 * storing to setEnergyWOEvents(). Stocks are kept by id and change without an event.
 */
#include "zun/data/UserModel.h"

#include "zun/config/GlobalConfig.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/LocalNotificationManager.h"

#include <algorithm>

namespace zun {

namespace {

constexpr int STARTING_COINS = 100;

template <class Field>
void setAndSave(Field& field, Field value) {
    // The value must be in place before the event goes out, so that a listener which writes the
    // profile finds the new one.
    field = value;
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
}

void setCounter(int& counter, int count, AchivmentManager::Type achievementType) {
    setAndSave(counter, count);
    // The test gets the new total, not the increase, and comes after the counter has been stored.
    AchivmentManager::instance().checkAchivmentRequirements(achievementType, count);
}

int amountIn(const auto& stocks, std::string_view id) {
    const auto found = stocks.find(id);
    return found == stocks.end() ? 0 : found->second;
}

} // namespace

// The refill manager is handed this object while it is still being built. It is declared as the
// last member, so the coins, lives and stocks already exist by then.
UserModel::UserModel() : _coins(STARTING_COINS), _energy(GlobalConfig::MAX_ENERGY), _refillManager(*this) {
    for (const auto powerUpId : GlobalConfig::POWERUP_IDS)
        setPowerupAmountById(powerUpId, GlobalConfig::MAX_POWERUP_AMOUNT);
    for (const auto boosterId : GlobalConfig::BOOSTER_IDS)
        setBoosterAmountById(boosterId, GlobalConfig::MAX_BOOSTER_AMOUNT);
}

void UserModel::setCoins(int coins) {
    setAndSave(_coins, coins);
}

void UserModel::setEnergy(int energy) {
    // Both comparisons need the old number of lives, so they come before setEnergyWORefill()
    // overwrites it. An unchanged number leaves the queue alone.
    if (energy < _energy)
        _refillManager.addRefill();
    else if (energy > _energy)
        _refillManager.removeRefill();

    // Tests the number asked for, before it is capped, so a gift that overshoots the maximum
    // cancels the notifications too.
    if (energy >= GlobalConfig::MAX_ENERGY)
        LocalNotificationManager::instance().cancelAllNotifications();
    setEnergyWORefill(energy);
}

void UserModel::setEnergyWORefill(int energy) {
    setEnergyWOEvents(energy);
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
    GameEventDispatcher::instance().dispatch(EventList::ENERGY_CHANGED);
}

void UserModel::setEnergyWOEvents(int energy) {
    // Caps the lives for all three setters, since the other two end up here.
    _energy = std::min(energy, GlobalConfig::MAX_ENERGY);
}

int UserModel::getPowerupAmountById(std::string_view powerUpId) const {
    return amountIn(_powerUpDictionary, powerUpId);
}

// An id that has no entry yet gets one.
void UserModel::setPowerupAmountById(std::string_view powerUpId, int amount) {
    _powerUpDictionary[std::string(powerUpId)] = std::min(amount, GlobalConfig::MAX_POWERUP_AMOUNT);
}

int UserModel::getBoosterAmountById(std::string_view boosterId) const {
    return amountIn(_boosterDictionary, boosterId);
}

void UserModel::setBoosterAmountById(std::string_view boosterId, int amount) {
    _boosterDictionary[std::string(boosterId)] = std::min(amount, GlobalConfig::MAX_BOOSTER_AMOUNT);
}

void UserModel::setCompleteLevel(int count) {
    setCounter(_completeLevel, count, AchivmentManager::PLAY_LEVEL_COUNT);
}

void UserModel::setUsePowerUp(int count) {
    setAndSave(_usePowerUp, count);
}

void UserModel::setSendLives(int count) {
    setCounter(_sendLives, count, AchivmentManager::SEND_LIVES);
}

void UserModel::setSendInvite(int count) {
    setCounter(_sendInvite, count, AchivmentManager::SEND_INVITE);
}

void UserModel::setReceiveLives(int count) {
    setCounter(_receiveLives, count, AchivmentManager::RECEIVE_LIVES);
}

void UserModel::setMakeCombo(int count) {
    setCounter(_makeCombo, count, AchivmentManager::MAKE_ANY_COMBO);
}

void UserModel::setSoundMuteStatus(bool muted) {
    setAndSave(_soundMuteStatus, muted);
}

// Applies the stored setting to the effects as well, so that what is heard matches the profile
// right after a load.
void UserModel::setSoundMuteStatusFromConfig(bool muted) {
    _soundMuteStatus = muted;
    GameSounds::muteEffects(muted);
}

void UserModel::setMusicMuteStatus(bool muted) {
    setAndSave(_musicMuteStatus, muted);
}

void UserModel::setMusicMuteStatusFromConfig(bool muted) {
    _musicMuteStatus = muted;
    GameSounds::muteMusic(muted);
}

void UserModel::setInitGameCenter(bool signedIn) {
    setAndSave(_initGameCenter, signedIn);
}

void UserModel::setFirstLogin(bool attempted) {
    setAndSave(_firstLogin, attempted);
}

void UserModel::setNotificationStatus(bool allowed) {
    setAndSave(_notificationStatus, allowed);
}

void UserModel::setRateUsStatus(bool allowed) {
    setAndSave(_rateUsStatus, allowed);
}

} // namespace zun
