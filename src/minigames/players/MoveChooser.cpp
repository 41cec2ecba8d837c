/*
 * Gathers the swaps and matches of a board once, in the constructor, and answers later questions
 * from those two lists. Matches are kept in descending order, so the first that passes a test is
 * the best and the last is the worst. Swaps have no rank, so a shuffled copy is searched instead.
 * An empty choice means that nothing fits.
 */
#include "minigames/players/MoveChooser.h"

#include "minigames/match3/data/BlockProperties.h"
#include "minigames/players/AdvancedAI.h"
#include "platform/core/System.h"
#include "utils/Collections.h"

#include <algorithm>

namespace minigames {

// The match search reads _swaps, so _swaps must stay declared before _matches: members are
// initialised in that order.
MoveChooser::MoveChooser(IGameEngine& engine)
    : _swaps(AdvancedAI::findAllAvailableSwaps(engine)), _matches(AdvancedAI::findAllAvailableMatches(_swaps, engine)) {
    rankBy(SwapToMatch::compareByNumberOfBlocks);
}

void MoveChooser::rankByBiggestGroup() {
    // The sort is stable, so matches that tie here keep the order by number of blocks from the
    // constructor.
    rankBy(SwapToMatch::compareByNumberOfBlocksInSingleMatch);
}

MoveChooser::Choice MoveChooser::swapWhere(const std::function<bool(const Swap&)>& fits) const {
    // Shuffling a copy leaves the member alone and makes the first hit a random one.
    std::vector<Swap> swaps = _swaps;
    utils::VectorUtils::shuffleVector(swaps);
    const auto found = std::ranges::find_if(swaps, fits);
    return found == swaps.end() ? Choice() : *found;
}

MoveChooser::Choice MoveChooser::swapWith(std::string_view swapValue) const {
    return swapWhere([&](const Swap& swap) { return swap.hasSpecial(swapValue); });
}

MoveChooser::Choice MoveChooser::swapOf(std::string_view firstValue, std::string_view secondValue) const {
    return swapWhere([&](const Swap& swap) { return swap.isSpecialSwap(firstValue, secondValue); });
}

MoveChooser::Choice MoveChooser::bestMatch() const {
    return matchAt(0);
}

MoveChooser::Choice MoveChooser::worstMatch() const {
    return _matches.empty() ? Choice() : _matches.back().swap();
}

MoveChooser::Choice MoveChooser::randomMatch() const {
    const double count = static_cast<double>(_matches.size());
    // With no matches the index is 0, which matchAt() turns into an empty choice.
    return matchAt(static_cast<std::size_t>(platform::System::instance().random() * count));
}

MoveChooser::Choice MoveChooser::matchOfAtLeast(int groupSize) const {
    return matchWhere([&](const SwapToMatch& match) { return match.numberOfBlocksInBiggestMatch() >= groupSize; });
}

MoveChooser::Choice MoveChooser::matchOfType(std::string_view type) const {
    return matchWhere([&](const SwapToMatch& match) { return match.isType(type); });
}

MoveChooser::Choice MoveChooser::matchThatDetonates() const {
    return matchWhere([](const SwapToMatch& match) { return match.isSpecialMatch(BlockProperties::DESTROY_ACTION); });
}

MoveChooser::Choice MoveChooser::matchThatCharges(const Player& player) const {
    const SwapToMatch* match = AdvancedAI::findNeededMana(_matches, player);
    return match ? match->swap() : Choice();
}

void MoveChooser::rankBy(bool (*isSmaller)(const SwapToMatch&, const SwapToMatch&)) {
    // Swapping the arguments makes the order descending.
    std::ranges::stable_sort(_matches, [&](const SwapToMatch& a, const SwapToMatch& b) { return isSmaller(b, a); });
}

MoveChooser::Choice MoveChooser::matchWhere(const std::function<bool(const SwapToMatch&)>& fits) const {
    const auto found = std::ranges::find_if(_matches, fits);
    return found == _matches.end() ? Choice() : found->swap();
}

MoveChooser::Choice MoveChooser::matchAt(std::size_t index) const {
    return index < _matches.size() ? _matches[index].swap() : Choice();
}

} // namespace minigames
