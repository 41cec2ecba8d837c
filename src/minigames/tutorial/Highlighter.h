#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

#include <optional>

namespace platform {
class Shape;
}

namespace minigames {

class MinigameManager;
class Player;
class TutorialStep;

/// Finds what a step's highlight names and draws a hole over it. A highlight that asks the player to act also freezes
/// everything else: the other blocks, the power-up buttons and the idle hint.
class Highlighter {
public:
    static constexpr double BLOCK_WIDTH = 76;
    static constexpr double BLOCK_HEIGHT = 76;

    Highlighter(MinigameManager& minigame, platform::Shape& holes) : _minigame(minigame), _holes(holes) {}

    /// The data is that of the event which triggered the step.
    void findHighlight(const TutorialStep& step, const platform::Value& data);
    /// The cell of the block that is to be moved, for a HIGHLIGHT_HINT step that has a move.
    std::optional<platform::Rect> findHintedCell(const TutorialStep& step) const;
    /// Frees the blocks and the hint. The power-up buttons come back when the use of one ends.
    void unfreeze();

private:
    void freezze();

    void highlightHint(const TutorialStep& step);
    void highlightSwapPair(std::string_view propertyA, std::string_view propertyB);
    void highlightProperty(const TutorialStep& step);
    void highlightColour(std::string_view colour);
    void highlightNodes(const platform::Value& nodeIds);
    void highlightSpells(const Player* owner, std::string_view typeId);
    void highlightBar(const Player* owner);
    void highlightBlock(const Block& block);
    /// Makes a hole, through which the block can be picked.
    void open(Block& block);

    const BlockList& blocks() const;

    MinigameManager& _minigame;
    platform::Shape& _holes;
};

} // namespace minigames
