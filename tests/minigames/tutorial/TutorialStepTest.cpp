/*
 * Checks how a tutorial step splits its trigger, command and highlight strings into names and
 * parameters.
 */
#include "minigames/tutorial/TutorialStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using minigames::TutorialStep;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(TutorialStep, ReadsItsTrigger) {
    // A bare colon gives no parameters, but an empty place between two semicolons is kept.
    // Anything after a second colon is dropped.
    const std::pair<std::string, TutorialStep::Params> cases[]{
        {"GO", {}}, {"GO:", {}}, {"GO:a", {"a"}}, {"GO:a;;b", {"a", "", "b"}}, {"GO:a;b:ignored", {"a", "b"}},
    };
    for (const auto& [trigger, params] : cases) {
        EXPECT_EQ(TutorialStep(trigger).stepName(), "GO");
        EXPECT_EQ(TutorialStep(trigger).stepParams(), params) << trigger;
    }
}

TEST(TutorialStep, KeepsEveryCommandButOnlyTheLatestParametersAndHighlight) {
    TutorialStep step("GO");
    step.addCommand("CHARGE:old").addCommand("MASK").addCommand("CHARGE:ANY:0.5").addCommand("CHARGE");
    step.addHighlight("FIRST:a:b:c").addHighlight("SECOND:red:3");

    EXPECT_THAT(step.commandList(), ElementsAre("CHARGE", "MASK", "CHARGE", "CHARGE"));
    // Parameters are kept by command name: the later CHARGE replaces "old", and the last one,
    // which has none, leaves ANY and 0.5 in place.
    EXPECT_THAT(step.commandParams("CHARGE"), ElementsAre("ANY", "0.5"));
    EXPECT_THAT(step.commandParams("MASK"), IsEmpty());
    EXPECT_EQ(step.highlight(), "SECOND");
    EXPECT_EQ(step.highlightParam(1), "3");
    // An index past either end gives an empty string.
    EXPECT_EQ(step.highlightParam(2) + step.highlightParam(-1), "");
}

} // namespace
