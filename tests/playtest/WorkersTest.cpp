/*
 * Runs five jobs on two workers and checks that answers come back in job order, with a thrown,
 * killed or hung job leaving just its own error.
 */
#include "playtest/Workers.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace playtest;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST(Workers, EveryJobAnswersInItsPlaceWhateverBecomesOfTheOthers) {
    int setUp = 10;
    const auto results = Workers(2).run(5, [&](int index) {
        if (index == 1)
            throw std::logic_error("No ball.");
        if (index == 2)
            std::raise(SIGKILL);
        if (index == 3)
            std::raise(SIGALRM);
        // Each job counts on its own copy of setUp: job 0 gives 10 + 1 and job 4 gives 10 + 5.
        // With shared memory, job 4 would see job 0's addition and give 16.
        return std::to_string(setUp += index + 1);
    });

    EXPECT_THAT(results, ElementsAre(FieldsAre("11", ""), FieldsAre("", "No ball."), FieldsAre("", "Killed"),
                                     FieldsAre("", "It hung."), FieldsAre("15", "")));
}

} // namespace
