/*
 * Builds two-step tutorial scripts from tables that pair a script id with a text key and a
 * highlight subject. createSteps() searches the match lessons and then the power-up lessons, and
 * teach() turns the row it finds into steps. The table in which the id stands decides the kind of
 * highlight, the arrow and the event that ends the lesson.
 */
#include "minigames/tutorial/TutorialStepFactory.h"

#include "minigames/match3/events/TutorialEvent.h"
#include "zun/manager/LanguageManager.h"

#include <fmt/format.h>

#include <array>

namespace minigames::TutorialStepFactory {
namespace {

struct Lesson {
    std::string_view scriptId;
    std::string_view textKey;
    /// The highlight's parameters.
    std::string_view subject;
};

constexpr auto MATCH_LESSONS = std::to_array<Lesson>({
    {"t-match3", "tut-match3", "red:3"},
    {"t-match4", "tut-match4", "red:4"},
    {"t-match5", "tut-match5", "orange:5"},
    {"t-matchL", "tut-matchL", "green:5"},
    {"t-matchT", "tut-matchT", "red:5"},
});

constexpr auto POWER_UP_LESSONS = std::to_array<Lesson>({
    {"t-powerup01", "tut-powerup01", "skill-LongAcrossBanner"},
    {"t-powerup02", "tut-powerup02", "skill-LongBalloon"},
    {"t-powerup03", "tut-powerup03", "skill-ClownCostume"},
    {"t-powerup04", "tut-powerup04", "skill-Horn"},
    {"t-powerup05", "tut-powerup05", "skill-DestroyBalloon"},
    {"t-powerup06", "tut-powerup06", "skill-ovenMitt"},
});

// The first step masks the screen at GAME_START, and the second lifts the mask when the event in
// until arrives. For "t-match3" the highlight reads "HIGHLIGHT_HINT:red:3", which addHighlight()
// splits into the name and the parameters red and 3, so one subject can carry several parameters.
TutorialScript teach(const Lesson& lesson, std::string_view highlight, std::string_view arrow, std::string_view until) {
    TutorialStep opening(TutorialEvent::GAME_START);
    opening.addCommand(TutorialStep::MASK).addHighlight(fmt::format("{}:{}", highlight, lesson.subject));
    // The text is looked up while the script is being built, so a later change of language does
    // not reach it.
    opening.text = zun::LanguageManager::byKey(lesson.textKey);
    opening.arrow = arrow;
    return {opening, TutorialStep(until).addCommand(TutorialStep::UNMASK)};
}

} // namespace

TutorialScript createSteps(std::string_view scriptId) {
    for (const Lesson& lesson : MATCH_LESSONS) {
        if (lesson.scriptId == scriptId)
            return teach(lesson, TutorialStep::HIGHLIGHT_HINT, {}, TutorialEvent::SWAP_START);
    }
    for (const Lesson& lesson : POWER_UP_LESSONS) {
        if (lesson.scriptId == scriptId)
            return teach(lesson, TutorialStep::HIGHLIGHT_PLAYER_SPELL, TutorialStep::ARROW_TOP,
                         TutorialEvent::PRE_CAST_SPELL);
    }
    return {};
}

TutorialStep createContinueStep(std::string_view text) {
    TutorialStep step(TutorialEvent::CONTINUE);
    step.addCommand(TutorialStep::UNMASK).addCommand(TutorialStep::RESUME);
    step.text = text;
    return step;
}

} // namespace minigames::TutorialStepFactory
