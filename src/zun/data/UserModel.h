#pragma once

#include "zun/data/SocialRecords.h"
#include "zun/manager/RefillEnergyManager.h"

#include <map>

namespace zun {

/// The player's profile: coins, lives, stocks, achievement counters, settings and friends.
/// The one instance is GlobalConfig::userModel().
///
/// The plain setters send SAVE. Those that end in FromConfig or WOEvents serve the load and send nothing.
/// Whoever changes a stock or a public field sends SAVE themselves.
class UserModel {
public:
    UserModel();

    /// The player's name and id on the social network, as last stored.
    std::string name;
    std::string id;
    bool fbAuthenticated = false;
    int noOfReceivedGifts = 0;
    std::vector<FriendRecord> friends;
    /// The friends who were sent a life, or asked for one, today.
    std::vector<std::string> giftsSendFbids;
    std::vector<std::string> asksSendFbids;

    int coins() const { return _coins; }
    void setCoins(int coins);
    void setCoinsFromConfig(int coins) { _coins = coins; }

    /// The lives.
    int energy() const { return _energy; }
    /// Queues one refill on the way down and drops one on the way up, whatever the size of the change.
    void setEnergy(int energy);
    /// Saves and sends ENERGY_CHANGED, as setEnergy() does, but leaves the refill queue alone.
    void setEnergyWORefill(int energy);
    void setEnergyWOEvents(int energy);
    RefillEnergyManager& refillManager() { return _refillManager; }

    /// An unknown id reads as 0, and an amount is cut to the stock's limit.
    int getPowerupAmountById(std::string_view powerUpId) const;
    void setPowerupAmountById(std::string_view powerUpId, int amount);
    int getBoosterAmountById(std::string_view boosterId) const;
    void setBoosterAmountById(std::string_view boosterId, int amount);

    // Counters. Every setter but setUsePowerUp() also tests the achievements of its kind with the new total.
    int completeLevel() const { return _completeLevel; }
    void setCompleteLevel(int count);
    void setCompleteLevelFromConfig(int count) { _completeLevel = count; }
    int usePowerUp() const { return _usePowerUp; }
    void setUsePowerUp(int count);
    void setUsePowerUpFromConfig(int count) { _usePowerUp = count; }
    int sendLives() const { return _sendLives; }
    void setSendLives(int count);
    void setSendLivesFromConfig(int count) { _sendLives = count; }
    int sendInvite() const { return _sendInvite; }
    void setSendInvite(int count);
    void setSendInviteFromConfig(int count) { _sendInvite = count; }
    int receiveLives() const { return _receiveLives; }
    void setReceiveLives(int count);
    void setReceiveLivesFromConfig(int count) { _receiveLives = count; }
    int makeCombo() const { return _makeCombo; }
    void setMakeCombo(int count);
    void setMakeComboFromConfig(int count) { _makeCombo = count; }

    // Only the loading setters mute the sound groups; a caller of the others does that itself.
    bool soundMuteStatus() const { return _soundMuteStatus; }
    void setSoundMuteStatus(bool muted);
    void setSoundMuteStatusFromConfig(bool muted);
    bool musicMuteStatus() const { return _musicMuteStatus; }
    void setMusicMuteStatus(bool muted);
    void setMusicMuteStatusFromConfig(bool muted);

    /// The player has signed in to the game centre, and wants that done at every start.
    bool initGameCenter() const { return _initGameCenter; }
    void setInitGameCenter(bool signedIn);
    void setGameCenterStatusFromConfig(bool signedIn) { _initGameCenter = signedIn; }

    /// The title screen has made its one automatic attempt to sign in.
    bool firstLogin() const { return _firstLogin; }
    void setFirstLogin(bool attempted);
    void setFirstLoginFromConfig(bool attempted) { _firstLogin = attempted; }

    /// The player may be notified of a life that came back.
    bool notificationStatus() const { return _notificationStatus; }
    void setNotificationStatus(bool allowed);
    void setNotificationStatuFromConfig(bool allowed) { _notificationStatus = allowed; }

    /// The player may still be asked for a rating.
    bool rateUsStatus() const { return _rateUsStatus; }
    void setRateUsStatus(bool allowed);
    void setRateUsStatusFromConfig(bool allowed) { _rateUsStatus = allowed; }

private:
    using Stocks = std::map<std::string, int, std::less<>>;

    int _coins;
    int _energy;
    int _completeLevel = 0;
    int _usePowerUp = 0;
    int _sendLives = 0;
    int _sendInvite = 0;
    int _receiveLives = 0;
    int _makeCombo = 0;
    bool _soundMuteStatus = false;
    bool _musicMuteStatus = false;
    bool _initGameCenter = false;
    bool _firstLogin = false;
    bool _notificationStatus = true;
    bool _rateUsStatus = true;
    Stocks _powerUpDictionary;
    Stocks _boosterDictionary;
    RefillEnergyManager _refillManager;
};

} // namespace zun
