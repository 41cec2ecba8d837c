/*
 * Gives popups their life cycle and the helpers that fill in their layout. createPopup builds the
 * container that show slides in and hide slides out, so it must run before either. hide ends in
 * clean, which announces POPUP_HIDDEN with the outcome, while closePopup and closeWith go through
 * PopUpManager. The flags _leaving and _cleaned keep a second hide or clean from doing anything.
 * The register functions find parts of the layout by path, set their texts and fonts, and connect
 * buttons to the handlers.
 */
#include "zun/view/base/BasePopup.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/PopUpManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/config/ScreenSize.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/ZUNTheme.h"
#include "zun/view/base/Controls.h"

using namespace platform;

namespace zun {
namespace {

constexpr Point STANDARD_BUTTON_SIZE{250, 96};
constexpr Point FB_BUTTON_SIZE{380, 96};

// Walks the path one name at a time: "inviteFriendsButton/label" finds the sprite
// inviteFriendsButton and then looks for label inside it. Only the last part has to be a T; those
// before it must be sprites.
template <class T>
T& partOf(const Sprite& root, std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos)
        return *root.child<T>(path);
    return partOf<T>(*root.child<Sprite>(path.substr(0, slash)), path.substr(slash + 1));
}

} // namespace

BasePopup::BasePopup() {
    // The dispatcher is shared and outlives the popup, so clean takes this listener off again.
    GameEventDispatcher::instance().addListener(ScreenSize::LAYOUT_TO_SCREEN_RATIO, this,
                                                &BaseView::layoutToScreenRatio);
}

void BasePopup::show() {
    rootClock()
        .tween(_viewContainer, SLIDE_SECONDS)
        .moveTo(0, 0)
        .ease(Easing::InOut)
        .onComplete(this, &BasePopup::onSlidIn);
}

void BasePopup::onSlidIn() {
    dispatch(POPUP_SHOWN);
    shown();
}

void BasePopup::hide() {
    // Reads and sets the flag in one step, so a second call starts no second slide.
    if (std::exchange(_leaving, true))
        return;
    // Keeps the buttons from acting while the popup slides away.
    setTouchable(false);
    rootClock()
        .tween(_viewContainer, SLIDE_SECONDS)
        .moveTo(0, _stageHeight)
        .ease(Easing::InBack)
        .onComplete(this, &BasePopup::clean);
}

// Leaves _leaving alone, because hide returns at once when that flag is already set.
void BasePopup::closePopup() {
    setTouchable(false);
    PopUpManager::removePopUp(shared(this));
}

void BasePopup::closeWith(std::string_view exitCode) {
    if (_leaving)
        return;
    // Must be stored before closing, since clean sends it out as part of the outcome.
    _exitBy = exitCode;
    closePopup();
}

Value BasePopup::outcome() const {
    return Value::map({{"exit", _exitBy}, {"resultData", _resultData}});
}

// Ends the popup for good, either after the slide or when called directly. It sets _leaving as
// well, so that a later hide does not move a container that has been cleaned up.
void BasePopup::clean() {
    if (std::exchange(_cleaned, true))
        return;
    _leaving = true;
    GameEventDispatcher::instance().removeListeners(this);
    // Sent before the base class cleans up and the popup leaves its parent, so listeners still
    // find it in place.
    dispatch(POPUP_HIDDEN, outcome());
    BaseView::clean();
    removeFromParent(true);
}

void BasePopup::createPopup(std::string_view layoutName) {
    setName(layoutName);
    _viewContainer = LayoutTool::build(layoutName, SceneNames::COMMON);
    // Starts just above the screen: on a stage 1000 high it waits at -1000, show brings it to 0,
    // and hide sends it on to 1000.
    _viewContainer->setY(-_stageHeight);
    addChild(_viewContainer);
}

Sprite& BasePopup::group(std::string_view path) const {
    return partOf<Sprite>(content(), path);
}

TextField& BasePopup::textField(std::string_view path) const {
    return partOf<TextField>(content(), path);
}

void BasePopup::registerPlayButton() {
    addGreenButton(group("okButton"), STANDARD_BUTTON_SIZE, &BasePopup::onPlayButtonHandler,
                   LanguageManager::byKey(Language::BUTTON_PLAY));
}

// Uses the same okButton group as registerPlayButton, so a popup should register only one of the
// two.
void BasePopup::registerOkButton() {
    addGreenButton(group("okButton"), STANDARD_BUTTON_SIZE, &BasePopup::onOkButtonHandler,
                   LanguageManager::byKey(Language::BUTTON_OK));
}

void BasePopup::registerShareButton() {
    addGreenButton(group("shareButton"), STANDARD_BUTTON_SIZE, &BasePopup::onShareButtonHandler,
                   LanguageManager::byKey(Language::BUTTON_SHARE));
}

