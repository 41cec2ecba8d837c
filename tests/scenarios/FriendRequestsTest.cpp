/*
 * Sends requests for lives, gifts and invitations, and shares wins, against a scripted social
 * network, then checks what was sent and what the game made of the answer. A request starts in a
 * popup whose friend rows decide the recipients, goes through the network's sheet, which the test
 * confirms or cancels, and ends in the recorded calls, the friends' inboxes and the player's own
 * data. Restarts, some of them a day later, show which friends may be picked again. The sharing
 * tests at the end compare the posted link with the share dialog.
 */
#include "platform/core/Json.h"
#include "support/SocialTest.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/popup/FriendRow.h"

using namespace platform;
using namespace zun;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double DAY_SECONDS = 86400;
// The friends who have the game, in the order in which requests list them. Friend 107 does not
// have it, and so serves as the one to invite.
constexpr std::string_view ALL_WHO_PLAY = "101,102,103,104,105,106";

class FriendRequests : public test::SocialTest {
protected:
    // The heart button opens a different popup when all five lives are there, but the same button
    // leads from both to the list of friends.
    host::Driver openAskPopup() {
        player().tap("heardButton");
        popup(user().energy() < 5 ? "askForLives" : "askForLivesFull").tap("fbButton");
        return popup("sendAskPopup");
    }

    /// The game offers it on the way to the map.
    host::Driver restartToGiftPopup(double secondsLater = 0) {
        restartToTitle(secondsLater);
        host().advance(1);
        player().tap("startButton");
        return popup("sendGiftPopup");
    }

    // A tap turns a single row over, picked or not. Without a row for the friend nothing is
    // tapped.
    void tapRowOf(std::string_view friendId) {
        for (const auto& row : player().all<FriendRow>())
            if (row->friendId() == friendId)
                player().tap(*row);
    }

    std::size_t rowCount() { return player().all<FriendRow>().size(); }
    // Needs at least one recorded request, as it takes the last of the list.
    Value lastRequest() { return script().calls("social.request").back(); }
};

TEST_F(FriendRequests, EachFriendIsAskedOnceADayAndAnswersWithALife) {
    launchConnected();
    const auto ask = openAskPopup();
    EXPECT_EQ(rowCount(), 6u);
    EXPECT_FALSE(ask.sees("lackText"));

    // All rows start out picked, so this tap clears them. The two friends are then picked one by
    // one, and the request below lists them in the order of the taps: 103, then 101.
    ask.tap("selectAllButton");
    tapRowOf("103");
    tapRowOf("101");
    ask.tap("inviteButton");
    answerSheet("confirm");

    EXPECT_EQ(toJson(lastRequest()),
              R"({"message":"Help your friend.","title":"AskFor","data":"{\"type\":\"AskFor\"}",)"
              R"("recipients":"103,101","excluded":"","frictionless":true,"action":"askFor","objectId":""})");
    EXPECT_EQ(frontPopup(), "");
    // Nothing is unpicked this time, so the request goes to the four friends who were not asked
    // before.
    openAskPopup().tap("inviteButton");
    answerSheet("confirm");
    EXPECT_EQ(lastRequest()["recipients"], Value("102,104,105,106"));

    restartToMap();
    // Two friends were asked first and four afterwards, and each has sent a life.
    EXPECT_EQ(counter("inboxButton"), "6");
    const auto nobodyLeft = openAskPopup();
    EXPECT_EQ(rowCount(), 0u);
    EXPECT_THAT(nobodyLeft.textOf("lackText"), testing::EndsWith("friends to ask. Come back tomorrow!"));

    // The restart comes a whole day later, which makes all six friends available again.
    restartToMap(DAY_SECONDS);
    openAskPopup();
    EXPECT_EQ(rowCount(), 6u);
}

TEST_F(FriendRequests, TheAskPopupStaysOpenUntilSomebodyIsPicked) {
    launchConnected();
    const auto ask = openAskPopup();

    // The box does not follow single rows: it is still ticked, so a tap unpicks the rest.
    tapRowOf("102");
    ask.tap("selectAllButton");
    EXPECT_FALSE(ask.sees("checkbox"));
    ask.tap("inviteButton");
    EXPECT_EQ(frontPopup(), "sendAskPopup");
    EXPECT_THAT(script().calls("social.request"), IsEmpty());

    // The box was cleared above, so this tap picks all rows again and the request can go out.
    ask.tap("selectAllButton");
    ask.tap("inviteButton");
    EXPECT_EQ(lastRequest()["recipients"], Value(ALL_WHO_PLAY));
}

