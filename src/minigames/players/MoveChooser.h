#pragma once

#include "minigames/match3/data/SwapToMatch.h"

#include <functional>
#include <optional>

namespace minigames {

class Player;

/// The moves of a board as it stands, from which the hint and the computer opponent pick by their priorities.
/// A question about swaps is answered at random among those that fit, one about matches by the best that fits.
class MoveChooser {
public:
    using Choice = std::optional<Swap>;

    /// The matches start out ranked by the number of blocks that they destroy.
    explicit MoveChooser(IGameEngine& engine);

    void rankByBiggestGroup();

    Choice swapWhere(const std::function<bool(const Swap&)>& fits) const;
    Choice swapWith(std::string_view swapValue) const;
    Choice swapOf(std::string_view firstValue, std::string_view secondValue) const;

    Choice bestMatch() const;
    Choice worstMatch() const;
    Choice randomMatch() const;
    Choice matchOfAtLeast(int groupSize) const;
    Choice matchOfType(std::string_view type) const;
    /// One that sets a special block off.
    Choice matchThatDetonates() const;
    /// The one that gives most of the mana that the player's spells need.
    Choice matchThatCharges(const Player& player) const;

private:
    void rankBy(bool (*isSmaller)(const SwapToMatch&, const SwapToMatch&));
    Choice matchWhere(const std::function<bool(const SwapToMatch&)>& fits) const;
    Choice matchAt(std::size_t index) const;

    std::vector<Swap> _swaps;
    std::vector<SwapToMatch> _matches;
};

} // namespace minigames
