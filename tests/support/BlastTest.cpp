/*
 * Turns a drawing into a level, strikes blocks in it and draws the outcome in the same marks. lay
 * records which block starts in which cell and listens for destruction; destroy and swap cause it,
 * and destroyed looks the recorded blocks up by identity, so it does not matter where they are by
 * then. lay has to come first, since it resets the records and sets the listener.
 */
#include "support/BlastTest.h"

#include "minigames/match3/data/BlockProperties.h"

namespace test {

using namespace minigames;

namespace {

constexpr int SIZE = 9;
constexpr double SWAP_SECONDS = 0.35;

bool isSpareMove(int column) {
    return column == 0 || column == 1 || column == 3;
}

Rows fillOut(Rows board) {
    board.resize(SIZE);
    for (int row = 0; row < SIZE; ++row) {
        board[row].resize(SIZE, '.');
        for (int column = 0; column < SIZE; ++column) {
            // Filled neighbours differ: along a row the colours run o, y, g, b, and the next row
            // is shifted by two, so below "oygb" comes "gboy". The purples in columns 0, 1 and 3
            // leave a move, as swapping columns 2 and 3 lines up three.
            char& mark = board[row][column];
            if (mark == '.' || mark == '+')
                mark = row == SIZE - 1 && isSpareMove(column) ? 'p' : "oygb"[(column + 2 * row) % 4];
        }
    }
    return board;
}

} // namespace

void BlastTest::lay(Rows drawing, TextLevel rest, const Goals& goals) {
    _drawing = std::move(drawing);
    _delays.clear();
    _laid.assign(SIZE, {});
    // Any board that the caller put into rest is replaced by the drawing.
    rest.board = fillOut(_drawing);
    start(rest, goals);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column)
            _laid[row].push_back(block(column, row));
    }
    minigame().engine().eventDispatcher().addListener(Match3LogicEvent::DESTROYING_BLOCKS, this,
                                                      &BlastTest::onDestroying);
}

void BlastTest::destroy(Cell cell) {
    minigame().engine().requestDestruction({{block(cell.column, cell.row)}});
}

void BlastTest::swap(Cell from, Cell to) {
    minigame().engine().requestSwap(block(to.column, to.row), block(from.column, from.row));
    host().advance(SWAP_SECONDS);
}

Rows BlastTest::destroyed() const {
    Rows picture = _drawing;
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const bool drawn = row < std::ssize(picture) && column < std::ssize(picture[row]);
            const bool hit = _delays.contains(laid(column, row));
            // A missing hit turns a mark into `.`, and an unexpected one turns `.` into `+`, so
            // either makes the picture differ from the drawing.
            if (drawn && (!hit || picture[row][column] == '.'))
                picture[row][column] = hit ? '+' : '.';
            EXPECT_TRUE(drawn || !hit) << "A block outside the drawing was hit: " << column << ", " << row;
        }
    }
    return picture;
}

void BlastTest::makeSpecial(Cell cell, std::string_view swapValue, std::string_view destroyAction) {
    Block& special = *block(cell.column, cell.row);
    special.addProperty(BlockProperties::SWAP_ACTION);
    special.setPropertyParam(BlockProperties::SWAP_ACTION, swapValue);
    special.addProperty(BlockProperties::DESTROY_ACTION);
    special.setPropertyParam(BlockProperties::DESTROY_ACTION, destroyAction);
}

void BlastTest::onDestroying(const Match3LogicEvent& event) {
    // emplace keeps the first delay if a block is reported again.
    for (const BlockPtr& block : event.destroyedBlocks)
        _delays.emplace(block, block->destroyDelay());
}

} // namespace test
