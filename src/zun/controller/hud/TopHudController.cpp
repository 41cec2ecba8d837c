/*
 * Copies the player's lives, inbox size and refill time into the HUD view, and runs the dialogue
 * for quitting a level. init() fills the view once and then subscribes to the bus, whose notices
 * call the same show and hide methods. The quit dialogue starts from the view's own event and
 * passes through two popups, each answered in a POPUP_HIDDEN listener, to END_GAME_COMMAND.
 * clean() ends the subscriptions and takes the view down.
 */
#include "zun/controller/hud/TopHudController.h"

#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/view/base/BasePopup.h"
#include "zun/view/hud/TopHudView.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

TopHudController::TopHudController() : _currentView(create<TopHudView>()) {}

// The back button manager knows this controller from its creation on, before init() has built the
// view's content.
void TopHudController::onCreated() {
    BackButtonManager::instance().topHudController = shared(this);
}

void TopHudController::init(const Value& data) {
    // The view must be built first, since the calls that follow write to its labels.
    _currentView->createView(data["customizeSceneName"].textOr());
    showLives();
    showInboxCount();
    // No countdown is shown until the first REFILL_TIMER notice brings a time.
    hideCountdown();

    _currentView->addListener(TopHudView::SHOW_GAMEPLAY_SETTINGS_POPUP, this, &TopHudController::askToQuit);
    auto& bus = GameEventDispatcher::instance();
    bus.addListener(EventList::ENERGY_CHANGED, this, &TopHudController::showLives);
    bus.addListener(EventList::REFILL_TIMER, this, &TopHudController::showCountdown);
    bus.addListener(EventList::REFILL_FINISHED, this, &TopHudController::hideCountdown);
    bus.addListener(EventList::GIFT_NO_CHANGED, this, &TopHudController::showInboxCount);
    bus.addListener(EventList::LOCK_HUD, this, &TopHudController::onLockHud);
}

std::shared_ptr<BaseView> TopHudController::currentView() const {
    return _currentView;
}

void TopHudController::clean() {
    // Comes first, so that no notice from the bus reaches the labels of a view that is being taken
    // down.
    GameEventDispatcher::instance().removeListeners(this);
    _currentView->removeFromParent(true);
    _currentView->clean();
}

void TopHudController::showHud(bool visible) {
    _currentView->setVisible(visible);
}

// Reads the user model afresh and takes nothing from the notice, so it serves init() and
// ENERGY_CHANGED alike.
void TopHudController::showLives() {
    _currentView->heartsNumberText().setText(std::to_string(GlobalConfig::userModel().energy()));
}

void TopHudController::showInboxCount() {
    _currentView->messageLabel().setText(std::to_string(socialNetwork().getGifts().size()));
}

void TopHudController::showCountdown(const Value& nextLifeTime) {
    // Both times are in milliseconds. With 754000 left, seconds is 754 and the label reads 12:34.
    const double remaining = nextLifeTime.toNumber() - System::instance().now();
    const int seconds = toInt(std::max(remaining, 0.0) / 1000);
    TextField& label = _currentView->refillLabel();
    // Minutes are not carried into hours: 3900 seconds read 65:00.
    label.setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    // A time already past writes 00:00 but does not bring back a countdown that hideCountdown()
    // has put away.
    if (remaining >= 0)
        label.parent()->setVisible(true);
}

void TopHudController::hideCountdown() {
    TextField& label = _currentView->refillLabel();
    label.setText("");
    // The parent is hidden, not just the text, so whatever else it holds goes with the label.
    label.parent()->setVisible(false);
}

// The flag says unlock, not lock: true makes the HUD respond to touch. MinigameController::clean()
// sends true, so a level that is left cannot keep the HUD locked.
void TopHudController::onLockHud(const Value& data) {
    _currentView->setTouchable(data["unlock"].toBool());
}

void TopHudController::askToQuit() {
    PopupFactory::instance()
        .openPopup(PopupNames::GAMEPLAY_SETTINGS_POPUP)
        ->addListener(BasePopup::POPUP_HIDDEN, this, &TopHudController::onQuitAnswered);
}

// Any exit but OK drops the matter, and the level goes on.
void TopHudController::onQuitAnswered(const Value& outcome) {
    if (BasePopup::exitOf(outcome) != BasePopup::OK)
        return;
    PopupFactory::instance()
        .openPopup(PopupNames::REPLAY_GAME_POPUP,
                   Value::map({{"levelID", GlobalConfig::currentLevel()}, {"exitGame", true}}))
        ->addListener(BasePopup::POPUP_HIDDEN, this, &TopHudController::onReplayAnswered);
}

// At this point the level ends as lost whatever the answer. OK asks for a restart, and any other
// exit leaves without one.
void TopHudController::onReplayAnswered(const Value& outcome) {
    const bool restart = BasePopup::exitOf(outcome) == BasePopup::OK;
    GameEventDispatcher::instance().execute(CommandNames::END_GAME_COMMAND,
                                            Value::map({{"won", false}, {"exitGame", true}, {"restart", restart}}));
}

} // namespace zun
