#pragma once

#include "minigames/match3/Match3Types.h"

#include <string_view>

namespace host {

/// Reads a board by columns and rows, counted from 0 at the top left.
///
/// As text, a cell is `r o y g b p` for a colour (a capital in a cage), `= | x @` for a special of any colour (row,
/// column, cross, bomb), `*` clown, `$` bonus, `^` grass, `#` bad pitch, `1 2 3` a delivery item,
/// `_` an empty node, `~` an empty fly-through node and `-` no node.
class BoardInspector {
public:
    explicit BoardInspector(minigames::IGameEngine& engine) : _engine(engine) {}

    /// Both are null where there is none.
    minigames::Node* node(int column, int row) const;
    minigames::BlockPtr block(int column, int row) const;
    std::vector<std::string> rows() const;

    /// What keeps the board from being at rest; empty for a full board without groups, locks or animations, whose
    /// every block is drawn on its node.
    std::string unrest() const;
    bool isSettled() const { return unrest().empty(); }

    /// The type id that a block's mark stands for, specials being red; empty for any other mark.
    static std::string_view typeIdOf(char mark);

private:
    minigames::IGameEngine& _engine;
};

} // namespace host
