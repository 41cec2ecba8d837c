#pragma once

#include "minigames/match3/Match3Types.h"

namespace minigames {

/// Tests that narrow nodes and blocks to those that an effect may hit.
namespace Match3VectorFilters {

bool nodeIsNotLockedFilter(const Node* node);
bool nodeHasDestroyableBlockFilter(const Node* node);
/// Both need a block on the node.
bool nodeHasNoSpecialBlockFilter(const Node* node);
bool nodeHasSpecialBlockFilter(const Node* node);
/// False for null.
bool areDestroyableBlockFilter(const BlockPtr& block);

} // namespace Match3VectorFilters

} // namespace minigames
