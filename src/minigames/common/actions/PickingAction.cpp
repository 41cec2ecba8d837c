/*
 * Runs one pick at a time for the actions derived from it. openPicker puts up a pointer whose
 * trigger leads to onPick, which hands the cell on to parsePointed or reports that there was none.
 * Holds on the end of the turn are counted, so each one taken needs its own release.
 */
#include "minigames/common/actions/PickingAction.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/abilities/AbilitiesController.h"

using namespace platform;

namespace minigames {

PickerOptions PickingAction::withPointer(PickerOptions::Highlight highlight) {
    const ImagePtr dot = centredImage("texCircle");
    dot->setScale(0.5);
    return {.highlight = highlight, .pointerAsset = dot};
}

void PickingAction::openPicker(PickerOptions options) {
    closePicker();
    _picker = create<NodePointer>(targetMinigame(), targetMinigame().container(), std::move(options));
    _picker->trigger(guarded(this, &PickingAction::onPick));
}

void PickingAction::closePicker() {
    if (const auto picker = std::exchange(_picker, nullptr))
        picker->clean();
}

void PickingAction::onPick() {
    // The node is read before the picker that knows it is dropped, and the picker is closed before
    // parsePointed, which may open the next one.
    Node* node = _picker->triggerParams();
    closePicker();
    if (node)
        parsePointed(*node);
    else
        onNothingToPick();
}

void PickingAction::holdTurn() const {
    targetMinigame().abilitiesController().increaseEndOfTurnLock();
}

void PickingAction::releaseTurn(int holds) const {
    for (int hold = 0; hold < holds; ++hold)
        targetMinigame().abilitiesController().decreaseEndOfTurnLock();
}

} // namespace minigames
