#pragma once

#include "support/LevelTest.h"

namespace test {

/// A level test about which blocks are hit. In its drawings `.` is a block that matches nothing and stays, and `+` is
/// the same kind of block, but one that the test expects to be destroyed. So a drawing is also its own expected result:
///
///     lay({"...", "+=+", "..."});
///     destroy({1, 1});
///     EXPECT_EQ(destroyed(), (Rows{"...", "+=+", "..."}));
///
/// The board is nine by nine; what the drawing does not cover is `.`. Its bottom row begins with a spare purple move.
class BlastTest : public LevelTest {
protected:
    using Cell = host::LevelDriver::Cell;

    void lay(Rows drawing, TextLevel rest = {}, const Goals& goals = outOfReach());

    /// Each returns as soon as the blocks have been hit, before anything falls.
    void destroy(Cell cell);
    void swap(Cell from, Cell to);

    /// The drawing, with a `.` for each of its blocks that has not been destroyed.
    Rows destroyed() const;
    /// The block that was laid there, wherever it is now.
    minigames::BlockPtr laid(int column, int row) const { return _laid.at(row).at(column); }
    /// When the destruction of a laid block was set to begin.
    double delayOf(int column, int row) const { return _delays.at(laid(column, row)); }

    /// Turns a block into a special of a kind that no level has.
    void makeSpecial(Cell cell, std::string_view swapValue, std::string_view destroyAction);

private:
    void onDestroying(const minigames::Match3LogicEvent& event);

    Rows _drawing;
    minigames::GroupList _laid;
    std::map<minigames::BlockPtr, double> _delays;
};

} // namespace test
