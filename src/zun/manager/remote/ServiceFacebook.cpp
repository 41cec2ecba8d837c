/*
 * Connects the game with the social network: login and logout, the player's profile, requests to
 * friends, shares and posts. Login and logout only start the work; the network's events come back
 * through onFacebookEvent. After a login the path runs from the profile answer through loading the
 * progress to fetching gifts, friends and leaderboards. A progress popup may stay open meanwhile,
 * and endConnection replaces it with the one that tells the result. Methods reach the network
 * through network(), which sets it up on first use and gives null where it is not supported.
 */
#include "zun/manager/remote/ServiceFacebook.h"

#include "platform/core/Json.h"
#include "platform/ui/PopUpManager.h"
#include "utils/Debug.h"
#include "utils/StringUtil.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/SaveManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/ApiCallbacks.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/utils/FullScreen.h"
#include "zun/utils/InternetTime.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace zun {

namespace {

constexpr std::string_view READ_PERMISSIONS = "public_profile,user_friends";
constexpr std::string_view PUBLISH_PERMISSION = "publish_actions";

const BuildSettings::Social& settings() {
    return BuildSettings::instance().social;
}

Backend* backend() {
    return RemoteManager::instance().serviceAPI();
}

// Profile answers arrive as ordinary request events and are told apart by their path, with or
// without the version. The whole path is compared, so the answer to a post under "me/" does not
// match.
bool isProfileAnswer(const SocialEvent& event) {
    return (event.type() == SocialEvent::REQUEST_RESPONSE || event.type() == SocialEvent::REQUEST_FAILED) &&
           (event.graphPath == "me" || event.graphPath == "v2.2/me");
}

void rememberLogin(bool loggedIn) {
    GlobalConfig::userModel().fbAuthenticated = loggedIn;
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
}

std::string requestData(std::string_view type) {
    return toJson(Value::map({{"type", type}}));
}

// The ids are joined with commas, as in "12,34"; the invitation dialog leaves these friends out.
// If nobody plays, the text is empty.
std::string idsOfFriendsWhoPlay() {
    std::vector<std::string> ids;
    for (const auto& person : GlobalConfig::userModel().friends)
        if (person.installed)
            ids.push_back(person.id);
    return fmt::to_string(fmt::join(ids, ","));
}

void logDialogEnd(const SocialEvent& end) {
    if (end.type() != SocialEvent::DIALOG_FINISHED)
        Debug::log("The request was not sent: " + end.errorMessage);
}

/// A dialog's listener that adds those whom the request has reached to one of the day's lists.
SocialNetwork::Listener recordRecipientsIn(std::vector<std::string> UserModel::*dayList) {
    return [dayList](const SocialEvent& end) {
        logDialogEnd(end);
        // The user model is asked for when the dialog ends, not when it opens.
        auto& ids = GlobalConfig::userModel().*dayList;
        // Ids already in the list are passed over: a list of 7 and recipients 7 and 9 give 7 and
        // 9. With no recipients the list stays as it was.
        for (const auto& id : end.to)
            if (std::ranges::find(ids, id) == ids.end())
                ids.push_back(id);
        // Nothing is saved on exit, so a restart would otherwise lift the day's limit.
        if (!end.to.empty())
            GameEventDispatcher::instance().dispatch(EventList::SAVE);
    };
}

void logPostAnswer(const SocialEvent& answer) {
    Debug::log(answer.type() == SocialEvent::REQUEST_RESPONSE
                   ? "Successfully posted openGraph: " + answer.json
                   : "An error occurred posting openGraph : " + answer.errorMessage);
}

} // namespace

// Without the extension this returns null and remembers nothing. Otherwise the first call sets it
// up or logs that it is unsupported, and later calls only ask again whether it is supported.
SocialNetwork* ServiceFacebook::network() {
    auto* extension = Singletons::find<SocialNetwork>();
    if (!extension)
        return nullptr;
    // The flag is set before the setup starts, so a nested call does not repeat it. A second round
    // would initialise the extension again and add the listeners again.
    if (!std::exchange(_created, true)) {
        if (extension->isSupported()) {
            extension->initialise(_appId);
            for (const auto type : SocialEvent::TYPES)
                extension->addListener(type, this, &ServiceFacebook::onFacebookEvent);
        } else {
            Debug::log("This device cannot connect to the social network.");
        }
    }
    return extension->isSupported() ? extension : nullptr;
}

void ServiceFacebook::login(bool silent) {
    // A device without the extension gets a log line and no popup. One that has it but does not
    // support it gets the error popup, unless the login is silent.
    if (!Singletons::find<SocialNetwork>()) {
        Debug::log("The social network is not supported on this device.");
        return;
    }
    if (!silent)
        openProgressPopup();
    if (network())
        network()->login(READ_PERMISSIONS);
    else if (!silent)
        endConnection(PopupNames::FB_CONNECTION_ERROR);
}

