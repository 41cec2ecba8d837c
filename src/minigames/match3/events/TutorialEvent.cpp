/*
 * Copies what the tutorial needs out of the blocks into the event's own fields, so that its
 * listeners can compare types and properties without holding on to the blocks themselves.
 */
#include "minigames/match3/events/TutorialEvent.h"

#include "minigames/match3/Block.h"

using namespace platform;

namespace minigames {

TutorialEvent::TutorialEvent(std::string_view gameplayEventName, Value data)
    : Event(TUTORIAL_EVENT, std::move(data)), _gameplayEventName(gameplayEventName) {}

void TutorialEvent::parseAddedBlock(const Block& block) {
    blockType = block.type();
    blockProperties = block.cloneProperties();
}

void TutorialEvent::parseSwapAvailable(const Block& blockA, const Block& blockB) {
    swapA_Properties = blockA.cloneProperties();
    swapB_Properties = blockB.cloneProperties();
}

} // namespace minigames
