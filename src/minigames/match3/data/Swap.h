#pragma once

#include "minigames/match3/Match3Types.h"

#include <string_view>

namespace minigames {

/// A swap that the board allows. A special is a block with a swap value, the parameter of its SWAP_ACTION.
struct Swap {
    BlockPtr swapPairA;
    BlockPtr swapPairB;

    bool hasSpecial(std::string_view value) const;
    /// One block has the one value and the other the other.
    bool isSpecialSwap(std::string_view first, std::string_view second) const;
    bool hasType(const std::vector<std::string>& types) const;
    /// One block has the value, and the other is of one of the types.
    bool isSpecialWithType(std::string_view value, const std::vector<std::string>& types) const;

    /// Whether the swap counts as a move even though it makes no group.
    static bool swapIsAMoveFilter(const Swap& swap);

    void clean() { *this = {}; }
};

} // namespace minigames