void ServiceFacebook::logout() {
    if (!Singletons::find<SocialNetwork>())
        return;
    // This popup stays until onLoggedOut replaces it with the connect popup, or a failure with the
    // error popup.
    openProgressPopup();
    if (network())
        network()->logout();
    else
        endConnection(PopupNames::FB_CONNECTION_ERROR);
}

bool ServiceFacebook::isFBAutenticated() {
    // Since it goes through network(), even this question can set up the extension.
    return network() && network()->isLoggedIn();
}

void ServiceFacebook::getUserProfile() {
    if (network())
        network()->requestOwnProfile();
}

void ServiceFacebook::onFacebookEvent(const SocialEvent& event) {
    const auto& type = event.type();
    Debug::log("Social network: " + type);
    // Answers to other requests match no branch here; a post has its own listener, logPostAnswer.
    // When a dialog ends, finished or cancelled, full screen is restored.
    if (isProfileAnswer(event))
        onProfileAnswer(event);
    else if (type == SocialEvent::LOGGED_IN)
        onLoggedIn();
    else if (type == SocialEvent::LOGGED_OUT)
        onLoggedOut();
    else if (type == SocialEvent::LOGIN_CANCELLED || type == SocialEvent::LOGIN_FAILED)
        failConnection(event.errorMessage);
    else if (type == SocialEvent::DIALOG_FINISHED || type == SocialEvent::DIALOG_CANCELLED)
        FullScreen::restore();
}

void ServiceFacebook::onLoggedIn() {
    // The connection is not complete yet: the progress popup stays open until the profile and what
    // follows it have come.
    getUserProfile();
    rememberLogin(true);
}

void ServiceFacebook::onLoggedOut() {
    rememberLogin(false);
    endConnection(PopupNames::FACEBOOK_CONNECT_POPUP);
}

void ServiceFacebook::onProfileAnswer(const SocialEvent& answer) {
    // An answer without an id ends the connection as failed, before anything is stored or linked.
    if (answer.profiles.empty() || answer.profiles.front().id.empty())
        return failConnection("The player's profile did not come. " + answer.errorMessage);

    const auto& [id, name] = answer.profiles.front();
    // Stored before the steps below, because RemoteManager posts scores only once there is a
    // profile, and under its id.
    GlobalConfig::userProfile() = UserProfile{id, name};
    if (backend())
        backend()->linkSocialAccount(name, network()->accessToken(), create<ApiCallback>());
    requestNewPublishPermissions();
    // Loading may end later, so the callback is guarded by this object. Gifts and friends are
    // fetched only after that, which keeps the loading from running alongside the changes they
    // make to the user model.
    checkProgressOnBackend(guarded(this, &ServiceFacebook::initAfterLogin));
}

void ServiceFacebook::requestNewPublishPermissions() {
    if (!network()->isPermissionGranted(PUBLISH_PERMISSION))
        network()->requestPublishPermission(PUBLISH_PERMISSION);
}

void ServiceFacebook::checkProgressOnBackend(std::function<void()> callback) {
    SaveManager::instance().loadDataFromBackend(std::move(callback));
}

void ServiceFacebook::initAfterLogin() {
    // This runs as a callback, so the network is asked for again and not taken for granted from
    // onProfileAnswer.
    if (!network())
        return;
    _giftManager.receiveGifts();
    // Without a backend there are no friends to wait for, so the connection ends here; otherwise
    // the progress popup would stay open.
    if (backend())
        onGetFbFriendsAndLeaderboards(network()->accessToken());
    else
        onSocialApiEventFinished();
}

void ServiceFacebook::onGetFbFriendsAndLeaderboards(std::string_view accessToken) {
    const auto friends = create<ApiGetFriendsCallback>();
    // The listener is added before the request goes out, so that even an immediate answer is
    // heard. Only the friends' answer ends the connection; the leaderboards fill in on their own.
    friends->dispatcher.addListener(ApiGetFriendsCallback::EVENT_FINISHED, this,
                                    &ServiceFacebook::onSocialApiEventFinished);
    backend()->getFriends(accessToken, friends);
    RemoteManager::instance().fetchLeaderboards(accessToken);
}

void ServiceFacebook::onSocialApiEventFinished() {
    // After a silent login there is no progress popup, so success is not announced. The same test
    // makes a second call do nothing.
    if (_connectionInProgressPopup)
        endConnection(PopupNames::FB_CONNECTION_SUCCESS);
}

void ServiceFacebook::openProgressPopup() {
    // Nobody else can close it, so the one that is held must never be replaced.
    if (!_connectionInProgressPopup)
        _connectionInProgressPopup = PopupFactory::instance().openPopup(PopupNames::FB_CONNECTION_IN_PROGRESS);
}

void ServiceFacebook::endConnection(std::string_view popupName) {
    // The member is cleared along with the removal, so that the next login or logout can open a
    // progress popup again.
    if (const auto popup = std::exchange(_connectionInProgressPopup, nullptr))
        PopUpManager::removePopUp(popup);
    PopupFactory::instance().openPopup(popupName);
}

