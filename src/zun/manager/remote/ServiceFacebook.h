#pragma once

#include "platform/services/SocialNetwork.h"
#include "zun/manager/remote/GiftManager.h"

namespace platform {
class DisplayObject;
}

namespace zun {

/// The social network: login, friends, requests and posts. On a device without it every operation stops at once.
/// It never tests for a network; its callers do.
class ServiceFacebook : public virtual platform::Object {
public:
    explicit ServiceFacebook(std::string_view appId) : _appId(appId) {}

    /// A silent login shows no progress popup.
    void login(bool silent = false);
    /// The profile, the friends and their scores stay.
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

    /// An invitation or a gift counts toward its achievements as the dialog opens, however that ends.
    void inviteFriends();
    /// The ids are joined by commas. With the flag, the gift does not use up the day's gift to those friends.
    void sendRequest(std::string_view friendIds, bool dontAddToSentIds = false);
    void askRequest(std::string_view friendIds);

    GiftManager& giftManager() { return _giftManager; }
    const GiftManager::Gifts& getGifts() const { return _giftManager.giftList(); }
    void removeGift(std::string_view requestId) { _giftManager.removeGift(requestId); }
    void removeAllGifts() { _giftManager.removeAllGifts(); }

    /// In milliseconds since 1970. Throws std::invalid_argument for anything but a date, a time and a zone.
    static double RFC3339toDate(std::string_view text);

private:
    /// The network, set up on first use; null where it is missing or cannot serve.
    platform::SocialNetwork* network();

    void onFacebookEvent(const platform::SocialEvent& event);
    void onLoggedIn();
    void onLoggedOut();
    void onProfileAnswer(const platform::SocialEvent& answer);
    void requestNewPublishPermissions();
    void onGetFbFriendsAndLeaderboards(std::string_view accessToken);
    void onSocialApiEventFinished();

    void openProgressPopup();
    /// Closes the progress popup, if there is one, and opens the one that tells the outcome.
    void endConnection(std::string_view popupName);
    void failConnection(std::string_view reason);

    void postAction(std::string_view action, std::string_view objectType, std::string_view title);

    std::string _appId;
    bool _created = false;
    std::shared_ptr<platform::DisplayObject> _connectionInProgressPopup;
    GiftManager _giftManager;
};

} // namespace zun
