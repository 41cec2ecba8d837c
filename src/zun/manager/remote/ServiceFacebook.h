#pragma once

#include "zun/manager/remote/GiftManager.h"

namespace zun {

/// The social network: login, friends, requests and posts. On a device without it every operation stops at once.
/// It never tests for a network; its callers do.
class ServiceFacebook : public virtual platform::Object {
public:
    /// A silent login shows no progress popup.
    void login(bool silent = false);
    void logout();
    /// Whether the social network itself reports the player as logged in.
    bool isFBAutenticated();
    void getUserProfile();

    /// Offers progress made on another device; the callback runs however the check ends.
    void checkProgressOnBackend(std::function<void()> callback);
    /// Fetches the inbox, the friends and their scores.
    void initAfterLogin();

    void share(std::string_view levelText, int stars);
    /// Posts that the player has completed a level.
    void graph(std::string_view levelName);
    /// Posts that the player has given a life.
    void graphGiveLive();

    void inviteFriends();
    /// The ids are joined by commas. With the flag, the gift does not use up the day's gift to those friends.
    void sendRequest(std::string_view friendIds, bool dontAddToSentIds = false);
    void askRequest(std::string_view friendIds);

    GiftManager& giftManager() { return _giftManager; }
    const GiftManager::Gifts& getGifts() const { return _giftManager.giftList(); }
    void removeGift(std::string_view requestId) { _giftManager.removeGift(requestId); }
    void removeAllGifts() { _giftManager.removeAllGifts(); }

private:
    GiftManager _giftManager;
};

} // namespace zun
