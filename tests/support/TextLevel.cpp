/*
 * Translates a level drawn as text into the XML of a level file. toXml() visits the cells row by
 * row and writes a node for each one that is not a hole, along with the links that lead into it.
 * Marks become block codes by the level's legend or, failing that, by the inspector's type ids.
 */
#include "support/TextLevel.h"

#include "host/headless/BoardInspector.h"
#include "minigames/match3/data/BlockDataFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace test {
namespace {

// Nodes stand this far apart in the file: columns 0, 1 and 2 get x = 5, 10 and 15.
constexpr int EDITOR_STEP = 5;

// Everything outside the drawing counts as a hole, so `slides` and `armor` may be smaller than the
// board or empty.
char markAt(const Rows& rows, int column, int row) {
    const bool inside = row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
    return inside ? rows[row][column] : '-';
}

// Column 3 of row 2 gets 204. The ids stay unique as long as a row has no more than 100 cells.
int idOf(int column, int row) {
    return row * 100 + column + 1;
}

/// The size in editor units that puts that many cells one block apart: 317, 367 and 417 for the usual boards.
int editorSize(std::size_t cells) {
    const int gaps = static_cast<int>(cells) - 1;
    // Seven cells have 6 gaps, and min(348, 317) gives 317. The first term is the smaller one only
    // up to two gaps: three cells give min(116, 117) = 116.
    return std::min(gaps * 58, gaps * 50 + 17);
}

std::vector<std::string> allCodes() {
    std::vector<std::string> codes{"greyA", "greyB", "greyC", "whiteA", "whiteB", "blackA", "blackB"};
    for (const std::string colour : {"red", "orange", "yellow", "green", "blue", "purple"})
        for (const char* form : {"", "A", "B", "C", "D"})
            codes.push_back(colour + form);
    return codes;
}

// Gives the first code in the order of allCodes() whose type id fits the mark, or an empty one if
// none does. Case is ignored here, because a capital only adds a cage.
std::string codeOf(char mark) {
    const std::string_view typeId = host::BoardInspector::typeIdOf(static_cast<char>(std::tolower(mark)));
    for (const std::string& code : allCodes())
        if (minigames::BlockDataFactory::xmlTypeToTypeId(code) == typeId)
            return code;
    return {};
}

std::string nodeXml(const TextLevel& level, int column, int row) {
    const char mark = markAt(level.board, column, row);
    const char armor = markAt(level.armor, column, row);
    // A mark in the legend takes its code from there, and its capital then no longer means a cage.
    const bool inLegend = level.legend.contains(mark);
    return fmt::format(
        R"(<node id="{}" x="{}" y="{}" predefinedBlock="{}" caged="{}" armorLevel="{}" flyThrough="{}"/>)",
        idOf(column, row), (column + 1) * EDITOR_STEP, (row + 1) * EDITOR_STEP,
        inLegend ? level.legend.at(mark) : codeOf(mark), !inLegend && std::isupper(mark),
        std::isdigit(armor) ? armor : '0', mark == '~');
}

/// The links that lead into a cell from its left and from above.
std::string edgesXml(const TextLevel& level, int column, int row, int& nextId) {
    // `nextId` is shared by all cells, which keeps the edge ids unique over the level. A full
    // board of two by two without slides gets 4 edges, numbered 1 to 4.
    std::string xml;
    const auto link = [&](int fromColumn, int fromRow, bool slide) {
        // No link starts at a hole or outside the board, since no node with that id is written.
        if (markAt(level.board, fromColumn, fromRow) != '-')
            xml += fmt::format(R"(<edge id="{}" nodeA="{}" nodeB="{}" enabled="{}"/>)", nextId++,
                               idOf(fromColumn, fromRow), idOf(column, row), slide);
    };
    link(column - 1, row, false);
    link(column, row - 1, false);
    const char slide = markAt(level.slides, column, row);
    if (slide == '\\' || slide == 'V')
        link(column - 1, row - 1, true);
    if (slide == '/' || slide == 'V')
        link(column + 1, row - 1, true);
    return xml;
}

std::string blocksXml(const std::vector<std::string>& colours) {
    std::string xml;
    // The drawn colours come first, at equal odds, and then every code with 0. A drawn colour is
    // thus listed twice, and the six usual ones make 6 + 37 = 43 entries.
    for (const std::string& code : colours)
        xml += fmt::format(R"(<block type="{}" prob="10"/>)", code);
    for (const std::string& code : allCodes())
        xml += fmt::format(R"(<block type="{}" prob="0"/>)", code);
    return xml;
}

} // namespace

std::string TextLevel::toXml() const {
    std::string nodes;
    std::string edges;
    int nextEdgeId = 1;
    for (int row = 0; row < std::ssize(board); ++row)
        for (int column = 0; column < std::ssize(board[row]); ++column)
            if (board[row][column] != '-') {
                nodes += nodeXml(*this, column, row);
                edges += edgesXml(*this, column, row, nextEdgeId);
            }
    // The width is taken from the first row, so the board needs at least one. `extraXml` goes in
    // as it stands, without escaping.
    return fmt::format(R"(<map description="drawn"><movesLimit value="{}"/><size width="{}" height="{}"/>)"
                       "<nodes>{}</nodes><edges>{}</edges><blocks>{}</blocks>{}</map>",
                       moves, editorSize(board.front().size()), editorSize(board.size()), nodes, edges,
                       blocksXml(colours), extraXml);
}

} // namespace test
