/*
 * Answers questions about the two blocks of a swap without regard to which is which, by trying
 * both orders. Both blocks must be set, as they are used unchecked.
 */
#include "minigames/match3/data/Swap.h"

#include "minigames/match3/Block.h"

#include <algorithm>

namespace minigames {
namespace {

bool isOfAnyType(const Block& block, const std::vector<std::string>& types) {
    return std::ranges::any_of(types, [&](const std::string& type) { return block.isType(type); });
}

} // namespace

bool Swap::hasSpecial(std::string_view value) const {
    return swapPairA->swapValue() == value || swapPairB->swapValue() == value;
}

// When both values are the same, both blocks must carry it; one is not enough.
bool Swap::isSpecialSwap(std::string_view first, std::string_view second) const {
    const std::string a = swapPairA->swapValue();
    const std::string b = swapPairB->swapValue();
    return (a == first && b == second) || (b == first && a == second);
}

bool Swap::hasType(const std::vector<std::string>& types) const {
    return isOfAnyType(*swapPairA, types) || isOfAnyType(*swapPairB, types);
}

// The type and the value must come from different blocks.
bool Swap::isSpecialWithType(std::string_view value, const std::vector<std::string>& types) const {
    return (isOfAnyType(*swapPairA, types) && swapPairB->swapValue() == value) ||
           (isOfAnyType(*swapPairB, types) && swapPairA->swapValue() == value);
}

bool Swap::swapIsAMoveFilter(const Swap& swap) {
    // An amplifier counts with any partner, a powerBlock only with another powerBlock.
    return swap.isSpecialSwap("powerBlock", "powerBlock") || swap.hasSpecial("amplifier");
}

} // namespace minigames
