/*
 * Carries what the power-ups share: waiting for a pick, ending that wait through an event on the
 * bus, and passing targets to the engine. execute() starts the wait, and unlockButtons() sends the
 * event that brings clean() back to this same object.
 */
#include "minigames/common/actions/powerups/PowerUpAction.h"

#include "minigames/MinigameManager.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/interfaces/IAbility.h"
#include "minigames/match3/interfaces/IGameEngine.h"
#include "zun/config/GlobalConfig.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;
using namespace zun;

namespace minigames {

void PowerUpAction::execute(const Value&) {
    // Listening starts before picking, so that an unlock sent from within startPicking() still
    // reaches clean().
    GameEventDispatcher::instance().addListener(EventList::POWERUP_UNLOCK, this, &PowerUpAction::clean);
    startPicking();
}

void PowerUpAction::clean() {
    // Drops all of this action's listeners on the bus, those added by subclasses too.
    GameEventDispatcher::instance().removeListeners(this);
    closePicker();
}

void PowerUpAction::unlockButtons() const {
    GameEventDispatcher::instance().dispatch(EventList::POWERUP_UNLOCK, skillId());
}

void PowerUpAction::markAsUsed() const {
    GlobalConfig::setPowerupObject(skillId().textOr(), true);
}

void PowerUpAction::requestDestruction(const BlockList& targets) const {
    if (!targets.empty())
        engine().requestDestruction(Targeting::oneGroupEach(targets));
}

Sprite& PowerUpAction::topLayer() const {
    return *targetMinigame().effectsController().topLayer();
}

Value PowerUpAction::skillId() const {
    return parentAbility() ? Value(parentAbility()->typeId()) : Value();
}

} // namespace minigames
