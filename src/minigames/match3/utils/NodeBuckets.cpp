/*
 * Groups nodes by a whole-number measure and hands out the lowest groups.
 */
#include "minigames/match3/utils/NodeBuckets.h"

#include "minigames/match3/graph/Node.h"
#include "minigames/match3/utils/Lists.h"
#include "platform/core/Number.h"

#include <map>

using namespace platform;

namespace minigames {

NodeBuckets::NodeBuckets(const NodeList& nodes, const std::function<double(const Node&)>& measure) {
    // The map puts the keys in rising order. Measures of 0, 50.2, 50.7 and 120 give three buckets,
    // and the numbers between them leave no empty ones.
    std::map<int, NodeList> byKey;
    for (Node* node : nodes)
        byKey[toInt(measure(*node))].push_back(node);
    for (auto& [key, bucket] : byKey)
        _buckets.push_back(std::move(bucket));
}

NodeList NodeBuckets::first(int count) const {
    NodeList nodes;
    // A count above the size gives all nodes, and a negative one gives none.
    for (int index = 0; index < std::min(count, size()); ++index)
        append(nodes, _buckets[index]);
    return nodes;
}

} // namespace minigames
