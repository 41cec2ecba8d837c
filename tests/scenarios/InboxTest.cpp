/*
 * Plays through the inbox popup with requests that friends have sent through a simulated
 * community. A test opens the inbox with a chosen number of lives and list of requests, taps on
 * rows or on the button that accepts all, and compares three views of the result: the popup, the
 * player's profile and the requests still held by the community. Sender ids follow the order of
 * the list, starting at 101, which is how the expectations tell requests apart.
 */
#include "platform/display/Image.h"
#include "support/SocialTest.h"
#include "zun/data/UserModel.h"
#include "zun/view/popup/messageSlot/MessageSlot.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Inbox : public test::SocialTest {
protected:
    /// The friends 101, 102, ... have each sent a request of that type.
    host::Driver openWith(int lives, const std::vector<std::string_view>& types) {
        // The types are captured by value, so the preparation does not depend on the caller's
        // list. For {"Gift", "AskFor"} it sends a Gift from 101 and an AskFor from 102.
        launchConnected([types](auto&) {
            for (int sender = 101; const auto type : types)
                community().sendToPlayer(std::to_string(sender++), type);
        });
        // Only lowers the energy. Asking for more lives than the profile already has leaves it
        // unchanged.
        while (user().energy() > lives)
            user().setEnergy(user().energy() - 1);
        return open();
    }

    host::Driver open() {
        player().tap("inboxButton");
        return popup("messages");
    }

    std::size_t rowCount() { return player().all<MessageSlot>().size(); }
    /// From the top.
    host::Driver row(std::size_t index) {
        // The slots are found from the bottom up, so the index is mirrored: of two rows, row(0) is
        // at(1). An index past the last row wraps round to a huge value that at() rejects.
        return host::Driver(host(), player().all<MessageSlot>().at(rowCount() - 1 - index));
    }

    // Asks the community and not the popup, so a row that vanished without its request being
    // removed would show up here.
    static std::vector<std::string> sendersStillWaiting() {
        std::vector<std::string> ids;
        for (const auto& request : community().inboxOf(host::Community::PLAYER_ID))
            ids.push_back(request.sender.id);
        return ids;
    }
};

TEST_F(Inbox, GiftsGiveLivesUpToFiveAndTheRestWaits) {
    openWith(4, {"Gift", "Gift"});
    EXPECT_EQ(row(0).textOf("messageText"), "Asha sent you a life. You got free life! Return it back.");
    EXPECT_FALSE(row(0).sees("generic"));

    row(0).tap("acceptButton");
    EXPECT_EQ(rowCount(), 1u);
    EXPECT_EQ(counter("inboxButton"), "1");
    EXPECT_EQ(storedProfile()["energy"], Value(5));
    EXPECT_EQ(storedProfile()["receiveLives"], Value(1));

    // The first gift has raised the lives from 4 to 5. The second no longer fits, so its request
    // stays and receiveLives remains at 1.
    row(0).tap("acceptButton");
    answer("messagesLivesFull", "okButton");
    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(user().receiveLives(), 1);
    EXPECT_THAT(sendersStillWaiting(), ElementsAre("102"));
}

TEST_F(Inbox, AnAskIsAnsweredAtFullLivesWithoutUsingUpTheDaysGift) {
    openWith(5, {"AskFor"});
    EXPECT_EQ(row(0).textOf("messageText"), "Asha has asked you for life. Help your friend.");

    row(0).tap("acceptButton");
    answerSheet("confirm");

    EXPECT_EQ(community().inboxOf("101").at(0).data, R"({"type":"Gift"})");
    // The life has gone out, as the Gift in the inbox of 101 shows, but it is not entered among
    // the gifts sent.
    EXPECT_THAT(user().giftsSendFbids, IsEmpty());
    EXPECT_THAT(sendersStillWaiting(), IsEmpty());
    EXPECT_EQ(rowCount(), 0u);
}

// From 3 lives, the gifts of 101 and 102 fill up to 5 and 103 waits. At 5 lives the ask is still
// answered, while the gift waits behind a notice. From 0, two gifts give 2 lives, two asks are
// answered, and the Poke is removed without giving anything.
TEST_F(Inbox, AcceptAllTakesWhatFitsAndAnswersEveryAsk) {
    const struct {
        int lives;
        std::vector<std::string_view> inbox;
        int livesAfter;
        std::vector<std::string> left;
        std::vector<std::string> answered;
        std::string_view nextPopup;
    } cases[] = {
        {3, {"Gift", "Gift", "Gift"}, 5, {"103"}, {}, ""},
        {5, {"AskFor", "Gift"}, 5, {"102"}, {"101"}, "messagesLivesFull"},
        {0, {"Gift", "AskFor", "Gift", "AskFor", "Poke"}, 2, {}, {"102", "104"}, ""},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.lives);
        options = {};
        // Has to follow the reset of the options and precede the launch, or the friends' daily
        // requests would mix with the listed ones.
        script().withhold(host::Community::DAILY_REQUESTS);

        openWith(example.lives, example.inbox).tap("acceptAllButton");
        // Each answered ask brings up a sheet of its own, confirmed one after the other.
        for (std::size_t asks = example.answered.size(); asks > 0; --asks)
            answerSheet("confirm");

        EXPECT_EQ(frontPopup(), example.nextPopup);
        EXPECT_EQ(user().energy(), example.livesAfter);
        EXPECT_EQ(sendersStillWaiting(), example.left);
        EXPECT_EQ(counter("inboxButton"), std::to_string(example.left.size()));
        EXPECT_EQ(script().arguments("social.request", "recipients"), example.answered);
    }
}

TEST_F(Inbox, AcceptAllLeavesAnEmptyInboxOpen) {
    openWith(3, {}).tap("acceptAllButton");

    EXPECT_EQ(frontPopup(), "messages");
}

TEST_F(Inbox, ASecondTapOnTheLeavingPopupDoesNothing) {
    openWith(5, {"Gift"});
    // The point is taken while the row still exists. The second tap then goes to the same place on
    // the screen without looking the button up in a popup that is already leaving.
    const Point accept = host::Driver::pointToTap(*row(0).get("acceptButton"));

    player().tapAt(accept);
    player().tapAt(accept);

    answer("messagesLivesFull", "okButton");
    EXPECT_EQ(frontPopup(), "");
}

TEST_F(Inbox, WithoutANetworkNothingIsAccepted) {
    openWith(3, {"Gift"});
    host().device().setOnline(false);

    // Offline, this tap changes nothing and shows no notice. The tap on the picture does bring the
    // error, after which the inbox has to be opened again.
    row(0).tap("acceptButton");
    EXPECT_EQ(frontPopup(), "messages");
    row(0).tap("picture");
    answer("networkError", "okButton");
    open().tap("acceptAllButton");
    answer("networkError", "okButton");

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(user().energy(), 3);
    EXPECT_EQ(counter("inboxButton"), "1");
}

TEST_F(Inbox, ARowFetchesAMissingPictureAndMayBeGoneWhenItComes) {
    // Successive picture fetches take these delays in order. The first two lie far beyond the time
    // advanced below, while the last two fall within it.
    for (const double seconds : {600.0, 600.0, 1.0, 2.0})
        script().delayNext("graph.picture", seconds);
    openWith(3, {"Gift", "Gift"});
    EXPECT_TRUE(row(1).sees("generic"));

    // Removes the row while pictures are still on their way, so that one can arrive for a row that
    // is gone.
    row(0).tap("acceptButton");
    host().advance(2);

    EXPECT_FALSE(row(0).sees("generic"));
}

} // namespace
