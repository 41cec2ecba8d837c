/*
 * Sets up the start screen: a start button, and a sign-in button whose look depends on the
 * platform. createView() builds the layout, listens for a successful sign-in and then prepares
 * both buttons. The sign-in button is hidden if the player already counts as signed in, or as soon
 * as the manager reports success. Pressing start dispatches START_GAME and leaves the rest to the
 * listener.
 */
#include "zun/view/initScene/StartSceneView.h"

#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/base/Controls.h"

using namespace platform;
using sdkController::FlurryManager;

namespace zun {

namespace {

// Both distances are measured up from the bottom of the screen to the group's y. On a height of
// 1000 the start button is at 676 and the sign-in button at 790.
constexpr double START_BUTTON_ABOVE_BOTTOM = 324;
constexpr double GAME_CENTER_BUTTON_ABOVE_BOTTOM = 210;
constexpr double GOOGLE_PLAY_PICTURE_X = 150;

ImagePtr createPicture(std::string_view textureName) {
    const auto picture = create<Image>(GlobalAssetManager::instance().getTexture(textureName));
    picture->setName(textureName);
    return picture;
}

} // namespace

void StartSceneView::createView() {
    _layout = LayoutTool::build(SceneNames::INIT_SCENE, SceneNames::INIT_SCENE);
    addChild(_layout);
    _layout->child("container")->setPosition(0, 0);
    // Registered before the sign-in button is set up, because that step may itself start a sign-in
    // whose success has to hide the button.
    GameCenterManager::instance().addListener(GameCenterManager::SIGN_IN_SUCCEEDED, this,
                                              &StartSceneView::hideGameCenterButton);
    setUpStartButton();
    setUpGameCenterButton();
    layoutToScreenRatio();
}

// Needs the layout, so it must not be called before createView().
void StartSceneView::layoutToScreenRatio() {
    _layout->child("container")->setSize(_stageWidth, _stageHeight);
    BaseView::layoutToScreenRatio();
}

void StartSceneView::clean() {
    BaseView::clean();
    // The manager is shared and is not a child of this view, so BaseView::clean() does not reach
    // this listener. Without the removal it would stay registered for later sign-ins.
    GameCenterManager::instance().removeListeners(this);
}

void StartSceneView::setUpStartButton() {
    const auto group = _layout->child<Sprite>("startButton");
    group->setY(_stageHeight - START_BUTTON_ABOVE_BOTTOM);
    _startButton = Controls::layButtonOver(*group);
    _startButton->addListener(Button::TRIGGERED, this, &StartSceneView::onStartPressed);
}

void StartSceneView::setUpGameCenterButton() {
    _gameCenterGroup = _layout->child<Sprite>("gameCenterButton");
    _gameCenterGroup->setY(_stageHeight - GAME_CENTER_BUTTON_ABOVE_BOTTOM);
    // Returning here also skips the automatic sign-in, and the group gets no button.
    if (GameCenterManager::instance().countsAsSignedIn()) {
        hideGameCenterButton();
        return;
    }

    // The button keeps the size of the group as it was drawn, whatever the platform puts into it.
    const double width = _gameCenterGroup->width();
    const double height = _gameCenterGroup->height();
    if (Device::instance().isIos())
        setSignInLabel("gameCenter_label");
    else if (Device::instance().isAndroid() && GlobalConfig::isKindla())
        setSignInLabel("gameCircle_label");
    else if (Device::instance().isAndroid())
        setUpGooglePlayButton();
    // Laid on last, since setUpGooglePlayButton() removes every child of the group and would take
    // the button with it. On a platform that matches none of the cases, the group keeps its drawn
    // label.
    Controls::layButtonOver(*_gameCenterGroup, width, height)
        ->addListener(Button::TRIGGERED, this, &StartSceneView::onGameCenterPressed);
}

// The icon's lowest child is the label. The new picture takes the same index, so anything else in
// the icon stays in front of it. The icon must have at least one child.
void StartSceneView::setSignInLabel(std::string_view textureName) {
    const auto icon = _gameCenterGroup->child<Sprite>("icon");
    icon->removeChild(icon->childAt(0).get(), /*dispose=*/true);
    icon->addChildAt(createPicture(textureName), 0);
}

void StartSceneView::setUpGooglePlayButton() {
    // The game tries to sign the player in by itself, once per installation.
    if (auto& user = GlobalConfig::userModel(); !user.firstLogin()) {
        // Despite its name, the flag is true once the automatic attempt has been made. It is set
        // before the attempt, so a failed sign-in is not repeated by itself; the player can still
        // press the button.
        user.setFirstLogin(true);
        GameCenterManager::instance().initGameCenter();
    }
    const auto picture = createPicture("Controller Title Screen");
    picture->setX(GOOGLE_PLAY_PICTURE_X);
    _gameCenterGroup->removeChildren(/*dispose=*/true);
    _gameCenterGroup->addChild(picture);
}

void StartSceneView::onStartPressed() {
    // A second press must not start the game twice, so the button goes deaf before the event is
    // dispatched.
    _startButton->removeListeners(this);
    FlurryManager::instance().logEventWithParams(FlurryManager::HOME, FlurryManager::HOME_PLAY);
    dispatch(START_GAME);
}

// Without a network, Android shows the error popup and other platforms do nothing; neither case is
// logged. With one, an authenticated player sees the achievements and anyone else starts a
// sign-in, and both are logged as the same event.
void StartSceneView::onGameCenterPressed() {
    if (!LocalNotificationManager::instance().isOnline()) {
        if (Device::instance().isAndroid())
            PopupFactory::instance().openPopup(PopupNames::NETWORK_ERROR_POPUP);
        return;
    }
    if (auto& gameCenter = GameCenterManager::instance(); gameCenter.checkAuthentication())
        gameCenter.showAchivments();
    else
        gameCenter.initGameCenter();
    FlurryManager::instance().logEventWithParams(FlurryManager::HOME, FlurryManager::HOME_SIGN_IN);
}

// Hides the whole group, and with it the button on top. Runs from the setup or from the manager's
// event, in both cases after _gameCenterGroup is set.
void StartSceneView::hideGameCenterButton() {
    _gameCenterGroup->setVisible(false);
}

} // namespace zun
