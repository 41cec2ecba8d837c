/*
 * Picks the bot's next swap or power-up target by giving the candidates points and letting the
 * dice choose among them. A swap is scored from its forecast: what it strikes, which specials it
 * makes and how far it carries a delivery item. Both choices first refresh _routes, the shared
 * list of nodes below delivery items, because the scoring of a hit reads it. The board itself is
 * only read here.
 */
#include "playtest/Bot.h"

#include "minigames/MinigameManager.h"
#include "minigames/data/GameData.h"
#include "minigames/match3/Match3.h"

#include <algorithm>

using namespace minigames;

namespace playtest {
namespace {

/// What the bot sees in things, in points of its own.
namespace Worth {
constexpr int BLOCK = 2;
constexpr int OBSTACLE = 6;
constexpr int WANTED_COLOUR = 8;
constexpr int WANTED_TILE = 12;
constexpr int WANTED_OBSTACLE = 18;
constexpr int WANTED_SPECIAL = 60;
constexpr int DELIVERY_STEP = 14;
// More than seven rows of carrying are worth (7 * 14 = 98), so keeping an item where it can still
// reach the bottom weighs heavier than a few steps down.
constexpr int STRANDED_DELIVERY = 100;
constexpr int NEW_SPECIAL = 20;
constexpr int NEW_CLOWN = 60;
} // namespace Worth

bool isDelivery(const Block& block) {
    return block.hasProperty(BlockProperties::DELIVERY);
}

bool isBelow(const Node& lower, const Node& upper) {
    return lower.position().y > upper.position().y;
}

} // namespace

std::optional<host::LevelDriver::Move> Bot::chooseMove() {
    findDeliveryRoutes();
    std::vector<Move> best;
    int bestWorth = std::numeric_limits<int>::min();
    for (const Move& swap : hub().refillLogic().getAvailableSwaps()) {
        const Forecast forecast(hub(), swap);
        if (forecast.hits().empty())
            continue;
        const int worth = worthOf(swap, forecast);
        // A better swap empties the list and an equal one joins it: worths of 20, 35 and 35 leave
        // the last two for the dice.
        if (worth > bestWorth)
            best.clear();
        if (worth >= bestWorth) {
            bestWorth = worth;
            best.push_back(swap);
        }
    }
    if (best.empty())
        return std::nullopt;
    const Move& chosen = best[roll(best.size())];
    return host::LevelDriver::Move{cellOf(*chosen.block->parentNode()), cellOf(*chosen.neighbour->parentNode())};
}

GridCell Bot::chooseTarget() {
    findDeliveryRoutes();
    NodeList lots;
    // Each node goes in once per point, so its chance grows with its worth: 14 lots for a plain
    // block on a delivery route against 2 for one elsewhere. No block is worth less than 2, so
    // none is left out.
    for (Node* node : hub().nodesList)
        if (node->block())
            lots.insert(lots.end(), worthOf({node, node->block().get()}), node);
    return cellOf(*lots.at(roll(lots.size())));
}

int Bot::worthOf(const Move& swap, const Forecast& forecast) const {
    // Both blocks move, so each is scored for the trip to the other's node.
    int worth = worthOfCarrying(*swap.block, *swap.neighbour->parentNode()) +
                worthOfCarrying(*swap.neighbour, *swap.block->parentNode());
    for (const Forecast::Hit& hit : forecast.hits())
        worth += worthOf(hit);
    for (const std::string& typeId : forecast.specialsMade()) {
        worth += typeId == "block-rainbow" ? Worth::NEW_CLOWN : Worth::NEW_SPECIAL;
        worth += isWanted(IObjectiveController::BLOCK_TYPE, typeId) ? Worth::WANTED_SPECIAL : 0;
    }
    return worth;
}

int Bot::worthOf(const Forecast::Hit& hit) const {
    const Block& block = *hit.block;
    // An armoured block counts as an obstacle and nothing more; its colour, its route and its tile
    // add no points.
    if (block.armorLevel() > 0)
        return isWanted(IObjectiveController::CAGE) ? Worth::WANTED_OBSTACLE : Worth::OBSTACLE;

    // Points add up from here: a plain block of a wanted colour, off the routes and on an armoured
    // node while tiles are wanted, is worth 2 + 8 + 12 = 22.
    int worth = std::ranges::count(_routes, hit.node) ? Worth::DELIVERY_STEP : Worth::BLOCK;
    const bool isWantedBlock = isWanted(IObjectiveController::BLOCK_TYPE, block.typeId());
    if (block.hasProperty(BlockProperties::DESTROY_BY_NEARBY_MATCH))
        return worth + (isWantedBlock ? Worth::WANTED_OBSTACLE : Worth::OBSTACLE);
    if (isWantedBlock && block.hasProperty(BlockProperties::DESTROY_ACTION))
        worth += Worth::WANTED_SPECIAL;
    else if (isWantedBlock || isWanted(IObjectiveController::MATCH_TYPE, block.type()))
        worth += Worth::WANTED_COLOUR;
    if (hit.node->armorLevel() > 0 && isWanted(IObjectiveController::TILES))
        worth += Worth::WANTED_TILE;
    return worth;
}

int Bot::worthOfCarrying(const Block& block, const Node& destination) const {
    if (!isDelivery(block))
        return 0;
    const Node& origin = *block.parentNode();
    // One row down gives 14 and one row up -14. Moving from a node that does not drain to one that
    // does adds 100, and the way back costs as much. A sideways swap between two draining nodes
    // gives 0.
    return (cellOf(destination).row - cellOf(origin).row) * Worth::DELIVERY_STEP +
           (drains(destination) - drains(origin)) * Worth::STRANDED_DELIVERY;
}

// An objective without a type accepts every type of its kind. When the caller names no type, only
// such objectives match.
bool Bot::isWanted(std::string_view kind, std::string_view type) const {
    return std::ranges::any_of(_level.minigame().gameData().objectivesData, [&](const auto& objective) {
        return objective->value > 0 && objective->objectiveType == kind &&
               (objective->type.empty() || objective->type == type);
    });
}

void Bot::findDeliveryRoutes() {
    _routes.clear();
    for (const Node* node : hub().nodesList)
        if (node->block() && isDelivery(*node->block()))
            addRouteBelow(*node);
}

// Goes down through the neighbours that still lead to the bottom, so dead ends stay out. A node
// already listed ends the branch, which keeps routes that meet from being walked twice.
void Bot::addRouteBelow(const Node& node) {
    for (const Node* next : node.neighbours()) {
        if (isBelow(*next, node) && !std::ranges::count(_routes, next) && drains(*next)) {
            _routes.push_back(next);
            addRouteBelow(*next);
        }
    }
}

// Rows count downwards, so the bottom one is gridHeight() - 1. The recursion ends because each
// step goes strictly lower.
bool Bot::drains(const Node& node) const {
    return cellOf(node).row == hub().gridHelper.gridHeight() - 1 ||
           std::ranges::any_of(node.neighbours(),
                               [&](const Node* next) { return isBelow(*next, node) && drains(*next); });
}

IEngineSettings& Bot::hub() const {
    return _level.minigame().hub();
}

GridCell Bot::cellOf(const Node& node) const {
    return hub().gridHelper.map().at(&node);
}

} // namespace playtest
