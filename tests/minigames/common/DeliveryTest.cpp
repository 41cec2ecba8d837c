/*
 * Follows delivery items from the level's queue onto the board and out at the bottom. An item
 * waits in blocksToInject until a cleared cell makes room in the top row, and the next one is
 * released only while the items on the board stay below the cap.
 */
#include "minigames/match3/interfaces/ILogicManager.h"
#include "support/BlastTest.h"

#include <fmt/format.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Deliveries : public BlastTest {
protected:
    // Writes the queue as level XML, with the items in the order of the codes given.
    static TextLevel withQueue(int cap, const std::vector<std::string>& codes) {
        std::string items;
        for (const std::string& code : codes)
            items += fmt::format(R"(<item typeId="{}"/>)", code);
        return {.extraXml = fmt::format(R"(<deliveryQueue cap="{}">{}</deliveryQueue>)", cap, items)};
    }

    void clear(Cell cell) {
        destroy(cell);
        level->waitUntilSettled();
    }

    const std::vector<std::string>& waiting() const { return hub().logicManager().blocksToInject(); }
};

TEST_F(Deliveries, ItemsEnterOneAtATimeUpToTheCap) {
    lay({}, withQueue(2, {"greyA", "greyB", "greyC"}));
    EXPECT_THAT(waiting(), ElementsAre("block-delivery-trumpets"));

    clear({8, 0});
    EXPECT_THAT(waiting(), ElementsAre("block-delivery-band"));
    clear({6, 0});
    // Both items are in the top row, at columns 8 and 6. That meets the cap of 2, so the third is
    // held back and nothing is waiting.
    EXPECT_THAT(rows()[0], testing::EndsWith("2b1"));
    EXPECT_THAT(waiting(), IsEmpty());
}

TEST_F(Deliveries, AnItemOnTheBottomRowCountsAndMakesRoomForTheNext) {
    lay({"", "", "", "", "", "", "", "........1", "........+"}, withQueue(1, {"greyB"}),
        {{.kind = "blockType", .type = "greyA", .count = 2}, {.kind = "blockType", .type = "greyB", .count = 2}});
    // The item already laid counts towards the cap of 1.
    EXPECT_THAT(waiting(), IsEmpty());

    clear({8, 8});
    host().advance(3);
    // destroyed() marks a block where it was laid, so the item shows in row 7 although it left
    // from row 8.
    EXPECT_EQ(destroyed()[7], "........1");
    EXPECT_EQ(rows()[0].back(), '2');
    EXPECT_EQ(level->objectiveShown(0), "1");
    // Entering the board does not count as a delivery; the second objective keeps its 2.
    EXPECT_EQ(level->objectiveShown(1), "2");
}

TEST_F(Deliveries, DeliveringTheLastItemWinsTheLevel) {
    lay({"", "", "", "", "", "", "", "........1"}, {.moves = 2}, {{.type = "delivery"}});
    clear({8, 8});

    ASSERT_EQ(level->endRequests().size(), 1U);
    EXPECT_TRUE(level->endRequests()[0]["won"].toBool());
}

TEST_F(Deliveries, AnUnknownCodeIsLoggedAndSkipped) {
    lay({}, withQueue(1, {"tuba", "greyC"}));
    clear({8, 0});

    EXPECT_TRUE(host().system().traced("Unknown block code in the delivery queue: tuba"));
    // The unknown code takes up no place: the item after it enters at the first clearing.
    EXPECT_EQ(rows()[0].back(), '3');
}

} // namespace
} // namespace test
