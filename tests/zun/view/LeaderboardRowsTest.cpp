/*
 * Opens the start popup of the first level and checks its leaderboard: who is listed and in what
 * order, who can be sent a gift, and where the pictures come from. Friends and their scores are
 * put straight into the user model and the leaderboard manager, and the rows are then read from
 * the screen. Picture requests wait in a slow loader until the test releases them, so answers can
 * arrive after the rows are built or even after they are gone.
 */
#include "platform/assets/Package.h"
#include "platform/display/Sprite.h"
#include "platform/services/UrlLoader.h"
#include "support/GameTest.h"
#include "support/Known.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LeaderboardManager.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;
using testing::ElementsAre;

namespace {

/// Answers when it is told to, with the pages that it has been given.
struct SlowWeb : UrlLoader {
    void load(UrlRequest request, Answer answer) override {
        asked.push_back(request.url);
        waiting.emplace_back(request.url, std::move(answer));
    }

    // Takes the waiting list away before looping, so a request made from within an answer joins a
    // fresh list and does not disturb the loop. An address without a page is answered with
    // nothing.
    void answerAll() {
        for (const auto& [url, answer] : std::exchange(waiting, {}))
            answer(pages.contains(url) ? std::optional(pages[url]) : std::nullopt);
    }

    std::map<std::string, std::string> pages;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, Answer>> waiting;
};

/// A connected player, "Mira Rao", whose best score in the first level is 1000.
class LeaderboardRows : public test::GameTest {
protected:
    void SetUp() override {
        launchToMap(1);
        // Replaced after the launch, so the list of addresses asked for starts with those of the
        // rows.
        Singletons::install<UrlLoader>(web);
        user().fbAuthenticated = true;
        GlobalConfig::userProfile() = UserProfile{MY_ID, "Mira Rao"};
    }

    // Holds characters that have to be encoded before the id can be part of an address.
    static constexpr const char* MY_ID = "me/../?x";

    // A row needs both halves: the friend gives the name and picture, the board gives the score,
    // and the id joins them. Level index 0 is the level chosen as 1 on the map.
    static void addFriend(const std::string& firstName, int score, const std::string& picture = {}) {
        user().friends.push_back({firstName + "-id", firstName + " Singh", picture, true});
        LeaderboardManager::instance().addUserScoreToLevel(0, {firstName + "-id", score});
    }

    std::string rowsShown() {
        const auto start = game->chooseLevel(1);
        std::vector<std::string> rows;
        for (int row = 1; start.sees(fmt::format("slot{}", row)); ++row) {
            const auto slot = start.inside(fmt::format("slot{}", row));
            rows.push_back(slot.textOf("customName") + " " + slot.textOf("customScore"));
        }
        // The popup must be closed again, or the next call could not choose a level on the map.
        answer("startPopup", "closeButton");
        return fmt::to_string(fmt::join(rows, ", "));
    }

