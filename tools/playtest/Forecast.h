#pragma once

#include "minigames/match3/interfaces/IRefillLogic.h"

#include <string_view>

namespace playtest {

/// What a swap would do at once, as far as a player can tell by looking: the matches, and the blasts that they set
/// off. What falls afterwards is not foreseen.
class Forecast {
public:
    /// A block that is struck, and where it stands after the swap.
    struct Hit {
        minigames::Node* node;
        const minigames::Block* block;
    };

    Forecast(minigames::IEngineSettings& hub, minigames::Move swap);

    /// Empty for a swap that the board would take back.
    const std::vector<Hit>& hits() const { return _hits; }
    /// The type ids of the special blocks that the matches make.
    const std::vector<std::string>& specialsMade() const { return _specialsMade; }

private:
    bool combine();
    void combineWithClown(const minigames::Block& clown, const minigames::Block& other);
    void match(const minigames::BlockList& group);
    void noteSpecialOf(const minigames::BlockList& group);

    /// False when the node has nothing to strike, or has been struck already.
    bool record(minigames::Node* node);
    void strike(const minigames::NodeList& nodes);
    minigames::NodeList reachOf(std::string_view blast, minigames::Node* node) const;

    const minigames::Block* blockOn(const minigames::Node* node) const;
    minigames::Node* nodeOf(const minigames::Block& block) const;

    minigames::IEngineSettings& _hub;
    minigames::Move _swap;
    std::vector<Hit> _hits;
    std::vector<std::string> _specialsMade;
};

} // namespace playtest
