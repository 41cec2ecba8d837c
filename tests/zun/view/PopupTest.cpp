/*
 * Drives the popup queue with a sample popup that has many buttons, and with real popups from the
 * factory, and checks order, sounds, events and lifetime. The helper watch hooks two listeners to
 * a popup, which write its name to story when it is shown and its exit when it is hidden, so a
 * test can compare the course of events as one list. While add returns with the popup still queued
 * or arriving, open and goBack also let the slides run out.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/popup/ButtonCallout.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/BasePopup.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Has every standard button.
class SamplePopup : public BasePopup {
public:
    explicit SamplePopup(std::string_view name, bool urgent) : _urgent(urgent) {
        // The layout has to exist before the buttons are registered, since they and the
        // fbContainer group belong to it.
        createPopup(PopupNames::END_GAME_POPUP);
        setName(name);
        // Comes back as resultData in the hidden event, which lets a test tell whose event it was.
        setResultData(name);
        registerOkButton();
        registerShareButton();
        registerCloseButton();
        registerInviteFriendsButton();
        registerFbButton("Facebook Connect", &group("fbContainer"));
    }

    // An urgent popup goes ahead of those waiting but does not push out the one before them: A,
    // then urgent, then B.
    bool jumpsQueue() const override { return _urgent; }

private:
    bool _urgent;
};

class Popups : public test::GameTest {
protected:
    void SetUp() override { launchToTitle(); }

    BasePopupPtr watch(BasePopupPtr popup) {
        // The name is captured by value, so the listener holds no pointer to the popup that would
        // keep it alive.
        popup->addListener(BasePopup::POPUP_SHOWN, this, [this, name = popup->name()] { story.push_back(name); });
        popup->addListener(BasePopup::POPUP_HIDDEN, this,
                           [this](const Event& event) { story.push_back("exit " + event.data()["exit"].toText()); });
        return popup;
    }

    BasePopupPtr add(std::string_view name, bool urgent = false) {
        return watch(PopUpManager::addPopUp(create<SamplePopup>(name, urgent)));
    }

    BasePopupPtr open(std::string_view name, const Value& data = {}) {
        // The result is used at once, so the name must stand for a popup the factory can make; the
        // unknown name is tried on the factory directly.
        auto popup = watch(std::dynamic_pointer_cast<BasePopup>(PopupFactory::instance().openPopup(name, data)));
        settle();
        return popup;
    }

    /// Long enough for one popup to leave and the next to arrive.
    void settle() { host().advance(2 * BasePopup::SLIDE_SECONDS + 0.1); }

    void goBack() {
        host().pressKey(Key::Back);
        settle();
    }

    std::vector<std::string> story;
};

using TallScreenPopups = test::GameTest;

TEST_F(Popups, ShowOneAfterAnotherAndAnUrgentOneJumpsTheQueue) {
    add("A");
    add("B");
    add("urgent", true);
    add("dropped")->closePopup();
    add("hidden while waiting")->hide();
    settle();
    // Two popups were withdrawn while waiting, and exactly one exit null may come of it: this
    // takes out the first, and the list below has no room for another.
    story.erase(std::ranges::find(story, "exit null"));

    for (int i = 0; i < 3; ++i)
        goBack();
    EXPECT_THAT(story, ElementsAre("A", "exit close", "urgent", "exit close", "B", "exit close"));
    // Three slides in and three out; the withdrawn popups make no sound.
    EXPECT_EQ(host().audio().timesPlayed("popupWhoosh_01"), 3);
    EXPECT_EQ(host().audio().timesPlayed("popupWhoosh_02"), 3);
    EXPECT_TRUE(player().canTap("startButton"));
}

TEST_F(Popups, ALeavingPopupIsNotCurrentTakesNoTouchesAndReportsOnce) {
    auto popup = add("A");
    test::EventLog events(*popup, {BasePopup::POPUP_HIDDEN});
    settle();
    player().tap("A/closeButton");
    EXPECT_EQ(PopUpManager::getCurrentPopup(), nullptr);
    EXPECT_FALSE(player().canTap("A/okButton"));
    // Removing a popup that is already leaving, a null one or one that has gone must change
    // nothing: no second exit and no second sound.
    PopUpManager::removePopUp(popup);
    PopUpManager::removePopUp(nullptr);
    settle();
    PopUpManager::removePopUp(popup);

    EXPECT_THAT(story, ElementsAre("A", "exit close"));
    EXPECT_EQ(events.lastData(BasePopup::POPUP_HIDDEN)["resultData"], Value("A"));
    EXPECT_EQ(host().audio().timesPlayed("popupWhoosh_02"), 1);
    EXPECT_EQ(host().audio().timesPlayed("popupXColsedClicked_01"), 1);

    // Gives up the test's own pointer; after one more step nothing else may hold the popup.
    const std::weak_ptr<BasePopup> watched = std::exchange(popup, nullptr);
    host().step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Popups, OneOpenedByAListenerFollowsAPopupThatHidItself) {
    const auto first = add("A");
    first->addListener(BasePopup::POPUP_HIDDEN, this, [this] {
        // B joins the queue while A is still being hidden, so it must not show yet, nor be current
        // until A has had time to leave.
        add("B");
        EXPECT_FALSE(player().sees("B"));
    });
    settle();
    first->hide();
    EXPECT_EQ(PopUpManager::getCurrentPopup(), nullptr);

    settle();
    EXPECT_THAT(story, ElementsAre("A", "exit null", "B"));
}

TEST_F(Popups, SocialButtonsLeadToTheNetworkNoticeWhenOffline) {
    host().device().setOnline(false);
    for (const std::string button : {"fbButton", "inviteFriendsButton"}) {
        story.clear();
        const auto popup = add("A");
        settle();
        EXPECT_EQ(player().textOf("A/fbButton"), "Facebook Connect");
        // The two share their place in the layout.
        player().get("A/fbContainer")->setVisible(button == "fbButton");
        player().get("A/inviteFriendsButton")->setVisible(button != "fbButton");
        player().tap("A/" + button);
        settle();
        // The notice is opened by the game and not through watch, so story holds A's part alone.
        EXPECT_THAT(story, ElementsAre("A", "exit null"));
        EXPECT_EQ(player().textOf("networkError/headText"), "Connection Error");
        goBack();
    }

    // The sample passes Facebook Connect as its label, but a signed-in player gets the logout
    // text.
    GlobalConfig::userModel().fbAuthenticated = true;
    add("A");
    EXPECT_EQ(player().textOf("A/fbButton"), "Facebook logout");
}

TEST_F(Popups, ACalloutBypassesTheQueueAndGoesWithTheNextTouchOrPopup) {
    const auto popup = add("A");
    settle();
    auto& origin = dynamic_cast<Button&>(*player().get("A/okButton/button"));
    const auto showCallout = [&] {
        return ButtonCallout::show(create<Quad>(100, 40), origin, {CalloutDirections::Up});
    };

    const auto first = showCallout();
    // A new callout drives out the one before it, and the current popup stays the same.
    const auto second = showCallout();
    EXPECT_FALSE(PopUpManager::isPopUp(first.get()));
    // Placed upwards, the callout ends where the button begins.
    EXPECT_EQ(second->bounds().bottom(), origin.boundsIn(nullptr).y);
    EXPECT_EQ(PopUpManager::getCurrentPopup(), popup);

    player().tapAt({700, 900});
    EXPECT_FALSE(PopUpManager::isPopUp(second.get()));

    // No touch comes before the back key here, so this callout has to go with the popup.
    showCallout();
    goBack();
    EXPECT_TRUE(player().canTap("startButton"));
}

TEST_F(Popups, TheErrorPopupShowsItsTextAndAnUnknownNameShowsNothing) {
    EXPECT_EQ(PopupFactory::instance().openPopup("noSuchPopup"), nullptr);
    open(PopupNames::ERROR_POPUP, Value::map({{"errorText", "shop error"}}));
    EXPECT_EQ(player().textOf("errorPopup/desText"), "shop error");

    player().tap("errorPopup/okButton");
    settle();
    EXPECT_THAT(story, ElementsAre("errorPopup", "exit ok"));
    EXPECT_EQ(host().audio().timesPlayed("popupButton_01"), 1);
}

TEST_F(Popups, TheNetworkNoticeBringsTheOfferOfMovesBackOnlyInALevel) {
    const struct {
        const char* scene;
        const char* lastBuyPopup;
        bool byBackKey;
        int signals;
    } cases[] = {{"minigameScene", "buyMovesPopup", false, 1},
                 {"minigameScene", "buyMovesPopup", true, 1},
                 {"minigameScene", "buyPowerUpPopup", false, 0},
                 {"mapScene", "buyMovesPopup", false, 0}};
    for (const auto& [scene, lastBuyPopup, byBackKey, signals] : cases) {
        // A new log for each round, so the counts start from zero.
        test::EventLog bus(GameEventDispatcher::instance(), {EventList::SHOW_NO_MOVES_POPUP});
        // Scene and last popup decide together: an offer of moves in a level gives one signal, by
        // button or by back key, while another popup or the map gives none.
        BackButtonManager::instance().currentSceneName = scene;
        BackButtonManager::instance().lastKeyPopup = lastBuyPopup;
        open(PopupNames::NETWORK_ERROR_POPUP);
        byBackKey ? host().pressKey(Key::Back) : player().tap("networkError/okButton");
        settle();
        EXPECT_EQ(bus.count(EventList::SHOW_NO_MOVES_POPUP), signals) << scene << " " << lastBuyPopup;
    }
}

TEST_F(Popups, QuittingALevelEndsItOnlyWhenTheBackKeyAsked) {
    test::EventLog commands(GameEventDispatcher::instance(), {GameEventDispatcher::UPDATE_GAME_MANAGER});
    const auto answer = [this](bool fromBackKey, std::string_view button) {
        open(PopupNames::GAMEPLAY_SETTINGS_POPUP, Value::map({{"exitFromBackButton", fromBackKey}}));
        player().inside("gameplaySettings").tap(button);
        settle();
        return story.back();
    };

    EXPECT_EQ(answer(true, "closeButton"), "exit close");
    EXPECT_EQ(answer(false, "exitButton"), "exit ok");
    // Checked before the third answer, since the log keeps gathering: neither closing nor an exit
    // the back key did not ask for may send a command.
    EXPECT_THAT(commands.types(), IsEmpty());

    EXPECT_EQ(answer(true, "exitButton"), "exit ok");
    const Value command = commands.lastData(GameEventDispatcher::UPDATE_GAME_MANAGER);
    EXPECT_EQ(command["command"], Value("END_GAME_COMMAND"));
    EXPECT_EQ(command["exitGame"], Value(true));
    EXPECT_EQ(command["won"], Value(false));
}

TEST_F(TallScreenPopups, AreCentredOverAnOverlayThatCoversTheStage) {
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    launchToTitle();
    const auto popup = PopupFactory::instance().openPopup(PopupNames::EXIT_GAME_POPUP);
    Stage& stage = Stage::instance();
    // The overlay lies directly under the popup in the stage's child order.
    const auto overlay = stage.childAt(stage.childIndex(popup.get()) - 1);

    // A screen of 1080 by 1920 gives a stage 768 wide and 1920 * 768 / 1080 = 1365 high, rounded
    // down. The popup's offset is (1365 - 1024) / 2 = 170.5.
    EXPECT_EQ(popup->y(), 170.5);
    EXPECT_EQ(overlay->bounds(), (Rect{0, 0, 768, 1365}));

    stage.resizeScreen(768, 1536);
    EXPECT_EQ(overlay->height(), 1536);
}

} // namespace