void ServiceFacebook::failConnection(std::string_view reason) {
    Debug::log(reason);
    endConnection(PopupNames::FB_CONNECTION_ERROR);
}

void ServiceFacebook::share(std::string_view levelText, int stars) {
    if (!network() || !network()->isShareDialogAvailable())
        return;
    const auto title = LanguageManager::byKey(Language::SHARE_TITLE);
    // The stars replace the first "%s" and then the level the first "%l": "%s stars in level %l"
    // with 3 and "12" becomes "3 stars in level 12".
    auto text = StringUtil::replaceFirst(LanguageManager::byKey(Language::SHARE_TXT), "%s", std::to_string(stars));
    text = StringUtil::replaceFirst(text, "%l", levelText);

    // A logged-in player with a backend posts the link directly, without a dialog; everyone else
    // gets the share dialog, which uses a different picture. The check for the dialog above
    // applies to both ways.
    if (isFBAutenticated() && backend())
        backend()->postLink(network()->accessToken(),
                            {.link = settings().pageUrl,
                             .message = LanguageManager::byKey(Language::SHARE_MESSAGE),
                             .pictureUrl = settings().imageUrl,
                             .name = title,
                             .description = text},
                            create<ApiShareCallback>());
    else
        network()->showShareDialog({.title = title,
                                    .caption = " ",
                                    .description = text,
                                    .link = settings().pageUrl,
                                    .pictureUrl = settings().shareImageUrl});
}

void ServiceFacebook::graph(std::string_view levelName) {
    postAction("complete", "level", levelName);
}

void ServiceFacebook::graphGiveLive() {
    postAction("give", "life", "Free Extra Life");
}

// Posts an Open Graph action with one object. The object type is the parameter's key, so
// graph("12") sends "complete" with a "level" titled "12". Both words must match what is defined
// for the app on the network.
void ServiceFacebook::postAction(std::string_view action, std::string_view objectType, std::string_view title) {
    if (!network())
        return;
    const auto object =
        Value::map({{"og:title", title}, {"og:image", settings().imageUrl}, {"og:url", settings().pageUrl}});
    network()->post({.graphPath = fmt::format("me/{}:{}", GlobalConfig::FB_APP_NAME, action),
                     .parameters = Value::map({{std::string(objectType), object}}),
                     .requiredPermission = std::string(PUBLISH_PERMISSION)},
                    logPostAnswer);
}

void ServiceFacebook::inviteFriends() {
    if (!network())
        return;
    network()->showRequestDialog({.message = LanguageManager::byKey(Language::FB_INVITE_MESSAGE),
                                  .title = "Invitation",
                                  .data = requestData(GlobalConfig::FB_REQ_TYPE_INVITE),
                                  .excluded = idsOfFriendsWhoPlay()},
                                 logDialogEnd);
    // Counted once per call, when the dialog has been requested, without waiting for how it ends.
    AchivmentManager::instance().checkAchivmentRequirements(AchivmentManager::SEND_INVITE, 1);
}

void ServiceFacebook::sendRequest(std::string_view friendIds, bool dontAddToSentIds) {
    if (!network())
        return;
    // With dontAddToSentIds the end of the dialog is only logged, so these friends do not count
    // towards the day's gifts.
    network()->showRequestDialog({.message = LanguageManager::byKey(Language::FB_GIFT_MESSAGE),
                                  .title = "Gift",
                                  .data = requestData(GlobalConfig::FB_REQ_TYPE_GIFT),
                                  .recipients = std::string(friendIds),
                                  .action = RequestDialog::Action::Send,
                                  .objectId = settings().giftObjectId},
                                 dontAddToSentIds ? logDialogEnd : recordRecipientsIn(&UserModel::giftsSendFbids));
    // The count rises by one per dialog, however many friends it names.
    auto& user = GlobalConfig::userModel();
    user.setSendLives(user.sendLives() + 1);
}

void ServiceFacebook::askRequest(std::string_view friendIds) {
    if (!network())
        return;
    // Unlike sendRequest, this always records the friends reached, and it changes no count of
    // lives.
    network()->showRequestDialog({.message = LanguageManager::byKey(Language::FB_ASK_MESSAGE),
                                  .title = "AskFor",
                                  .data = requestData(GlobalConfig::FB_REQ_TYPE_ASKFOR),
                                  .recipients = std::string(friendIds),
                                  .frictionless = true,
                                  .action = RequestDialog::Action::AskFor,
                                  .objectId = settings().giftObjectId},
                                 recordRecipientsIn(&UserModel::asksSendFbids));
}

double ServiceFacebook::RFC3339toDate(std::string_view text) {
    if (const auto time = InternetTime::parse(text))
        return *time;
    // GiftManager catches exactly this type to skip a request with an unreadable time; another
    // type would escape its loop over the inbox.
    throw std::invalid_argument("Invalid Format: cannot parse RFC3339 String.");
}

} // namespace zun