TEST_F(FriendRequests, AGiftCountsEvenIfCancelledButOnlyASentOneUsesUpTheDay) {
    launchConnected();
    restartToGiftPopup().tap("inviteButton");
    answerSheet("cancel");
    EXPECT_EQ(user().sendLives(), 1);

    const auto gift = restartToGiftPopup();
    // Takes friend 102 out of the rows picked at the start, so the gift goes to 101 and not to
    // 102.
    tapRowOf("102");
    gift.tap("inviteButton");
    answerSheet("confirm");

    EXPECT_EQ(user().sendLives(), 2);
    EXPECT_EQ(lastRequest()["action"], Value("send"));
    EXPECT_EQ(community().inboxOf("101").at(0).message, "You got free life! Return it back.");
    EXPECT_THAT(community().inboxOf("102"), IsEmpty());
    EXPECT_THAT(script().arguments("social.post", "path"), Contains("me/zunzorvelklq:give"));
    EXPECT_TRUE(host().system().traced("Successfully posted openGraph: "));

    restartToGiftPopup();
    // Friend 102 is left, having been sent nothing. The gift that was cancelled earlier used up
    // nobody's day.
    EXPECT_EQ(rowCount(), 1u);
}

TEST_F(FriendRequests, SendingToNobodyInvitesThoseWithoutTheGame) {
    launchConnected();
    const auto gift = restartToGiftPopup();

    // With no row picked, the button turns from gifts to an invitation. Those who already play are
    // excluded from it, and no gift is noted for them.
    gift.tap("selectAllButton");
    gift.tap("inviteButton");
    EXPECT_EQ(sheet().textOf("title"), "Invitation");
    answerSheet("confirm");

    EXPECT_EQ(lastRequest()["excluded"], Value(ALL_WHO_PLAY));
    EXPECT_EQ(community().inboxOf("107").at(0).data, R"({"type":"Invite"})");
    EXPECT_THAT(user().giftsSendFbids, IsEmpty());
    EXPECT_EQ(frontPopup(), "");
}

TEST_F(FriendRequests, AnInvitationEarnsItsAchievementEvenIfCancelled) {
    launchConnected();
    // Held by reference, so that the status read after the invitation is the current one. The
    // entry must exist in the list, as the result of the search is used unchecked.
    const auto& invitation = *std::ranges::find(AchivmentManager::instance().getAchivmentList(),
                                                AchivmentManager::SEND_INVITE, &AchivmentModel::achivmentType);
    const auto start = game->chooseLevel(1);
    EXPECT_FALSE(invitation.status);

    start.tap("inviteFriendsButton");
    answerSheet("cancel");

    EXPECT_TRUE(invitation.status);
    EXPECT_THAT(community().inboxOf("107"), IsEmpty());
}

TEST_F(FriendRequests, WithoutANetworkNothingIsSent) {
    launchConnected();
    host().device().setOnline(false);

    for (const auto* name : {"sendAskPopup", "sendGiftPopup"}) {
        // The popups are opened directly, without the walk over the map. Both are answered by the
        // network error before any request is made.
        PopupFactory::instance().openPopup(name);
        answer(name, "inviteButton");
        answer("networkError", "okButton");
    }

    EXPECT_THAT(script().calls("social.request"), IsEmpty());
}

using Sharing = test::SocialTest;

TEST_F(Sharing, AConnectedPlayersLinkIsPostedWithoutADialog) {
    launchConnected();

    win(1, 1500, 2).tap("shareButton");
    host().advance(1);

    EXPECT_THAT(script().arguments("backend.postLink", "description"),
                ElementsAre("I just got 2 stars in level Level 1"));
    // The link went out through the backend, so the dialog must not be asked for as well. The
    // completed level is posted separately, as a story of its own.
    EXPECT_THAT(script().calls("social.share"), IsEmpty());
    const auto completion = script().calls("social.post").at(0);
    EXPECT_EQ(completion["path"], Value("me/zunzorvelklq:complete"));
    EXPECT_EQ(completion["parameters"]["level"]["og:title"], Value("Level 1"));
}

TEST_F(Sharing, AnybodyElseGetsTheDialog) {
    launchToMap();

    win(1, 1800, 3).tap("shareButton");

    EXPECT_EQ(sheet().textOf("message"), "I just got 3 stars in level Level 1");
    // The completion is attempted here too, but fails without a connected player. The failure is
    // traced and the dialog still comes.
    EXPECT_TRUE(host().system().traced("An error occurred posting openGraph : "));
    EXPECT_THAT(script().callNames("backend."), IsEmpty());
}

TEST_F(Sharing, NeedsTheDialogEvenWhereItIsNotShown) {
    // Takes the share dialog away from the network. Even a connected player's link, which would be
    // posted without it, then stays unsent.
    script().withhold("social.shareDialog");
    launchConnected();

    win(1, 1500, 2).tap("shareButton");

    EXPECT_THAT(script().calls("backend.postLink"), IsEmpty());
    EXPECT_THAT(script().calls("social.share"), IsEmpty());
}

} // namespace
