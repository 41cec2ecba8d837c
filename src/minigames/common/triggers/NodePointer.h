#pragma once

namespace minigames {

/// Lets the player pick a cell.
class NodePointer {
public:
    /// How many picks are pending.
    static int inProgress() { return 0; }
};

} // namespace minigames
