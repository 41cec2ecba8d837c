/*
 * Drives a scrolling list through simulated touches to check picking, removal, flicking,
 * spring-back and the scroll bar. The fixture puts twenty rows of height 100 into a list 400 high,
 * so the content is 2000 and the scroll range 1600. A row's right half is a button that removes
 * the row, which makes the x of a touch decide between picking (50) and removing (150). Movement
 * goes on after a touch ends, so the tests advance the host's clock before they read a resting
 * position.
 */
#include "platform/ui/List.h"

#include "host/headless/Driver.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollBar.h"
#include "support/HostedTest.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// 200 by 100, with a button over its right half.
struct Row : ItemRenderer {
    // The button is made by its member initialiser, which runs before this body places it.
    explicit Row(int number) : number(number) {
        setSize(200, 100);
        button->setSize(100, 100);
        button->setX(100);
    }

    int number;
    ButtonPtr button = add<Button>();
};

class Lists : public test::HostedTest {
protected:
    Lists() {
        list->setSize(300, 400);
        for (int number = 0; number < 20; ++number) {
            Row& row = *list->addRow<Row>(number);
            row.button->addListener(Button::TRIGGERED, this, [this, &row] { list->removeRow(row); });
        }
    }

    // Reports the picked rows by number, which stays with a row when removals shift its place.
    std::vector<int> picked() const {
        std::vector<int> numbers;
        for (const auto& row : list->selectedRows<Row>())
            numbers.push_back(row->number);
        return numbers;
    }

    host::Driver player{host};
    ListPtr list = Stage::instance().add<List>();
};

TEST_F(Lists, MultipleSelectionKeepsTheOrderOfPicking) {
    player.tapAt({50, 50});
    player.tapAt({50, 250});
    // With single selection the second tap replaces row 0 by row 2.
    EXPECT_THAT(picked(), ElementsAre(2));

    list->setAllowMultipleSelection(true);
    // Row 3 is tapped first and last; the second tap takes it out again, leaving 2, 0, 1.
    for (const double y : {350, 50, 150, 350})
        player.tapAt({50, y});
    EXPECT_THAT(picked(), ElementsAre(2, 0, 1));
    EXPECT_FALSE(list->rows()[3]->selected());
}

TEST_F(Lists, ARowsOwnButtonDoesNotPickItAndMayRemoveIt) {
    player.tapAt({150, 50});
    EXPECT_THAT(picked(), IsEmpty());
    // Nineteen rows remain: 1900 - 400.
    EXPECT_EQ(list->maxScrollPosition(), 1500);

    player.tapAt({50, 50});
    EXPECT_THAT(picked(), ElementsAre(1));
    // Row 1 has moved up into the top place and is picked by now, so removing it must also take it
    // out of the selection.
    player.tapAt({150, 50});
    EXPECT_THAT(picked(), IsEmpty());
}

TEST_F(Lists, AFlickScrollsAndGlidesWithoutPickingOrPressing) {
    // The drag starts on row 3's button; that all twenty rows remain shows that it did not count
    // as a press.
    player.drag({150, 350}, {150, 150});
    const double atRelease = list->scrollPosition();
    host.advance(3);
    EXPECT_GT(list->scrollPosition(), atRelease + 100);
    EXPECT_EQ(list->rows().size(), 20u);

    player.drag({50, 350}, {50, 150});
    // This tap lands while the list still glides. It stops the glide and is used up by that, so
    // nothing is picked.
    player.tapAt({50, 50});
    const double whereCaught = list->scrollPosition();
    host.advance(1);
    EXPECT_EQ(list->scrollPosition(), whereCaught);
    EXPECT_THAT(picked(), IsEmpty());
}

TEST_F(Lists, SpringsBackFromEitherEndAndWhenItsContentShrinks) {
    player.drag({50, 50}, {50, 350});
    EXPECT_LT(list->scrollPosition(), 0);
    host.advance(1.5);
    EXPECT_EQ(list->scrollPosition(), 0);

    list->scrollTo(1500);
    // Dragging up by 300 from 1500 passes the end at 1600, to which the list then returns.
    player.drag({50, 350}, {50, 50});
    host.advance(1.5);
    EXPECT_EQ(list->scrollPosition(), 1600);

    // Removing a row at the very end shortens the range to 1500 and leaves the position 100 beyond
    // it.
    player.tapAt({150, 50});
    host.advance(1.5);
    EXPECT_EQ(list->scrollPosition(), 1500);
}

TEST_F(Lists, TheBarMovesTheContent) {
    player.all<ScrollBar>().at(0)->setSkins(create<Quad>(20, 20), create<Quad>(20, 20));

    player.drag({290, 10}, {290, 170});
    host.advance(1);
    // Content moves five units for each unit of the bar, as 2000 is to 400: 160 * 5 = 800.
    EXPECT_NEAR(list->scrollPosition(), 800, 1e-6);
}

} // namespace
