/*
 * Builds the HUD from its layout, lays buttons over the layout's groups and switches between the
 * map face and the level face. createView() finds the groups, makes the fan and the controls, and
 * finally calls customizeHud() to choose the face. Button presses go to the small functions at the
 * top, which open popups or change the sound, except for the quit button, which dispatches an
 * event for the owner to handle. The gear and the fan buttons meet in the SettingsFan, which holds
 * the folded state.
 */
#include "zun/view/hud/TopHudView.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"
#include "platform/services/Device.h"
#include "platform/ui/ToggleButton.h"
#include "sdkController/ChartBoostManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/JugglerManager.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/base/Controls.h"
#include "zun/view/hud/SettingsFan.h"

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

// These sizes are the touch areas, used instead of the measured bounds of the groups.
constexpr Point COUNTER_SIZE{250, 102};
constexpr Point MORE_GAMES_SIZE{250, 88};
constexpr Point GEAR_SIZE{140, 140};
constexpr Point FAN_BUTTON_SIZE{88, 88};
constexpr double VEIL_ALPHA = 0.7;

// The press is logged first, then the popup is opened.
void openFromCounter(std::string_view popupName, std::string_view analyticsValue) {
    FlurryManager::instance().logEventWithParams(FlurryManager::MAP_SCREEN, FlurryManager::MAP_SCREEN, analyticsValue);
    PopupFactory::instance().openPopup(popupName);
}

// At the maximum energy or above it the player gets the popup for full lives. The logged value is
// the same in both cases.
void openLives() {
    const bool full = GlobalConfig::userModel().energy() >= GlobalConfig::MAX_ENERGY;
    openFromCounter(full ? PopupNames::ASK_FOR_LIVES_FULL_POPUP : PopupNames::ASK_FOR_LIVES_POPUP,
                    FlurryManager::MAP_SCREEN_ADD_LIFE);
}

void openCoinShop() {
    openFromCounter(PopupNames::BUY_COINS_POPUP, FlurryManager::MAP_SCREEN_ADD_COINS);
}

void openInbox() {
    openFromCounter(PopupNames::MESSAGES_POPUP, FlurryManager::MAP_SCREEN_MESSAGES);
}

void openMoreGames() {
    if (LocalNotificationManager::instance().isOnline())
        ChartBoostManager::instance().showMoreGames();
    else
        PopupFactory::instance().openPopup(PopupNames::NETWORK_ERROR_POPUP);
}

void openHelp() {
    PopupFactory::instance().openPopup(PopupNames::HOW_TO_PLAY_POPUP, Value::map({{"tutorialStep", 1}}));
}

// Android devices for which isKindla() is false get the first popup; iOS and the Kindla devices
// get the other.
void openSettings() {
    const bool googlePlay = Device::instance().isAndroid() && !GlobalConfig::isKindla();
    PopupFactory::instance().openPopup(googlePlay ? PopupNames::GAME_SETTINGS_POPUP
                                                  : PopupNames::GAME_SETTINGS_POPUP_REST);
}

// Changes the running sound and also the user model, so that the two agree. setSoundMuted() does
// the same for the effects.
void setMusicMuted(bool muted) {
    GameSounds::muteMusic(muted);
    GlobalConfig::userModel().setMusicMuteStatus(muted);
}

void setSoundMuted(bool muted) {
    GameSounds::muteEffects(muted);
    GlobalConfig::userModel().setSoundMuteStatus(muted);
}

// Keeps the layout's own field, with its box and place, and changes just its font. This differs
// from Controls::replaceText(), which disposes the field.
TextFieldPtr prepareLabel(const Sprite& group, std::string_view name, std::string_view fontName) {
    auto label = group.child<TextField>(name);
    label->setFontName(fontName);
    label->setTouchable(false);
    return label;
}

ImagePtr createSkin(std::string_view textureName) {
    auto skin = create<Image>(GlobalAssetManager::instance().getTexture(textureName, SceneNames::COMMON));
    skin->setName(textureName);
    return skin;
}

} // namespace

TopHudView::TopHudView() {
    // The fan slides on the ui clock, which gets its time from the root clock through this.
    rootClock().add(JugglerManager::instance().ui());
}

void TopHudView::createView(std::string_view sceneName) {
    const auto layout = LayoutTool::build(SceneNames::TOP_HUD, SceneNames::TOP_HUD);
    addChild(layout);
    const auto hud = layout->child<Sprite>("hud");
    hud->setPosition(0, 0);
    // The size is set before the fan is made, because the fan's folded position is the hud's
    // bottom right corner.
    hud->setSize(_stageWidth, _stageHeight);
    _topHud = hud->child<Sprite>("topHud");
    _bottomHud = hud->child<Sprite>("bottomHud");
    _moreGames = hud->child<Sprite>("moreGames");
    // Stays hidden until customizeHud() is called for the map.
    _moreGames->setVisible(false);

    _fan = create<SettingsFan>(*_bottomHud, addVeil(*hud), Point{hud->width(), hud->height()});
    addTopBarButtons();
    addFanButtons();
    addLabels();
    // Needs the coin label that addLabels() has just found; before that it would do nothing.
    updateHardCurrencyHud();
    customizeHud(sceneName);
}

void TopHudView::clean() {
    releaseLater(_fan);
    BaseView::clean();
}

