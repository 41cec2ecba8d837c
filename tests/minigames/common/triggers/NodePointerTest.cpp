/*
 * Opens a NodePointer over the board and checks which touches pick a cell, which cell they pick,
 * and what remains of the picker afterwards. open() replaces the fixture's picker and triggers it;
 * the callback appends the chosen node to picked, which therefore grows across the pickers of one
 * test.
 */
#include "minigames/common/triggers/NodePointer.h"

#include "support/PowerUpTest.h"

using namespace minigames;
using namespace platform;

namespace test {

class CellPicker : public PowerUpTest {
protected:
    void open(PickerOptions pickerOptions = {}) {
        picker = create<NodePointer>(minigame(), minigame().container(), std::move(pickerOptions));
        // The node is read inside the callback because, with the default options, triggerParams()
        // is null again once the pick is over.
        picker->trigger([this] { picked.push_back(picker->triggerParams()); });
    }

    std::shared_ptr<NodePointer> picker;
    NodeList picked;
};

TEST_F(CellPicker, WaitsThroughTouchesThatFindNothingToPick) {
    start({.board = quietBoardWith({{{0, 0}, '-'}, {{3, 1}, '1'}, {{5, 3}, '~'}, {{3, 3}, 'G'}})});
    open();
    // The cell marked '-' is reached from its right neighbour, one cell width of 71 units away.
    player().tapAt(level->pointOf({1, 0}) - Point{71, 0});
    level->tap({3, 1});
    level->tap({5, 3});
    player().tapAt({384, 100});
    // Half a cell is 35.5 units, so a drag of 40 ends outside the cell where it began and picks
    // nothing.
    player().drag(level->pointOf({6, 2}), level->pointOf({6, 2}) + Point{40, 0});
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(turnIsHeld());

    level->tap({3, 3});
    EXPECT_EQ(picked, NodeList{node(3, 3)});
    EXPECT_TRUE(turnIsHeld());
    EXPECT_EQ(host().audio().timesPlayed("gemClick_01"), 1);
    EXPECT_FALSE(pickerIsOpen());
    EXPECT_EQ(picker->triggerParams(), nullptr);
}

TEST_F(CellPicker, ADragPicksWhereItEndsAndSwapsNothingEvenOnATallScreen) {
    options.screenWidth = 1080;
    options.screenHeight = 2340;
    start({.board = quietBoard()});
    using enum PickerOptions::Highlight;
    for (const auto highlight : {SingleNode, NodeRange, Row, Column}) {
        open({.highlight = highlight, .range = 2});
        EXPECT_TRUE(player().canTap(WAVE));
        level->swipe({2, 5}, {2, 6});
        // A pick holds the turn for whoever uses the node. Nobody does here, so the lock is given
        // back before the next picker opens.
        minigame().abilitiesController().decreaseEndOfTurnLock();
    }
    EXPECT_EQ(picked, NodeList(4, node(2, 6)));
    EXPECT_EQ(rows(), quietBoard());
}

TEST_F(CellPicker, CanBeHeldToTheTopOrBottomRows) {
    start({.board = quietBoard()});
    // A power of 2 admits rows 0 and 1, so the tap on row 2 is refused.
    open({.areaType = PickerOptions::Area::TopLine, .areaPower = 2});
    level->tap({0, 2});
    level->tap({0, 1});
    open({.areaType = PickerOptions::Area::BottomLine});
    level->tap({4, 5});
    level->tap({4, 6});

    EXPECT_EQ(picked, (NodeList{node(0, 1), node(4, 6)}));
}

TEST_F(CellPicker, PausedItStillShieldsTheBoardAndWithoutForceCleanItStays) {
    start({.board = quietBoard()});
    open({.forceClean = false});
    picker->pause();
    level->swipe({2, 5}, {2, 6});
    EXPECT_FALSE(minigame().anyActionsInProgress());

    picker->resume();
    level->tap({1, 1});
    // Without forceClean the choice outlives the pick, and the picker stays until it is aborted
    // and cleaned.
    EXPECT_EQ(picker->triggerParams(), node(1, 1));
    picker->abort();
    picker->clean();
    EXPECT_FALSE(pickerIsOpen());
}

} // namespace test
