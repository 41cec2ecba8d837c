#pragma once

#include "platform/core/Geometry.h"
#include "socialTemplate/resources/common/Section.h"

namespace socialTemplate {

class ResourceDescription;

/// Makes a resource a kind of block on the board.
struct BlockBehavior : private Section {
    BlockBehavior(const platform::Value& section, const ResourceDescription& owner);

    /// Blocks match when these are equal.
    std::string blockMatchType;
    std::vector<std::string> blockProperties = readTexts("blockProperties");
    /// From property name to parameter. A block on the board changes its parameters, so it needs a deep copy.
    platform::Value blockPropertyParams = readObject("blockPropertyParams");
    /// The effect that the block shows for as long as it is on the board; empty for none.
    std::string particles = readText("particles");
    /// How many requests to destroy it the block absorbs.
    int armorLevel = readInt("armor");
    std::string assetId;
    platform::Point assetPivot;
};

} // namespace socialTemplate
