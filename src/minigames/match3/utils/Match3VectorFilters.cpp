/*
 * Tests on a single node or block, for use as filters. The node tests dereference the node, so it
 * must not be null, while a node without a block is handled.
 */
#include "minigames/match3/utils/Match3VectorFilters.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/graph/Node.h"

namespace minigames::Match3VectorFilters {

bool nodeIsNotLockedFilter(const Node* node) {
    return !node->locked();
}

bool nodeHasDestroyableBlockFilter(const Node* node) {
    return areDestroyableBlockFilter(node->block());
}

// Not the plain opposite of the special test: an empty node fails both.
bool nodeHasNoSpecialBlockFilter(const Node* node) {
    return node->block() && !nodeHasSpecialBlockFilter(node);
}

bool nodeHasSpecialBlockFilter(const Node* node) {
    return node->block() && node->block()->hasProperty(BlockProperties::DESTROY_ACTION);
}

bool areDestroyableBlockFilter(const BlockPtr& block) {
    return block && block->destroyable() && !block->hasProperty(BlockProperties::INDESTRUCTIBLE);
}

} // namespace minigames::Match3VectorFilters
