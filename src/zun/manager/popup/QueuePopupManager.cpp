/*
 * Lets one BasePopup at a time onto the stage. Adding shows the popup or queues it; removing the
 * one on screen only starts its exit, and its place stays taken until onPopUpLeftStage frees it
 * and brings on the next. In between, currentPopUp is already null while _onScreen is still set,
 * which is why adding tests _onScreen.
 */
#include "zun/manager/popup/QueuePopupManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "zun/config/SceneNames.h"
#include "zun/config/ScreenSize.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/popup/ButtonCallout.h"
#include "zun/view/base/BasePopup.h"

#include <algorithm>

using namespace platform;

namespace zun {
namespace {

void playSound(std::string_view name) {
    GameSounds::effects(SceneNames::COMMON).play(name);
}

} // namespace

DisplayObjectPtr QueuePopupManager::addPopUp(DisplayObjectPtr popUp, const PopUpOptions& options) {
    const auto popup = std::dynamic_pointer_cast<BasePopup>(popUp);
    if (!popup)
        return DefaultPopUpManager::addPopUp(std::move(popUp), options);
    if (isPopUp(popup.get()))
        return popUp;

    // A popup that jumps the queue still waits for the one on screen. Jumpers overtake each other
    // too: with A waiting, adding B and then C as jumpers gives C, B, A.
    if (!_onScreen)
        putOnScreen(popup, options);
    else if (popup->jumpsQueue())
        _queue.push_front(popup);
    else
        _queue.push_back(popup);
    return popUp;
}

DisplayObjectPtr QueuePopupManager::removePopUp(DisplayObjectPtr popUp, bool dispose) {
    const auto popup = std::dynamic_pointer_cast<BasePopup>(popUp ? popUp : currentPopUp());
    if (!popup)
        return DefaultPopUpManager::removePopUp(std::move(popUp), dispose);

    if (popup == currentPopUp()) {
        popup->hide();
        playSound("popupWhoosh_02");
    } else if (std::erase(_queue, popup) > 0) {
        FrameLoop::instance().keepUntilFrameEnd(popup);
    }
    return popUp;
}

bool QueuePopupManager::isPopUp(const DisplayObject* object) const {
    return DefaultPopUpManager::isPopUp(object) ||
           std::ranges::any_of(_queue, [object](const BasePopupPtr& queued) { return queued.get() == object; });
}

void QueuePopupManager::centerPopUp(DisplayObject& popUp) {
    // The shift is added to the present position: a stage 200 higher than the design moves the
    // popup down by 100, and a second call would move it again.
    popUp.setY(popUp.y() + (Stage::instance().stageHeight() - ScreenSize::DESIGN_HEIGHT) / 2.0);
}

DisplayObjectPtr QueuePopupManager::currentPopUp() const {
    return _onScreen && !_onScreen->isLeaving() ? _onScreen : nullptr;
}

void QueuePopupManager::onPopUpLeftStage(DisplayObject& popUp) {
    if (&popUp != _onScreen.get())
        return;
    _onScreen = nullptr;
    ButtonCallout::hideCallout();

    // A popup that was hidden while it waited has nothing left to show, and would never leave the screen.
    std::erase_if(_queue, [](const BasePopupPtr& queued) { return queued->isLeaving(); });
    if (_queue.empty())
        return;
    const auto next = _queue.front();
    _queue.pop_front();
    putOnScreen(next, {});
}

void QueuePopupManager::putOnScreen(const BasePopupPtr& popup, const PopUpOptions& options) {
    // Taken before the popup is added and shown, so that a popup opened during those calls is
    // queued and not put on top.
    _onScreen = popup;
    ButtonCallout::hideCallout();
    playSound("popupWhoosh_01");
    DefaultPopUpManager::addPopUp(popup, options);
    popup->show();
}

} // namespace zun
