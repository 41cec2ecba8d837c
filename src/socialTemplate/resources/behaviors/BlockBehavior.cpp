/*
 * Fills in the block settings that need a fallback or come from a mixed list, after the section
 * itself has been set up.
 */
#include "socialTemplate/resources/behaviors/BlockBehavior.h"

#include "platform/core/Number.h"
#include "socialTemplate/resources/ResourceManager.h"

using namespace platform;

namespace socialTemplate {

// A block without a written match type gets the current timestamp as text.
BlockBehavior::BlockBehavior(const Value& section, const ResourceDescription& owner)
    : Section(section), blockMatchType(readText("blockMatchType", numberText(ResourceManager::getTimestamp()))) {
    // Holds the asset id, then the pivot's x and y. The pivot is set only when both are numbers;
    // the asset id falls back to the owner's type id.
    const Value view = readAny("view");
    assetId = view.at(0).textOr(owner.typeId());
    if (view.at(1).isNumber() && view.at(2).isNumber())
        assetPivot = {view.at(1).toNumber(), view.at(2).toNumber()};
}

} // namespace socialTemplate
