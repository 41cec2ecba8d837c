#pragma once

#include "minigames/common/actions/BoardAction.h"

#include <map>

namespace minigames {

/// Puts a special block in the place of the block of a destroyed group that moved last.
class ChangeBlock : public BoardAction {
public:
    /// The type id that replaces each match type. A type without an entry is not replaced.
    using ColourTable = std::map<std::string, std::string>;

    ChangeBlock(ColourTable table, MinigameManager& minigame) : BoardAction(minigame), _table(std::move(table)) {}

    /// Reads a list of blocks, the group.
    void execute(const platform::Value& params) override;
    void clean() override { _table.clear(); }

private:
    ColourTable _table;
};

} // namespace minigames