void BasePopup::registerCloseButton() {
    Sprite& holder = group("closeButton");
    // The themed button brings its own skin, so what the layout drew in the holder is cleared
    // first.
    holder.removeChildren(true);
    holder.add<Button>(ZUNTheme::CLOSE_BUTTON)->addListener(Button::TRIGGERED, this, &BasePopup::onCloseButtonHandler);
}

void BasePopup::registerInviteFriendsButton() {
    TextField& label = textField("inviteFriendsButton/label");
    label.setText(LanguageManager::byKey(Language::BUTTON_INVITE_FRIENDS));
    label.setFontName(FontNames::BLUE_BUTTON_FONT);
    // The label must not catch the touches meant for the button.
    label.setTouchable(false);
    Controls::layButtonOver(group("inviteFriendsButton"))
        ->addListener(Button::TRIGGERED, this, &BasePopup::onInviteFriendsHandler);
}

void BasePopup::registerFbButton(std::string_view label, const Sprite* parent) {
    Sprite& holder = *(parent ? parent : &content())->child<Sprite>("fbButton");
    std::string text(label);
    // The logout text wins over any label passed in; the translated text is used only when the
    // label is empty.
    if (GlobalConfig::userModel().fbAuthenticated)
        text = "Facebook logout";
    else if (text.empty())
        text = LanguageManager::byKey(Language::BUTTON_FACEBOOK_CONNECTION);
    addButton(holder, FB_BUTTON_SIZE, &BasePopup::onFbButtonHandler);
    registerBlueButtonText(*holder.child<TextField>("label"), text);
}

ButtonPtr BasePopup::addButton(Sprite& group, Point size, std::function<void()> handler) {
    auto button = Controls::layButtonOver(group, size.x, size.y);
    button->addListener(Button::TRIGGERED, this, std::move(handler));
    return button;
}

// Without a text, the field's own words are passed on, so that only the font is set anew.
TextField& BasePopup::registerHeadPopupText(std::optional<std::string_view> text) {
    TextField& field = textField("headText");
    return registerHeadPopupText(field, text.value_or(field.text()));
}

TextField& BasePopup::registerHeadPopupText(TextField& field, std::string_view text) {
    return registerText(field, text, FontNames::RED_HEAD_FONT);
}

TextField& BasePopup::registerPopupRedText(TextField& field, std::string_view text) {
    return registerText(field, text, FontNames::POPUP_TEXT_FONT);
}

// Callers should go on with the returned field, which need not be the one they passed in.
TextField& BasePopup::registerText(TextField& field, std::string_view text, std::string_view fontName) {
    return *Controls::replaceText(field, fontName, text, content());
}

TextField& BasePopup::registerGreenButtonText(TextField& field, std::string_view text) {
    return registerButtonText(FontNames::GREEN_BUTTON_FONT, field, text);
}

TextField& BasePopup::registerBlueButtonText(TextField& field, std::string_view text) {
    return registerButtonText(FontNames::BLUE_BUTTON_FONT, field, text);
}

// A button's label lies inside the button's group, so the field's own parent is passed here and
// not the popup's content.
TextField& BasePopup::registerButtonText(std::string_view fontName, TextField& field, std::string_view text) {
    return *Controls::replaceText(field, fontName, text, *field.parent());
}

// Changes the field in place, unlike the register functions. Without a text, the words from the
// layout stay.
TextField& BasePopup::setBodyText(std::string_view path, std::optional<std::string_view> text) {
    TextField& field = textField(path);
    field.setFontName(FontNames::POPUP_TEXT_FONT);
    if (text)
        field.setText(*text);
    return field;
}

// The popup closes in either case; offline, the network error popup is opened first.
void BasePopup::onFbButtonHandler() {
    if (requireNetwork()) {
        if (GlobalConfig::userModel().fbAuthenticated)
            socialNetwork().logout();
        else
            socialNetwork().login();
    }
    closePopup();
}

// Online the popup stays open behind the invitation; it closes only when there is no network.
void BasePopup::onInviteFriendsHandler() {
    if (requireNetwork())
        socialNetwork().inviteFriends();
    else
        closePopup();
}

// Nothing the share returns is looked at: the popup closes with OK in any case.
void BasePopup::shareAndClose(std::string_view levelText, int stars) {
    socialNetwork().share(levelText, stars);
    closeWith(OK);
}

// More than a query: when offline it also opens the error popup, so call it once for each action.
bool BasePopup::requireNetwork() {
    if (LocalNotificationManager::instance().isOnline())
        return true;
    PopupFactory::instance().openPopup(PopupNames::NETWORK_ERROR_POPUP);
    return false;
}

} // namespace zun
