/*
 * Runs tutorial lessons and hand-made scripts on a live board, and checks what they dim, freeze,
 * highlight and say. A script is a list of steps; an event with the current step's name, and
 * matching parameters where it has any, sets off its commands and moves the script on. Some tests
 * enter real levels, while others lay a board and send the triggers themselves. Freezing is read
 * from which blocks can be selected, and highlighting from the box around the mask's holes.
 */
#include "minigames/tutorial/TutorialController.h"

#include "host/headless/Camera.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/tutorial/TutorialMask.h"
#include "minigames/tutorial/TutorialStepFactory.h"
#include "platform/display/Shape.h"
#include "platform/ui/Button.h"
#include "support/BlastTest.h"
#include "support/EventLog.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"

namespace test {
namespace {

using namespace minigames;
using namespace platform;
using testing::ElementsAre;

class Tutorial : public BlastTest {
protected:
    // Starts again from the title and waits for the board to settle, so the lesson is already on
    // show when a test looks. The level driver is built anew for each launch.
    void enterRealLevel(int index) {
        level.reset();
        launchToTitle();
        level = std::make_unique<host::LevelDriver>(*game);
        level->enter(index);
        level->waitUntilSettled();
    }

    TutorialController& tutorial() const { return minigame().tutorialController(); }
    const Player::SpellList& spells() const { return minigame().playerManager().currentPlayer()->spells(); }
    void send(std::string_view trigger, Value data = {}) const { minigame().sendTutorialEvent(trigger, data); }
    // Needs a mask on the stage, as it takes the first one found. The result is one box around all
    // the holes, so separate holes are measured together with the gap between them.
    Rect holes() { return player().all<TutorialMask>().at(0)->holes().localBounds(); }

    // A lesson freezes blocks by making them unselectable. A short list therefore means a freeze,
    // and a full list of 81 means that the whole board is free.
    std::vector<Cell> movableCells() const {
        std::vector<Cell> cells;
        for (const BlockPtr& block : hub().logicManager().blockList()) {
            if (block->selectable())
                cells.push_back(hub().gridHelper.map().at(block->parentNode()));
        }
        return cells;
    }

