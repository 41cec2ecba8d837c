/*
 * Lays a grid over nodes that are known only by position. init derives the cell size from the gaps
 * between the coordinates, sizes the grid by the largest ones and enters each fitting node in both
 * the grid and the map. Range queries ignore the cells and work on the full node list by distance.
 */
#include "minigames/match3/utils/GridHelper.h"

#include "minigames/match3/graph/Node.h"
#include "minigames/match3/utils/NodeBuckets.h"
#include "platform/core/Number.h"

#include <algorithm>
#include <set>

using namespace platform;

namespace minigames {
namespace {

/// The smaller gap wins a tie; 0 when there is none.
int mostFrequentGap(const std::set<int>& xs, const std::set<int>& ys) {
    // Neither set may be empty, as the loop starts at the second value. Columns 0, 50, 100, 150
    // and rows 0, 50, 150 give the gap 50 four times and 100 once, so the result is 50.
    std::map<int, int> tally;
    for (const std::set<int>* values : {&xs, &ys})
        for (auto value = std::next(values->begin()); value != values->end(); ++value)
            ++tally[*value - *std::prev(value)];
    const auto best = std::ranges::max_element(tally, {}, [](const auto& entry) { return entry.second; });
    return best == tally.end() ? 0 : best->first;
}

} // namespace

void GridHelper::init(const NodeList& nodes) {
    clean();
    _nodeList = nodes;
    std::set<int> xs;
    std::set<int> ys;
    for (const Node* node : nodes) {
        xs.insert(toInt(node->position().x));
        ys.insert(toInt(node->position().y));
    }
    _cellSize = nodes.empty() ? 0 : mostFrequentGap(xs, ys);
    // Without a gap, as with a single node, the node list is kept but the grid and the map stay
    // empty.
    if (_cellSize == 0)
        return;

    // A largest x of 150 with cells of 50 gives 150 / 50 + 1 = 4 columns.
    _grid.assign(*xs.rbegin() / _cellSize + 1, NodeList(*ys.rbegin() / _cellSize + 1));
    for (Node* node : nodes) {
        const GridCell cell = convertToGridPosition(node->position());
        const bool onGridPoint =
            toInt(node->position().x) == cell.column * _cellSize && toInt(node->position().y) == cell.row * _cellSize;
        // nodeAt is also null outside the grid, so isInside must be asked separately before the
        // write. Of two nodes on one grid point, the first in the list keeps the cell.
        if (onGridPoint && isInside(cell) && !nodeAt(cell)) {
            _grid[cell.column][cell.row] = node;
            _map[node] = cell;
        }
    }
}

bool GridHelper::isInside(GridCell cell) const {
    return cell.column >= 0 && cell.column < gridWidth() && cell.row >= 0 && cell.row < gridHeight();
}

Node* GridHelper::nodeAt(GridCell cell) const {
    return isInside(cell) ? _grid[cell.column][cell.row] : nullptr;
}

GridCell GridHelper::convertToGridPosition(Point point) const {
    // Divides by the cell size, so init must have found one first.
    return {toInt(point.x / _cellSize), toInt(point.y / _cellSize)};
}

NodeList GridHelper::findNodesInRangeFrom(const Node* node, int rings) const {
    const NodeBuckets byDistance(_nodeList,
                                 [node](const Node& other) { return node->position().distanceTo(other.position()); });
    // Nodes at distances 0, 50, 100 and 150 form four buckets: 2 rings give those at 0 and 50, and
    // 9 rings are cut to three buckets.
    return byDistance.first(std::min(byDistance.size() - 1, rings));
}

} // namespace minigames
