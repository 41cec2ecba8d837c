/*
 * Builds the map view and takes the player from a chosen level to its scene. A press on the map or
 * the scene data sets the level index, which the start popup is opened with. That popup's exit
 * either enters the level or leads to the booster purchase, and a completed purchase opens the
 * start popup again. The level index and the booster id are kept in members, because the popups
 * answer later through listeners.
 */
#include "zun/controller/map/MapController.h"

#include "platform/services/Device.h"
#include "sdkController/ChartBoostManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/command/SceneFlow.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GameFonts.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/payments/PaymentsController.h"
#include "zun/view/map/MapView.h"
#include "zun/view/popup/StartGamePopup.h"

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

// An id that matches neither constant is shown as "Balloon".
std::string_view boosterName(std::string_view boosterId) {
    if (boosterId == GlobalConfig::BOOSTER_0)
        return "Clown";
    return boosterId == GlobalConfig::BOOSTER_1 ? "+5 moves" : "Balloon";
}

} // namespace

// The view exists from construction, so currentView() is not null even before init().
MapController::MapController() : _currentView(create<MapView>()) {}

void MapController::registerFont() {
    GameFonts::registerBuiltIn();
}

void MapController::init(const Value& data) {
    if (!Device::instance().isAndroid())
        registerFont();
    _currentView->createView();
    _currentView->addListener(MapView::START_MINIGAME, this, &MapController::onStartMinigameHandler);
    // The view is filled from the shared map data after createView() and before a popup can open
    // over it.
    _currentView->prepareMap(GlobalConfig::mapData());

    if (data["firstInit"].toBool())
        greetOnFirstEntry();
    // Levels are numbered from 1 here and indexed from 0 inside: 5 selects index 4. A number
    // without a level opens no popup.
    if (const int levelNum = data["showStartGamePopup"].toInt(); MapData::hasLevel(levelNum - 1)) {
        chooseLevel(levelNum);
        openStartPopup();
    }
    // Checked apart from the start popup, so one entry to the map can open both.
    if (data["rateUs"].toBool() && GlobalConfig::userModel().rateUsStatus())
        PopupFactory::instance().openPopup(PopupNames::RATE_US_POPUP);

    SceneFlow::hidePreloader();
    ChartBoostManager::instance().showInterstitial(ChartBoostManager::PLACEMENT_MAP);
}

std::shared_ptr<BaseView> MapController::currentView() const {
    return _currentView;
}

void MapController::clean() {
    _currentView->removeFromParent(true);
    _currentView->clean();
}

// Runs on the way in from the title, which sends firstInit. The HUD is set up before a popup is
// opened.
void MapController::greetOnFirstEntry() {
    GameEventDispatcher::instance().execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
                                            Value::map({{"initHud", true}, {"sceneName", SceneNames::MAP_SCENE}}));
    // The first use connects to the store. On Android the title screen has done that.
    if (!Device::instance().isAndroid())
        PaymentsController::instance();

    // A connected player is invited to send gifts, any other to connect.
    const bool connected = GlobalConfig::userModel().fbAuthenticated;
    PopupFactory::instance().openPopup(connected ? PopupNames::SEND_GIFT_POPUP : PopupNames::FACEBOOK_CONNECT_POPUP);
}

// Keeps the member and GlobalConfig on the same index. The start popup and the level both rely on
// it, so a level must be chosen before openStartPopup() is called.
void MapController::chooseLevel(int levelNum) {
    _currentLevelID = levelNum - 1;
    GlobalConfig::setCurrentLevel(_currentLevelID);
}

void MapController::openStartPopup() {
    PopupFactory::instance()
        .openPopup(PopupNames::START_GAME_POPUP, Value::map({{"levelID", _currentLevelID}}))
        ->addListener(BasePopup::POPUP_HIDDEN, this, &MapController::onPopupHiddenHandler);
}

void MapController::enterLevel() {
    // The change cleans this controller at once. The level comes on a later frame, and then hides the preloader.
    auto& bus = GameEventDispatcher::instance();
    // The level waits for its own asset set and for the extra one. Its levelNum is the index from
    // 0, not the number from 1 that the map's own data uses, and MinigameController::init() stores
    // it unchanged as the current level.
    bus.executeChangeSceneCommand(SceneNames::MINIGAME_SCENE, Value::list({SceneNames::MINIGAME_SCENE_SD}),
                                  Value::map({{"levelNum", _currentLevelID}}));
    bus.execute(CommandNames::CUSTOMIZE_HUD_COMMAND, Value::map({{"sceneName", SceneNames::MINIGAME_SCENE}}));
    SceneFlow::showPreloader();
}

void MapController::offerBooster(std::string_view boosterId) {
    // Stored as a string of its own, since the view passed in need not outlast this call, while
    // the popup is answered later.
    _boosterId = boosterId;
    PopupFactory::instance()
        .openPopup(PopupNames::BUY_POWER_UP_POPUP,
                   Value::map({{"name", boosterName(boosterId)}, {"value", GlobalConfig::MAX_BOOSTER_AMOUNT}}))
        ->addListener(BasePopup::POPUP_HIDDEN, this, &MapController::onBuyPowerUpPopupHiddenHandler);
}

// The number counts from 1. It is logged as it came, while chooseLevel() turns it into an index.
void MapController::onStartMinigameHandler(const Value& levelNum) {
    chooseLevel(levelNum.toInt());
    FlurryManager::instance().logEventWithParams(FlurryManager::LEVEL_START, FlurryManager::LEVEL_NO,
                                                 levelNum.toText());
    openStartPopup();
}

// Any exit other than these two just leaves the player on the map.
void MapController::onPopupHiddenHandler(const Value& outcome) {
    const std::string exit = BasePopup::exitOf(outcome);
    if (exit == BasePopup::OK)
        enterLevel();
    else if (exit == StartGamePopup::BUY_BOOSTER)
        offerBooster(outcome["resultData"]["boosterId"].textOr());
}

void MapController::onBuyPowerUpPopupHiddenHandler(const Value& outcome) {
    // Emptied on every outcome, so a refused purchase leaves no booster id behind.
    const std::string boosterId = std::exchange(_boosterId, {});
    if (BasePopup::exitOf(outcome) != BasePopup::OK)
        return;
    // Sets the amount to the maximum and does not add to it: whatever was left before, the player
    // now has MAX_BOOSTER_AMOUNT.
    GlobalConfig::userModel().setBoosterAmountById(boosterId, GlobalConfig::MAX_BOOSTER_AMOUNT);
    // SAVE goes out after the amount was changed, so that the purchase is part of what is saved.
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
    // The start popup closed when the purchase began, so it is opened anew for the same level.
    // After a refusal it stays closed.
    openStartPopup();
}

} // namespace zun