    bool showsNothing() {
        return !player().sees("tutorialMask") && !player().sees("tutorialTextBox") && !player().sees("tutorialArrow");
    }
};

TEST_F(Tutorial, TheFirstFiveLevelsEachLetOnlyTheirLessonBePlayed) {
    // Each lesson's text, with the ending of the type of block its move creates. The plain match
    // of three creates none, hence the empty string.
    const std::pair<std::string, std::string> lessons[]{
        {"Swap items to make matches of three same colors.", ""},
        {"Make matches of four items to create row and column breakers!", "line"},
        {"Matches of five create clown, which can remove any color on board.", "block-rainbow"},
        {"L-shaped matches create ballons, which work as bombs!", "block-green-bomb"},
        {"T-shaped marches create X-breakers, destroying item in diagonal waves.", "block-red-x"},
    };
    int index = 0;
    for (const auto& [text, special] : lessons) {
        SCOPED_TRACE(text);
        enterRealLevel(index++);
        EXPECT_EQ(player().textOf("tutorialText"), text);
        const auto pair = movableCells();
        // Stops here on a wrong count, because the swipe below reads both entries.
        ASSERT_EQ(pair.size(), 2U);

        level->swipe(pair[0], pair[1]);
        EXPECT_TRUE(showsNothing());
        // The new block is looked for while the board is still moving, since later matches could
        // create or destroy others.
        host().advance(0.35);
        const auto made = hub().logicManager().getBlocksWithProperty("DESTROY_ACTION");
        ASSERT_EQ(made.size(), special.empty() ? 0U : 1U);
        for (const BlockPtr& block : made)
            EXPECT_THAT(block->typeId(), testing::EndsWith(special));
        level->waitUntilSettled();
        EXPECT_EQ(movableCells().size(), hub().logicManager().blockList().size());
    }
}

TEST_F(Tutorial, DimsAllButTheMoveAndRefusesEveryOther) {
    levelIndex = 0;
    lay({"..r", "rr."});
    // The sum of the three channels is enough, because it is used only as a ratio between two
    // shots of the same point.
    const auto brightness = [](const host::Screenshot& frame, Point at) {
        const Rgba pixel = Rgba::fromRgb(frame.pixel(static_cast<int>(at.x), static_cast<int>(at.y)));
        return pixel.red + pixel.green + pixel.blue;
    };
    const host::Screenshot dimmed = host().screenshot();
    const Rows before = rows();
    level->swipe({3, 8}, {2, 8});
    // This starts from a block of the lesson's own move but goes the wrong way, so it is refused
    // just like the swipe far from the lesson.
    level->swipe({2, 0}, {3, 0});
    EXPECT_EQ(rows(), before);

    // Sending the event without a swap lifts the mask and leaves the blocks where they were, so
    // both shots show the same board.
    send(TutorialEvent::SWAP_START);
    const host::Screenshot clear = host().screenshot();
    // In the holes the picture keeps its full brightness, a share of 1.0. Under the mask, as at
    // column 5 and row 5, about 0.48 of it is left.
    for (const auto& [cell, share] : {std::pair{Cell{0, 1}, 1.0}, {{2, 1}, 1.0}, {{5, 5}, 0.48}}) {
        const Point point = level->pointOf(cell);
        EXPECT_NEAR(brightness(dimmed, point) / brightness(clear, point), share, 0.02);
    }
}

TEST_F(Tutorial, ShowsUntilAStarIsEarned) {
    enterRealLevel(0);
    // Entering a second time without a star must still bring the lesson.
    level->leave();
    level->enter(0);
    level->waitUntilSettled();
    EXPECT_TRUE(minigame().isTutorialActive());

    level->leave();
    zun::GlobalConfig::mapData().levels[0].stars[0] = true;
    level->enter(0);
    level->waitUntilSettled();
    EXPECT_TRUE(showsNothing());
    EXPECT_GT(movableCells().size(), 2U);
}

TEST_F(Tutorial, WithoutItsMoveALessonDimsButFreezesNothing) {
    levelIndex = 0;
    lay({});
    // The mask is up but has no hole, as the board lacks the lesson's move. The swipe that a
    // proper lesson refuses is accepted here and ends it.
    EXPECT_TRUE(holes().empty());

    level->swipe({3, 8}, {2, 8});
    EXPECT_TRUE(showsNothing());
}

TEST_F(Tutorial, EachNewPowerUpIsPointedAtUntilItIsTapped) {
    // A new power-up comes every five levels, from 5 to 30, and stands last in the list. The loop
    // counter is the fixture's own level index, which picks the level that lay starts.
    for (levelIndex = 5; levelIndex <= 30; levelIndex += 5) {
        SCOPED_TRACE(levelIndex);
        lay({});
        const auto newest = spells().back()->spellButton();
        const Rect button = newest->boundsIn(nullptr);
        EXPECT_EQ(holes(), button);
        EXPECT_EQ(player().get("tutorialArrow")->position(), (Point{button.centre().x, button.y - 15}));
        EXPECT_THAT(player().textOf("tutorialText"), testing::Not(testing::StartsWith("KEY:")));
        EXPECT_THAT(movableCells(), testing::IsEmpty());
        // Only the newest button takes touches during its lesson; the earlier ones are held back
        // with the blocks.
        for (const auto& spell : spells())
            EXPECT_EQ(spell->spellButton()->touchable(), spell == spells().back());

        player().tap(*newest);
        EXPECT_TRUE(showsNothing());
        // The first tap ended the lesson but also took the power-up. The second puts it back, and
        // then all 81 blocks and the earlier buttons can be used again.
        player().tap(*newest);
        EXPECT_EQ(movableCells().size(), 81U);
        EXPECT_TRUE(spells().front()->spellButton()->touchable());
    }
}

TEST_F(Tutorial, AnEmptyStockKeepsThePowerUpLessonWaitingForAPurchase) {
    levelIndex = 5;
    zun::GlobalConfig::userModel().setPowerupAmountById(zun::GlobalConfig::POWERUP_LONG_ACROSS_BANNER, 0);
    zun::GlobalConfig::userModel().setCoins(25);
    lay({});
    const auto wave = spells().front()->spellButton();

    player().tap(*wave);
    // Buying refills the stock but does not count as the tap the lesson waits for, so the mask,
    // its hole and the frozen board stay.
    answer(zun::PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    EXPECT_TRUE(player().sees("tutorialMask"));
    EXPECT_EQ(holes(), wave->boundsIn(nullptr));
    EXPECT_THAT(movableCells(), testing::IsEmpty());

    player().tap(*wave);
    EXPECT_TRUE(showsNothing());
    // The pack brought 5, and the tap that ended the lesson took one.
    EXPECT_EQ(zun::GlobalConfig::userModel().getPowerupAmountById(zun::GlobalConfig::POWERUP_LONG_ACROSS_BANNER), 4);
}

TEST_F(Tutorial, AScriptCanLockWaitSaveAndAskToContinue) {
    lay({});
    // The log must exist before the script starts, or it would miss the pause.
    const EventLog bus(zun::GameEventDispatcher::instance(), {"pause", "resume"});
    TutorialStep opening("GO");
    opening.addCommand("LOCK").addCommand("PAUSE").addCommand("MASK").addHighlight("HIGHLIGHT_HINT:purple:3");
    TutorialStep wait("DELAY");
    wait.delay = 1;
    wait.text = "Mind the <font color='0xff0000'>red</font> ball";
    // The two SAVE steps need no trigger of their own. Once GO arrives they run straight through,
    // adding to one list, and the script stops at the delay.
    tutorial().runScript(
        {opening, TutorialStep("SAVE:a;b"), TutorialStep("SAVE:c"), wait, TutorialStepFactory::createContinueStep()});
    send("GO");
    // The opening step locked the board, so this swipe must start nothing and the board stays
    // settled.
    level->swipe({3, 8}, {2, 8});
    EXPECT_TRUE(level->board().isSettled());
    EXPECT_THAT(tutorial().saveList(), ElementsAre("a", "b", "c"));

    // When the delay of one second is over, the board is unlocked and the text appears with its
    // font tags taken out.
    host().advance(1);
    EXPECT_FALSE(tutorial().locked());
    EXPECT_EQ(player().textOf("tutorialText"), "Mind the red ball");
    // A tap right after the text appears is ignored. The same tap counts 1.2 seconds later.
    player().tap("tutorialContinue");
    EXPECT_TRUE(minigame().isTutorialActive()) << "Nobody reads that fast";

    host().advance(1.2);
    player().tap("tutorialContinue");
    EXPECT_TRUE(showsNothing());
    // No step asks for the resume; the end of the script sends it.
    EXPECT_THAT(bus.types(), ElementsAre("pause", "resume"));
}

TEST_F(Tutorial, AMarkedStretchOfItsTextTakesItsOwnColour) {
    lay({});
    TutorialStep step("GO");
    // Five letters stand on each side, so the coloured stretch starts near the middle of the box
    // and each half can be measured apart.
    step.text = "MMM M <font color='0x00ff00'>MMMMM</font>";
    tutorial().runScript({step});
    send("GO");

    const host::Screenshot frame = host().screenshot();
    const Rect box = player().get("tutorialText")->boundsIn(nullptr);
    // The brightest green and red that the middle row shows between two points.
    const auto peak = [&](double from, double to) {
        Rgba brightest;
        for (double x = from; x < to; ++x) {
            const Rgba pixel = Rgba::fromRgb(frame.pixel(static_cast<int>(x), static_cast<int>(box.centre().y)));
            // Taking the highest value of each channel lets the dark gaps between letters drop
            // out.
            brightest = {.red = std::max(brightest.red, pixel.red), .green = std::max(brightest.green, pixel.green)};
        }
        return brightest;
    };
    // Stops 10 short of the centre, to keep clear of the place where the colour changes.
    EXPECT_GT(peak(box.x, box.centre().x - 10).red, 0.9);
    EXPECT_LT(peak(box.centre().x, box.right()).red, 0.3);
    EXPECT_GT(peak(box.centre().x, box.right()).green, 0.9);
}

TEST_F(Tutorial, LeavingResumesPlayAndDropsAPendingWait) {
    lay({});
    const EventLog bus(zun::GameEventDispatcher::instance(), {"pause", "resume"});
    TutorialStep wait("DELAY");
    // The waiting step has a pause of its own, so if it outlived the level a second pause would
    // show up in the log.
    wait.addCommand("PAUSE").delay = 5;
    tutorial().runScript({TutorialStep("GO").addCommand("PAUSE"), wait});
    send("GO");
    level->leave();
    // Goes past the delay of 5 seconds, to the time when a wait still pending would have fired.
    host().advance(6);

    EXPECT_THAT(bus.types(), ElementsAre("pause", "resume"));
}

TEST_F(Tutorial, EachHighlightOpensWhatItNames) {
    lay({"=@", "", "", "", "....$..r"});
    // The ends of a match, at columns 1 and 3 of the top row. They span three cells, the box
    // expected of HIGHLIGHT_LONG_MATCH. The other highlights are sent the same data.
    const Value nodeIds = Value::list({block(1, 0)->parentNode()->id(), block(3, 0)->parentNode()->id()});
    struct Case {
        std::string highlight;
        /// The size of the box around the holes.
        Point open;
        std::size_t movable;
    };
    // A cell is 71 wide, and the box as a whole is 5 larger, so four cells in a row open 4 * 71 +
    // 5 = 289 by 76.
    const auto cells = [](int columns, int rows) { return Point{71.0 * columns + 5, 71.0 * rows + 5}; };
    // Box and movable count differ on purpose. Three blocks with DESTROY_ACTION, from the top left
    // corner to column 4 and row 4, need a box of 5 by 5 but free just 3 cells. With neighbours,
    // one block and the four beside it are free in a box of 3 by 3. An empty size means no hole,
    // and 81 means nothing is frozen.
    const Case cases[]{
        {"HIGHLIGHT_HINT:purple", cells(4, 1), 2},
        {"HIGHLIGHT_SWAP_PAIR:SWAP_ACTION:DESTROY_ACTION", cells(2, 1), 2},
        {"HIGHLIGHT_GEM_PROP:DESTROY_ACTION", cells(5, 5), 3},
        {"HIGHLIGHT_GEM_PROP:DESTROY_ACTION:cascade:neighbours", cells(3, 3), 5},
        {"HIGHLIGHT_ALL_GEMS:red", cells(8, 5), 81},
        {"HIGHLIGHT_LONG_MATCH", cells(3, 1), 81},
        {"HIGHLIGHT_PLAYER_BAR", {440, 88}, 81},
        {"HIGHLIGHT_TIMER", {160, 160}, 81},
        {"HIGHLIGHT_OPPONENT_BAR", {}, 81},
        {"HIGHLIGHT_OPPONENT_SPELL", {}, 81},
        {"HIGHLIGHT_MOON", {}, 81},
    };
    for (const auto& [highlight, open, movable] : cases) {
        SCOPED_TRACE(highlight);
        tutorial().runScript({TutorialStep("GO").addCommand("MASK").addHighlight(highlight)});
        send("GO", nodeIds);

        EXPECT_NEAR(holes().width, open.x, 2);
        EXPECT_NEAR(holes().height, open.y, 2);
        EXPECT_EQ(movableCells().size(), movable);
        // An unknown name is reported. A known one that finds nothing to show, such as the
        // opponent's bar here, is not.
        EXPECT_EQ(host().system().traced("Can't find highlight like: " + highlight), highlight == "HIGHLIGHT_MOON");
    }
}

TEST_F(Tutorial, TriggerParametersNarrowThreeEventsAndBarAllOthers) {
    lay({"=r"});
    // MARK;SWAP_ACTION holds although MARK is on the second block of the pair, so the order does
    // not matter. MARK;MARK fails, since it needs the property on both. GAME_START is not among
    // the events that take parameters, so having one keeps it from triggering.
    const std::pair<std::string, bool> cases[]{
        {"PRE_CAST_SPELL:player", true},        {"PRE_CAST_SPELL:enemy", false},
        {"BLOCK_ADDED:type;red", true},         {"BLOCK_ADDED:type;blue", false},
        {"BLOCK_ADDED:prop;SWAP_ACTION", true}, {"SWAP_AVAILABLE:MARK;SWAP_ACTION", true},
        {"SWAP_AVAILABLE:MARK;MARK", false},    {"GAME_START:player", false},
    };
    block(1, 0)->addProperty("MARK");
    for (const auto& [trigger, triggers] : cases) {
        tutorial().runScript({TutorialStep(trigger)});
        // The event takes its name from the step, so the name matches in each case and the
        // parameters alone decide.
        TutorialEvent event(tutorial().currentStep()->stepName());
        event.parseAddedBlock(*block(0, 0));
        event.parseSwapAvailable(*block(0, 0), *block(1, 0));
        minigame().engine().eventDispatcher().dispatch(event);

        // The script has a single step, so having no current step left means that it triggered.
        EXPECT_EQ(!tutorial().currentStep(), triggers) << trigger;
    }
}

TEST_F(Tutorial, AnIfStepTriggersOnceWithoutAdvancing) {
    lay({});
    const auto aside = std::make_shared<TutorialStep>("ASIDE");
    aside->addCommand("CHARGE_PLAYER_SPELL:ANY:0.5");
    // The aside hangs on the GO step and is heard while GO is still waiting. GO itself is never
    // sent, so the script must not move.
    tutorial().runScript({TutorialStep("GO", aside)});
    send("ASIDE");
    ManaLevel& meter = spells().back()->mana().at(0);
    EXPECT_EQ(meter.ratio(), 0.5);

    // Emptied so that a second charge would show; a meter left at 0.5 could hide it.
    meter.drain();
    send("ASIDE");
    EXPECT_EQ(meter.ratio(), 0);
    EXPECT_TRUE(minigame().isTutorialActive());
}

TEST_F(Tutorial, WhatASettledBoardOffersStartsAParallelScript) {
    lay({"=@"});
    for (const std::string key : {"rainbow", "bomb|line"}) {
        // Both scripts wait side by side, but the laid pair of blocks offers only the second
        // combination, so its text is the one shown.
        TutorialStep step("SWAP_AVAILABLE|" + key);
        step.text = key;
        step.sound = "about " + key;
        tutorial().addParallelScript({step});
    }
    // The sounds of both scripts are listed before either has been triggered.
    EXPECT_THAT(tutorial().parseSoundIds(), ElementsAre("about rainbow", "about bomb|line"));
    send(TutorialEvent::ACTIONS_COMPLETE);

    EXPECT_EQ(player().textOf("tutorialText"), "bomb|line");
}

} // namespace
} // namespace test
