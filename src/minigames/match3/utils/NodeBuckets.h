#pragma once

#include "minigames/match3/Match3Types.h"

#include <functional>

namespace minigames {

/// Nodes sorted into buckets by a measure cut to a whole number: rows, columns, or rings of equal distance.
class NodeBuckets {
public:
    NodeBuckets(const NodeList& nodes, const std::function<double(const Node&)>& measure);

    int size() const { return static_cast<int>(_buckets.size()); }
    /// The nodes of that many buckets, from the smallest measure up, each bucket in list order.
    NodeList first(int count) const;

private:
    std::vector<NodeList> _buckets;
};

} // namespace minigames