// The map shows the top bar and the more-games button and has settings as the fan's last button. A
// level hides both and has the quit button. Any other scene folds the fan and leaves the face as
// it was. Before createView() there is no fan, and the call does nothing.
void TopHudView::customizeHud(std::string_view sceneName) {
    if (!_fan)
        return;
    // Folds at once, without a slide. The last button chosen below therefore appears at the next
    // unfolding, not now.
    _fan->fold(false);

    const bool onMap = sceneName == SceneNames::MAP_SCENE;
    if (!onMap && sceneName != SceneNames::MINIGAME_SCENE)
        return;
    _topHud->setVisible(onMap);
    _moreGames->setVisible(onMap);
    _fan->setLastButton(onMap ? SettingsFan::LastButton::Settings : SettingsFan::LastButton::Quit);
}

// May be called before createView(), when there is no label to write to.
void TopHudView::updateHardCurrencyHud() {
    if (_coinsLabel)
        _coinsLabel->setText(std::to_string(GlobalConfig::userModel().coins()));
}

bool TopHudView::settingsButtonVisibleState() const {
    return _fan && _fan->unfolded();
}

void TopHudView::resetSettingsButtonView(bool animate) {
    if (_fan)
        _fan->fold(animate);
}

// The veil covers what the hud holds so far, the top bar and the more-games button included.
DisplayObjectPtr TopHudView::addVeil(Sprite& hud) {
    auto veil = create<Quad>(_stageWidth, _stageHeight, BLACK);
    veil->setName("veil");
    veil->setAlpha(VEIL_ALPHA);
    hud.addChild(veil);
    // The bottom HUD is already a child; adding it again brings it in front of the veil, so the
    // gear and its fan are not darkened.
    hud.addChild(_bottomHud);
    return veil;
}

void TopHudView::addTopBarButtons() {
    addButton(*_topHud->child<Sprite>("heardButton"), COUNTER_SIZE, openLives);
    addButton(*_topHud->child<Sprite>("coinButton"), COUNTER_SIZE, openCoinShop);
    addButton(*_topHud->child<Sprite>("inboxButton"), COUNTER_SIZE, openInbox);
    addButton(*_moreGames, MORE_GAMES_SIZE, openMoreGames);
}

void TopHudView::addFanButtons() {
    // The toggles start from what GameSounds reports, not from the user model. Unlike the three
    // buttons below, they leave the fan open when pressed, so both can be changed in one visit.
    addMuteToggle("musicButton", "musicOn", "music", GameSounds::music().muted(), setMusicMuted);
    addMuteToggle("soundButton", "volumeOn", "volume", GameSounds::effects(SceneNames::COMMON).muted(), setSoundMuted);
    addFanButton("helpButton", openHelp);
    addFanButton("exitButton", openSettings);
    addFanButton("gameExitButton", [this] { dispatch(SHOW_GAMEPLAY_SETTINGS_POPUP); });

    // The others come out from behind the gear.
    const auto gear = _bottomHud->child<Sprite>("settingsButton");
    // Adding the gear again moves it to the front of its siblings.
    _bottomHud->addChild(gear);
    addButton(*gear, GEAR_SIZE, [this] { onGearHandler(); });
}

void TopHudView::addLabels() {
    const auto lives = _topHud->child<Sprite>("heardButton");
    _heartsNumberText = prepareLabel(*lives, "label", FontNames::POPUP_TEXT_FONT);
    _refillLabel = prepareLabel(*lives->child<Sprite>("rtContainer"), "refilLabel", FontNames::BLUE_TEXT_FONT);
    _coinsLabel = prepareLabel(*_topHud->child<Sprite>("coinButton"), "label", FontNames::POPUP_TEXT_FONT);
    _messageLabel = prepareLabel(*_topHud->child<Sprite>("inboxButton"), "label", FontNames::POPUP_TEXT_FONT);
    prepareLabel(*_moreGames, "label", FontNames::GREEN_BUTTON_FONT);
}

// The group holds the button, so the pointer is not kept. The action is registered with this view
// as its owner.
void TopHudView::addButton(Sprite& group, Point size, std::function<void()> action) {
    Controls::layButtonOver(group, size.x, size.y)->addListener(Button::TRIGGERED, this, std::move(action));
}

void TopHudView::addFanButton(std::string_view name, std::function<void()> action) {
    addButton(*_bottomHud->child<Sprite>(name), FAN_BUTTON_SIZE, [this, action = std::move(action)] {
        // The action comes first, so a popup is requested, or the quit event dispatched, before
        // the fan starts to fold.
        action();
        resetSettingsButtonView(true);
    });
}

void TopHudView::addMuteToggle(std::string_view name, std::string_view onSkin, std::string_view mutedSkin, bool muted,
                               void (*setMuted)(bool)) {
    const auto container = _bottomHud->child<Sprite>(name);
    // The toggle brings its own two pictures, so those drawn in the layout are disposed.
    container->removeChildren(true);
    const auto toggle = container->add<ToggleButton>();
    toggle->setName("button");
    toggle->setSkin(createSkin(onSkin));
    toggle->setSelectedSkin(createSkin(mutedSkin));
    toggle->setSelected(muted);
    // Added after setSelected(), so that setting the first state cannot run setMuted. The toggle
    // is captured by reference, which holds because the listener belongs to that same toggle.
    toggle->addListener(Event::CHANGE, this, [&button = *toggle, setMuted] { setMuted(button.selected()); });
}

// unfolded() changes at the start of a slide, so a press during one already asks for the opposite
// direction.
void TopHudView::onGearHandler() {
    if (_fan->unfolded())
        _fan->fold(true);
    else
        _fan->unfold();
}

} // namespace zun