    std::shared_ptr<SlowWeb> web = std::make_shared<SlowWeb>();
};

TEST_F(LeaderboardRows, ThePlayerGoesInByRankAndAlwaysShows) {
    // At most six rows are shown. On a tie the friend comes first, as B does with 1000. A player
    // ranked below the sixth row takes that row, so F with 4000 is left out.
    const std::pair<std::vector<int>, std::string_view> cases[] = {
        {{}, "Mira 1000"},
        {{3000, 2000}, "A 3000, B 2000, Mira 1000"},
        {{3000, 1000, 500}, "A 3000, B 1000, Mira 1000, C 500"},
        {{900, 800, 700, 600, 500, 400}, "Mira 1000, A 900, B 800, C 700, D 600, E 500"},
        {{9000, 8000, 7000, 6000, 5000, 4000}, "A 9000, B 8000, C 7000, D 6000, E 5000, Mira 1000"},
    };
    for (const auto& [scores, expected] : cases) {
        // Removes the scores of the case before. The friends themselves stay and are added again
        // under the same ids.
        LeaderboardManager::instance().setLeaderboards({});
        char name = 'A';
        for (const int score : scores)
            addFriend({name++}, score);
        EXPECT_EQ(rowsShown(), expected);
    }
}

TEST_F(LeaderboardRows, ThePlayersOwnEntryShowsTheBestKnownScore) {
    // This entry is lower than the player's best of 1000. It is merged with the player's own row,
    // which shows the higher score, and does not make a second one.
    LeaderboardManager::instance().addUserScoreToLevel(0, {MY_ID, 900});
    addFriend("Anil", 800);
    EXPECT_EQ(rowsShown(), "Mira 1000, Anil 800");

    LeaderboardManager::instance().addMyScore(0, 1200);
    EXPECT_EQ(rowsShown(), "Mira 1200, Anil 800");
}

TEST_F(LeaderboardRows, WithoutAProfileOnlyTheBoardShowsAndWithoutAConnectionOnlyTheOffer) {
    addFriend("Anil", 800);
    // Without a profile the player's own row is missing, but the friends' scores still show.
    GlobalConfig::userProfile().reset();
    EXPECT_EQ(rowsShown(), "Anil 800");
    EXPECT_FALSE(game->chooseLevel(1).sees("giftButton"));
    answer("startPopup", "closeButton");

    // Without a connection the friend's score is hidden too, though it is still on the board.
    user().fbAuthenticated = false;
    const auto start = game->chooseLevel(1);
    EXPECT_FALSE(start.sees("slot1"));
    EXPECT_FALSE(start.sees("inviteFriendsButton"));
    EXPECT_EQ(start.textOf("fbButton"), "Facebook Connect");
}

TEST_F(LeaderboardRows, OnlyAFriendWhoHasHadNoGiftTodayCanBeSentOne) {
    addFriend("Anil", 3000);
    addFriend("Bela", 2000);
    user().giftsSendFbids = {"Bela-id"};
    const auto start = game->chooseLevel(1);
    // Bela, in row 2, is already on the list of gifts sent, and row 3 is the player.
    EXPECT_FALSE(start.sees("slot2/giftButton"));
    EXPECT_FALSE(start.sees("slot3/giftButton"));

    // With no network the tap still takes the button away, but Anil is not put on the list, so the
    // gift does not count as sent.
    host().device().setOnline(false);
    start.tap("slot1/giftButton");
    EXPECT_FALSE(start.sees("slot1/giftButton"));
    EXPECT_THAT(user().giftsSendFbids, ElementsAre("Bela-id"));
}

TEST_F(LeaderboardRows, PicturesComeFromTheWebOnlyAndABadOneLeavesThePlaceholder) {
    web->pages = {{"https://web.example/good", test::fileOf(Package::instance(), "assets/icon.png")},
                  {"https://web.example/bad", "<html>"}};
    // The falling scores fix the order, so Good is in row 1 and the player, with 1000, in row 6.
    addFriend("Good", 6000, "https://web.example/good");
    addFriend("Bad", 5000, "https://web.example/bad");
    addFriend("Gone", 4000, "https://web.example/gone");
    addFriend("Path", 3000, "assets/icon.png");
    addFriend("File", 2000, "file:///etc/passwd");
    const auto start = game->chooseLevel(1);
    web->answerAll();

    // The asset path and the file address are not asked for at all. The last address is the
    // player's own picture, with the id encoded.
    EXPECT_THAT(web->asked,
                ElementsAre("https://web.example/good", "https://web.example/bad", "https://web.example/gone",
                            BuildSettings::instance().social.graphUrl + "me%2F..%2F%3Fx/picture"));
    EXPECT_EQ(start.get("slot1/picture")->width(), 50);
    // The placeholder gives way just in row 1. A page that is no image, a missing page and an
    // address that was refused all leave it standing.
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(start.sees(fmt::format("slot{}/generic", row)), row != 1) << row;
}

TEST_F(LeaderboardRows, APictureForARowThatHasGoneIsDropped) {
    web->pages = {{"https://web.example/late", test::fileOf(Package::instance(), "assets/icon.png")}};
    addFriend("Late", 2000, "https://web.example/late");
    // Holding the row keeps it alive after the popup closes, so the late answer's effect on it can
    // still be checked.
    const auto row = std::dynamic_pointer_cast<Sprite>(game->chooseLevel(1).get("slot1"));
    answer("startPopup", "closeButton");
    web->answerAll();

    EXPECT_FALSE(host::Driver(host(), row).sees("picture"));
}

} // namespace
