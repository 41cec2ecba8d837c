#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Geometry.h"

#include <map>

namespace minigames {

struct GridCell {
    int column = 0;
    int row = 0;

    bool operator==(const GridCell&) const = default;
};

/// The board graph seen as columns and rows. A node that is not exactly on a grid point has no cell.
class GridHelper {
public:
    void init(const NodeList& nodes);
    void clean() { *this = {}; }

    /// The most frequent gap between neighbouring columns and rows.
    int gridCellSize() const { return _cellSize; }
    int gridWidth() const { return static_cast<int>(_grid.size()); }
    int gridHeight() const { return _grid.empty() ? 0 : static_cast<int>(_grid.front().size()); }
    /// By column, then row; null where there is no node.
    const std::vector<NodeList>& grid() const { return _grid; }
    std::vector<NodeList> cloneGrid() const { return _grid; }
    const std::map<const Node*, GridCell>& map() const { return _map; }
    const NodeList& nodeList() const { return _nodeList; }

    bool isInside(GridCell cell) const;
    /// Null for a hole and for a cell outside the grid.
    Node* nodeAt(GridCell cell) const;
    /// Cuts toward zero and does not check the bounds.
    GridCell convertToGridPosition(platform::Point point) const;
    /// The node itself is the first ring, and the farthest ring is never returned.
    NodeList findNodesInRangeFrom(const Node* node, int rings) const;

private:
    NodeList _nodeList;
    std::vector<NodeList> _grid;
    std::map<const Node*, GridCell> _map;
    int _cellSize = 0;
};

} // namespace minigames
