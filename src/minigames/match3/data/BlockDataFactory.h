#pragma once

#include "minigames/match3/data/BlockData.h"
#include "platform/core/Xml.h"

#include <optional>

namespace minigames {

/// Builds block records from the resource descriptions and from level files.
namespace BlockDataFactory {

struct WeightedType {
    std::string type;
    double probability = 0;
};

struct CountedType {
    std::string type;
    int number = 0;
};

/// The bonus block, which every level knows and none draws.
inline constexpr std::string_view CASCADE_TYPE_ID = "block-cascade";

/// Nothing for a type that is not described as a block. The weight is cut to a whole number.
std::optional<BlockData> buildBlockData(std::string_view typeId, double probability = 1);
std::vector<BlockData> buildBlockDataList(const std::vector<WeightedType>& entries);
/// The types of a level's `blocks` element, which may be null, after the bonus block.
std::vector<BlockData> buildBlockDataListByXML(const platform::XmlElement* blocks);

/// Each type as often as its entry says, in random order.
std::vector<std::string> buildLimitedBlocksStack(const std::vector<CountedType>& entries);
/// Always empty: level files cannot limit blocks.
std::vector<std::string> buildLimitedBlocksStackByXML(const platform::XmlElement* limitedBlocks);

/// The specials that matches, combinations, boosters and the bonus can bring into any level.
std::vector<std::string> specialTypeIds();

/// The type id of a level block code such as "redA"; empty for any other text.
std::string xmlTypeToTypeId(std::string_view code);

} // namespace BlockDataFactory

} // namespace minigames
