/*
 * Steps a saved rung index through the ladder's locations, returning to the first after the last.
 */
#include "socialTemplate/resources/components/LadderComponent.h"

#include "socialTemplate/resources/ResourceItem.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"

using namespace platform;

namespace socialTemplate {

Value LadderComponent::serialize() const {
    return Value::map({{"currentRungIndex", _rungIndex}});
}

void LadderComponent::deserialize(const Value& record) {
    _rungIndex = record["currentRungIndex"].toInt();
}

void LadderComponent::switchToNextIndex() {
    if (replayMode()) {
        disableReplayMode();
        return;
    }
    _previousIndex = _rungIndex;
    // With three locations the index runs 0, 1, 2, 0. A length of 0, as when there is no item,
    // also gives 0.
    _rungIndex = _rungIndex < length() - 1 ? _rungIndex + 1 : 0;
}

int LadderComponent::length() const {
    if (!resourceItem())
        return 0;
    return static_cast<int>(resourceItem()->itemDescription()->ladderBehavior()->locations.size());
}

} // namespace socialTemplate
