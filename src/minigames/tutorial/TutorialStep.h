#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace minigames {

/// One step of a tutorial script: the moment of play that it waits for, and what the player then sees and may touch.
/// An empty text stands for none.
class TutorialStep {
public:
    using Params = std::vector<std::string>;

    /// The commands. A step carries them out in this order, whatever the order in which they were added.
    static constexpr std::string_view UNFREZZE = "UNFREZZE";
    static constexpr std::string_view PAUSE = "PAUSE";
    static constexpr std::string_view RESUME = "RESUME";
    static constexpr std::string_view MASK = "MASK";
    static constexpr std::string_view UNMASK = "UNMASK";
    static constexpr std::string_view LOCK = "LOCK";
    /// Parameters: a use type or ANY, and the share of the meters to fill; both optional.
    static constexpr std::string_view CHARGE_PLAYER_SPELL = "CHARGE_PLAYER_SPELL";

    /// Parameters: a colour, a least group size, and optionally a block property that counts in place of the colour.
    static constexpr std::string_view HIGHLIGHT_HINT = "HIGHLIGHT_HINT";
    /// Parameters: a property of each block.
    static constexpr std::string_view HIGHLIGHT_SWAP_PAIR = "HIGHLIGHT_SWAP_PAIR";
    /// Parameters: a property, and optionally its value and "neighbours".
    static constexpr std::string_view HIGHLIGHT_GEM_PROP = "HIGHLIGHT_GEM_PROP";
    /// Optional parameter: a colour.
    static constexpr std::string_view HIGHLIGHT_ALL_GEMS = "HIGHLIGHT_ALL_GEMS";
    static constexpr std::string_view HIGHLIGHT_LONG_MATCH = "HIGHLIGHT_LONG_MATCH";
    /// Optional parameter of these two: a skill's type id or ANY.
    static constexpr std::string_view HIGHLIGHT_PLAYER_SPELL = "HIGHLIGHT_PLAYER_SPELL";
    static constexpr std::string_view HIGHLIGHT_OPPONENT_SPELL = "HIGHLIGHT_OPPONENT_SPELL";
    static constexpr std::string_view HIGHLIGHT_PLAYER_BAR = "HIGHLIGHT_PLAYER_BAR";
    static constexpr std::string_view HIGHLIGHT_OPPONENT_BAR = "HIGHLIGHT_OPPONENT_BAR";
    static constexpr std::string_view HIGHLIGHT_TIMER = "HIGHLIGHT_TIMER";
    static constexpr std::string_view HIGHLIGHT_BOARD = "HIGHLIGHT_BOARD";

    /// The side of the open area on which the arrow stands.
    static constexpr std::string_view ARROW_TOP = "ARROW_TOP";
    static constexpr std::string_view ARROW_RIGHT = "ARROW_RIGHT";
    static constexpr std::string_view ARROW_BOTTOM = "ARROW_BOTTOM";
    static constexpr std::string_view ARROW_LEFT = "ARROW_LEFT";

    static constexpr std::string_view ANY = "ANY";

    /// The trigger reads "NAME" or "NAME:first;second". The if-step may trigger once while this step waits.
    explicit TutorialStep(std::string_view trigger, std::shared_ptr<TutorialStep> ifStep = nullptr);

    std::string text;
    std::string arrow;
    std::string sound;
    /// The wait of a DELAY step, in seconds.
    double delay = 0;

    const std::string& stepName() const { return _stepName; }
    const Params& stepParams() const { return _stepParams; }

    /// Reads "NAME:first:second".
    TutorialStep& addCommand(std::string_view command);
    const std::vector<std::string>& commandList() const { return _commandList; }
    bool hasCommand(std::string_view name) const;
    Params commandParams(std::string_view name) const;

    /// Reads "NAME:first:second", and replaces an earlier highlight.
    TutorialStep& addHighlight(std::string_view highlight);
    const std::string& highlight() const { return _highlight; }
    const Params& highlightParams() const { return _highlightParams; }
    std::string highlightParam(int index) const;

    const TutorialStep* ifStep() const { return _ifStep.get(); }
    /// Hands the if-step over.
    std::shared_ptr<TutorialStep> clearIfStep() { return std::move(_ifStep); }

private:
    std::string _stepName;
    Params _stepParams;
    std::vector<std::string> _commandList;
    std::map<std::string, Params, std::less<>> _commandParams;
    std::string _highlight;
    Params _highlightParams;
    std::shared_ptr<TutorialStep> _ifStep;
};

using TutorialScript = std::vector<TutorialStep>;

} // namespace minigames
