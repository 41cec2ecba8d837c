/*
 * Turns the compact strings of a tutorial script into names and parameter lists. The constructor
 * and the two add methods do the splitting, so the getters only look up stored pieces.
 */
#include "minigames/tutorial/TutorialStep.h"

#include "minigames/match3/utils/Lists.h"
#include "utils/StringUtil.h"

namespace minigames {

using utils::StringUtil::split;

TutorialStep::TutorialStep(std::string_view trigger, std::shared_ptr<TutorialStep> ifStep)
    : _ifStep(std::move(ifStep)) {
    // "NAME:a;b" gives the name NAME and the parameters a and b. A third piece after another colon
    // is ignored.
    const Params pieces = split(trigger, ':');
    _stepName = pieces.front();
    if (pieces.size() > 1 && !pieces[1].empty())
        _stepParams = split(pieces[1], ';');
}

TutorialStep& TutorialStep::addCommand(std::string_view command) {
    const Params pieces = split(command, ':');
    _commandList.push_back(pieces.front());
    // Adding a command again lists it twice but replaces its parameters; if the new text has none,
    // the earlier ones stay.
    if (pieces.size() > 1)
        _commandParams[pieces.front()].assign(pieces.begin() + 1, pieces.end());
    return *this;
}

bool TutorialStep::hasCommand(std::string_view name) const {
    return contains(_commandList, name);
}

TutorialStep::Params TutorialStep::commandParams(std::string_view name) const {
    const auto found = _commandParams.find(name);
    return found == _commandParams.end() ? Params() : found->second;
}

TutorialStep& TutorialStep::addHighlight(std::string_view highlight) {
    const Params pieces = split(highlight, ':');
    _highlight = pieces.front();
    _highlightParams.assign(pieces.begin() + 1, pieces.end());
    return *this;
}

// An index out of range gives an empty text, so callers can ask for optional parameters without
// checking the count.
std::string TutorialStep::highlightParam(int index) const {
    return index >= 0 && index < std::ssize(_highlightParams) ? _highlightParams[static_cast<std::size_t>(index)] : "";
}

} // namespace minigames
