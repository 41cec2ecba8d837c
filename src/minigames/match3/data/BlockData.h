#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

#include <map>

namespace minigames {

/// Describes a block type, or one block: each block has a copy of its own to change.
struct BlockData {
    /// The resource, such as "block-red-bomb".
    std::string typeId;
    /// What matching compares: a colour, or a kind such as "rainbow".
    std::string matchType;
    /// How the names of the picture's frames begin.
    std::string graphicType;
    /// The pivot of the picture that a block takes when it changes to this type.
    platform::Point graphicOffset;
    BlockPtr (*blockClass)() = nullptr;
    /// The name of the block's aura, if it has one.
    std::string particles;
    /// A property may stand here more than once.
    PropertyList blockProperties;
    std::map<std::string, platform::Value, std::less<>> blockPropertyParams;
    int armorLevel = 0;
    /// The type's weight in the random draw.
    double probability = 1;

    std::string toString() const { return "[" + matchType + " " + typeId + " " + graphicType + "]"; }
};

} // namespace minigames
