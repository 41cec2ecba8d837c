/*
 * Turns resource descriptions and level codes into block records. A level's blocks element is read
 * code by code: xmlTypeToTypeId gives the type id, and buildBlockData looks that up and copies the
 * behavior into a record. Codes and types that are not known are skipped without an error, so a
 * list can be shorter than its source. The code tables here also supply the list of specials.
 */
#include "minigames/match3/data/BlockDataFactory.h"

#include "minigames/consts/LayoutHelper.h"
#include "minigames/match3/Block.h"
#include "platform/core/Number.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/behaviors/BlockBehavior.h"
#include "utils/Collections.h"

#include <fmt/format.h>

#include <span>

using namespace platform;
using namespace utils;

namespace minigames::BlockDataFactory {
namespace {

using Code = std::pair<std::string_view, std::string_view>;

constexpr std::string_view RAINBOW_TYPE_ID = "block-rainbow";

// Codes that do not follow the pattern of colour and letter. They are matched whole.
constexpr Code OTHER_CODES[]{
    {"greyA", "block-delivery-trumpets"}, {"greyB", "block-delivery-band"}, {"greyC", "block-delivery-microphone"},
    {"whiteA", RAINBOW_TYPE_ID},          {"whiteB", CASCADE_TYPE_ID},      {"blackA", "block-clouds"},
    {"blackB", "block-blocker"},
};
constexpr std::string_view COLOURS[]{"green", "blue", "red", "orange", "yellow", "purple"};
/// What follows the colour in the code, and in the type id.
constexpr Code COLOUR_FORMS[]{{"", ""}, {"A", "-vline"}, {"B", "-hline"}, {"C", "-x"}, {"D", "-bomb"}};

} // namespace

// A type without a description and one whose description has no block behavior are treated alike.
std::optional<BlockData> buildBlockData(std::string_view typeId, double probability) {
    const auto* description = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId(typeId);
    const auto* behavior = description ? description->blockBehavior() : nullptr;
    if (!behavior)
        return std::nullopt;

    // The pivot is scaled to the board here, so later users get it in board size. A weight below
    // one, such as 0.5, is cut to 0.
    BlockData data{
        .typeId = std::string(typeId),
        .matchType = behavior->blockMatchType,
        .graphicType = behavior->assetId,
        .graphicOffset = behavior->assetPivot * LayoutHelper::getBoardScale(),
        .blockClass = &create<Block>,
        .particles = behavior->particles,
        .blockProperties = behavior->blockProperties,
        .armorLevel = behavior->armorLevel,
        .probability = static_cast<double>(toInt(probability)),
    };
    // Parameters are copied deeply, so changing a record leaves the shared description as it was.
    for (const auto& [property, parameter] : behavior->blockPropertyParams.entries())
        data.blockPropertyParams.emplace(property, parameter.deepCopy());
    return data;
}

std::vector<BlockData> buildBlockDataList(const std::vector<WeightedType>& entries) {
    std::vector<BlockData> list;
    for (const auto& [type, probability] : entries)
        if (auto data = buildBlockData(type, probability))
            list.push_back(std::move(*data));
    return list;
}

std::vector<BlockData> buildBlockDataListByXML(const XmlElement* blocks) {
    // The bonus block goes in first with weight 0, and is the only entry when the element is null.
    std::vector<WeightedType> entries{{std::string(CASCADE_TYPE_ID), 0}};
    if (blocks)
        for (const XmlElement& child : blocks->children)
            if (std::string typeId = xmlTypeToTypeId(child.attribute("type")); !typeId.empty())
                entries.push_back({std::move(typeId), parseLeadingInt(child.attribute("prob"))});
    return buildBlockDataList(entries);
}

std::vector<std::string> buildLimitedBlocksStack(const std::vector<CountedType>& entries) {
    std::vector<std::string> stack;
    for (const auto& [type, number] : entries)
        stack.insert(stack.end(), std::max(0, number), type);
    ArrayUtils::shuffleArray(stack);
    return stack;
}

std::vector<std::string> buildLimitedBlocksStackByXML(const XmlElement*) {
    return {};
}

std::vector<std::string> specialTypeIds() {
    std::vector<std::string> typeIds{std::string(RAINBOW_TYPE_ID), std::string(CASCADE_TYPE_ID)};
    // The first form is the plain colour, which is no special, so it is left out. Six colours with
    // four forms each, plus the two above, make 26 ids.
    for (const std::string_view colour : COLOURS)
        for (const auto& [letter, suffix] : std::span(COLOUR_FORMS).subspan(1))
            typeIds.push_back(fmt::format("block-{}{}", colour, suffix));
    return typeIds;
}

std::string xmlTypeToTypeId(std::string_view code) {
    for (const auto& [otherCode, typeId] : OTHER_CODES)
        if (code == otherCode)
            return std::string(typeId);
    for (const std::string_view colour : COLOURS)
        for (const auto& [letter, suffix] : COLOUR_FORMS)
            if (code.starts_with(colour) && code.substr(colour.size()) == letter)
                return fmt::format("block-{}{}", colour, suffix);
    return {};
}

} // namespace minigames::BlockDataFactory
