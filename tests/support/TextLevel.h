#pragma once

#include <map>
#include <string>
#include <vector>

namespace test {

using Rows = std::vector<std::string>;

/// A level whose board is drawn as text, in the marks of host::BoardInspector, with `.` for a random block.
/// Side neighbours are linked, and the level knows every block type. Each of the four sides needs a cell.
struct TextLevel {
    Rows board;
    /// Drawn over the same cells: `\` is also fed by a slide from the upper left, `/` from the upper right, `V` both.
    Rows slides;
    /// Drawn over the same cells: a digit is the tile's armour.
    Rows armor;
    /// Further marks, or other meanings for the usual ones, as level block codes: {{'H', "blueB"}}.
    std::map<char, std::string> legend;
    /// The codes of the types that are drawn at random.
    std::vector<std::string> colours{"red", "orange", "yellow", "green", "blue", "purple"};
    int moves = 20;
    /// Further children of the root: objectives, stars, a delivery queue.
    std::string extraXml;

    std::string toXml() const;
};

} // namespace test
