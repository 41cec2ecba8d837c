/*
 * Shows popups by adding them to the stage, a modal one above its own overlay, and lists them in
 * the order of adding. removePopUp() only takes the popup off its parent; the stage event then
 * leads to onRemovedFromStage(), which drops the entry and the overlay. A popup that leaves by
 * another way is thus cleaned up alike.
 */
#include "platform/ui/DefaultPopUpManager.h"

#include "platform/display/Stage.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PopUpManager.h"

#include <algorithm>

namespace platform {

DisplayObjectPtr DefaultPopUpManager::addPopUp(DisplayObjectPtr popUp, const PopUpOptions& options) {
    // A popup that is already shown is given back as it is, without a second entry or overlay.
    if (!popUp || DefaultPopUpManager::isPopUp(popUp.get()))
        return popUp;

    Stage& stage = Stage::instance();
    DisplayObjectPtr overlay;
    if (options.modal) {
        overlay = options.overlayFactory ? options.overlayFactory() : PopUpManager::createOverlay();
        stage.addChild(overlay);
    }
    _shown.push_back({popUp, overlay});
    // Comes after the push, since only listed overlays are stretched.
    stretchOverlays();
    stage.addListener(Stage::RESIZE, this, &DefaultPopUpManager::stretchOverlays);

    stage.addChild(popUp);
    popUp->addListener(DisplayObject::REMOVED_FROM_STAGE, this, &DefaultPopUpManager::onRemovedFromStage);
    if (options.centered)
        centerPopUp(*popUp);
    return popUp;
}

DisplayObjectPtr DefaultPopUpManager::removePopUp(DisplayObjectPtr popUp, bool dispose) {
    if (DefaultPopUpManager::isPopUp(popUp.get()))
        popUp->removeFromParent(dispose);
    return popUp;
}

bool DefaultPopUpManager::isPopUp(const DisplayObject* object) const {
    return std::ranges::any_of(_shown, [object](const Shown& shown) { return shown.popUp.get() == object; });
}

void DefaultPopUpManager::centerPopUp(DisplayObject& popUp) {
    const Stage& stage = Stage::instance();
    // On a stage 800 wide, a popup 300 wide gets its left edge at 250.
    placeCorner(popUp, {(stage.stageWidth() - popUp.width()) / 2, (stage.stageHeight() - popUp.height()) / 2});
}

DisplayObjectPtr DefaultPopUpManager::currentPopUp() const {
    return _shown.empty() ? nullptr : _shown.back().popUp;
}

void DefaultPopUpManager::onRemovedFromStage(const Event& event) {
    const auto found =
        std::ranges::find_if(_shown, [&event](const Shown& shown) { return shown.popUp.get() == event.target(); });
    if (found == _shown.end())
        return;
    // A copy, since erase() destroys the entry while its popup and overlay are still needed.
    const Shown left = *found;
    _shown.erase(found);

    left.popUp->removeListeners(this);
    if (left.overlay)
        left.overlay->removeFromParent(true);
    // The popup is off the list by now, so currentPopUp() no longer gives it to an override.
    onPopUpLeftStage(*left.popUp);
}

void DefaultPopUpManager::stretchOverlays() {
    const Stage& stage = Stage::instance();
    for (const Shown& shown : _shown) {
        if (shown.overlay)
            shown.overlay->setSize(stage.stageWidth(), stage.stageHeight());
    }
}

} // namespace platform
