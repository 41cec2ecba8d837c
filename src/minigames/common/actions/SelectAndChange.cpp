#include "minigames/common/actions/SelectAndChange.h"

#include "minigames/common/Targeting.h"
#include "minigames/match3/Match3.h"

namespace minigames {

void SelectAndChange::execute(const platform::Value&) {
    // A second hold for the same pick would never be released.
    if (isPicking())
        return;
    holdTurn();
    openPicker({.forceClean = false});
}

void SelectAndChange::parsePointed(Node& node) {
    releaseTurn();
    if (Targeting::isTarget(&node))
        transform(node.block(), params()["newBlockType"].textOr());
    releaseTurn();
}

} // namespace minigames
