/*
 * Listens for clicks and resource changes, converts each event into one GameAction and passes it
 * at once to the state machine manager. Timer ticks take the same way out through send(). The
 * manager is held weakly, so actions are dropped once it is gone, while the bank is a plain
 * reference and has to outlive this object.
 */
#include "socialTemplate/stateMachine/gameActionsComponents/GameActionDispatcher.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"

using namespace platform;

namespace socialTemplate {

using namespace GameActionNames;

GameActionDispatcher::GameActionDispatcher(const ResourceManager& bank, EventDispatcher& dispatcher,
                                           StateMachineManager& manager)
    : _bank(bank), _manager(shared(&manager)) {
    dispatcher.addListener(InterfaceEvent::OBJECT_CLICKED, this, &GameActionDispatcher::onObjectClicked);
    dispatcher.addListener(ResourceEvent::RESOURCE_AMOUNT_CHANGED, this,
                           &GameActionDispatcher::onResourceAmountChanged);
}

void GameActionDispatcher::forceTimerTick() {
    send(GameAction::createWithSingleData(WAIT_RELATIVE, std::nullopt, ResourceManager::getTimestamp()));
}

void GameActionDispatcher::onObjectClicked(const InterfaceEvent& event) {
    send(GameAction::createWithSingleData(CLICK, variableTarget(event.parameter, event.additionalParameter), 1,
                                          GameActionData::CHANGE_TYPE_ADD));
}

void GameActionDispatcher::onResourceAmountChanged(const ResourceEvent& event) {
    // Starting with an empty list makes HAVE_RESOURCE the first kind, and an event without reports
    // is still sent as an action of that kind.
    GameAction action(HAVE_RESOURCE, {});
    for (const ResourceEventEntry& report : event.reports)
        for (const std::string& target : targetsOf(report.resourceTypeId)) {
            // The new amount is set and the difference is added: gaining 5 to reach 20, with one
            // alias, gives two "has" entries of 20 and two "get" entries of 5.
            action.addAdditionalData(HAVE_RESOURCE, target, report.currentAmount);
            action.addAdditionalData(GET_RESOURCE, target, report.amount, GameActionData::CHANGE_TYPE_ADD);
        }
    send(action);
}

std::vector<std::string> GameActionDispatcher::targetsOf(const std::string& typeId) const {
    std::vector targets{typeId};
    if (const auto* description = _bank.getResourceDescriptionByTypeId(typeId))
        targets.insert(targets.end(), description->aliasTypeIds().begin(), description->aliasTypeIds().end());
    return targets;
}

void GameActionDispatcher::send(const GameAction& action) const {
    if (const auto manager = _manager.lock())
        manager->update(action);
}

} // namespace socialTemplate
