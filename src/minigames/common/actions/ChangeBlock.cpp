/*
 * Replaces the last moved block of a group by the table entry for its type, and does nothing if
 * there is no such block, node or entry.
 */
#include "minigames/common/actions/ChangeBlock.h"

#include "minigames/match3/Match3.h"

namespace minigames {

void ChangeBlock::execute(const platform::Value& params) {
    BlockList group;
    for (const platform::Value& item : params.items())
        group.push_back(item.object<Block>());
    const BlockPtr latest = engine().findLatesMoved(group);
    if (!latest || !latest->parentNode())
        return;
    if (const auto special = _table.find(latest->type()); special != _table.end())
        engine().replaceBlock(latest, special->second);
}

} // namespace minigames
