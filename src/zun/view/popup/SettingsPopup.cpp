/*
 * Builds the controls common to the settings popups and keeps the game centre part up to date. The
 * constructor registers the buttons, and onCreated then subscribes to sign-in and sign-out and
 * does a first refresh. Each refresh passes the current state to showGameCenterState, where the
 * derived popup decides what to show. The notification switch keeps its state in the visibility of
 * its tick.
 */
#include "zun/view/popup/SettingsPopup.h"

#include "platform/display/Image.h"
#include "platform/services/Device.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/LanguageManager.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view LEADERBOARD_BUTTON = "leaderboardButton";
constexpr std::string_view ACHIEVEMENTS_BUTTON = "achivmentButton";
constexpr std::string_view TICK = "notificationButton/tick";

constexpr Point VIEW_BUTTON_SIZE{200, 80};
constexpr Point SIGN_IN_BUTTON_SIZE{460, 90};
constexpr Point OPTION_BUTTON_SIZE{310, 80};

void toggleSignIn() {
    // Read at the tap and not when the button is made, so one button serves both directions.
    if (auto& gameCenter = GameCenterManager::instance(); gameCenter.checkAuthentication())
        gameCenter.signOut();
    else
        gameCenter.initGameCenter();
}

} // namespace

SettingsPopup::SettingsPopup(std::string_view layoutName, std::string_view viewButtonsPath) {
    createPopup(layoutName);
    // Must be set before registerViewButtons, which looks up its buttons through this pointer. It
    // does not own the group, which belongs to the popup's layout.
    _viewButtons = viewButtonsPath.empty() ? &content() : &group(viewButtonsPath);
    registerCloseButton();
    registerFbButton("Login to Facebook");
    registerViewButtons();
    addGreenButton(group("supportButton"), OPTION_BUTTON_SIZE, &SettingsPopup::onSupportHandler,
                   LanguageManager::byKey(Language::BUTTON_SUPPORT));
    registerNotificationButton();
    textField("version").setText(fmt::format("version: {}", GlobalConfig::GAME_VERSION));
    registerHeadPopupText();
}

// The first refresh waits for this call because showGameCenterState is pure virtual: during the
// base constructor the derived part does not exist yet. Both events lead to the same refresh,
// which reads the state anew instead of relying on which event came.
void SettingsPopup::onCreated() {
    BasePopup::onCreated();
    for (const auto change : {GameCenterManager::SIGN_IN_SUCCEEDED, GameCenterManager::SIGNED_OUT})
        GameCenterManager::instance().addListener(change, this, &SettingsPopup::refreshGameCenterControls);
    refreshGameCenterControls();
}

void SettingsPopup::registerViewButtons() {
    addGreenButton(
        *_viewButtons->child<Sprite>(LEADERBOARD_BUTTON), VIEW_BUTTON_SIZE,
        [] { GameCenterManager::instance().showLeaderboard(); }, "Leaderboard");
    addGreenButton(
        *_viewButtons->child<Sprite>(ACHIEVEMENTS_BUTTON), VIEW_BUTTON_SIZE,
        [] { GameCenterManager::instance().showAchivments(); }, "Achievements");
}

void SettingsPopup::registerNotificationButton() {
    setBodyText("notificationButton/label");
    // The tick starts from the stored setting; onNotificationHandler later flips it and stores the
    // result.
    group(TICK).setVisible(GlobalConfig::userModel().notificationStatus());
    addButton(group("notificationButton"), OPTION_BUTTON_SIZE, &SettingsPopup::onNotificationHandler);
}

void SettingsPopup::registerSignInButton(Sprite& holder) {
    addButton(holder, SIGN_IN_BUTTON_SIZE, toggleSignIn);
}

void SettingsPopup::showViewButtons(bool visible) {
    for (const auto name : {LEADERBOARD_BUTTON, ACHIEVEMENTS_BUTTON})
        _viewButtons->child(name)->setVisible(visible);
}

void SettingsPopup::addPictureBelow(Sprite& holder, std::string_view textureName) {
    const auto picture = create<Image>(GlobalAssetManager::instance().getTexture(textureName));
    picture->setName(textureName);
    // Children are drawn in order, so index 0 puts the picture beneath those already there.
    holder.addChildAt(picture, 0);
}

void SettingsPopup::refreshGameCenterControls() {
    showGameCenterState(GameCenterManager::instance().countsAsSignedIn());
}

// With a network the popup stays open behind the support page; without one it closes.
void SettingsPopup::onSupportHandler() {
    if (requireNetwork())
        Device::instance().openUrl(BuildSettings::instance().supportPageUrl);
    else
        closeWith(CLOSE);
}

void SettingsPopup::onNotificationHandler() {
    Sprite& tick = group(TICK);
    // A visible tick becomes hidden and false is stored, and the other way round, so picture and
    // setting stay equal.
    tick.setVisible(!tick.visible());
    GlobalConfig::userModel().setNotificationStatus(tick.visible());
}

} // namespace zun
