/*
 * Plays taps, drags and hovers on a toggle button and checks when it triggers, which states it
 * reports and how its face and icon behave. The button fills its group, which sits at 100, 100,
 * and a listener counts the triggers. Gestures go through the driver, or straight to the stage
 * where a test must act between press and release.
 */
#include "host/headless/Driver.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/ToggleButton.h"
#include "support/HostedTest.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// The middle of the button, which covers 100 to 200 across and 100 to 140 down.
constexpr Point INSIDE{150, 120};
constexpr Point OUTSIDE{400, 400};

class Buttons : public test::HostedTest {
protected:
    Buttons() {
        group->setPosition(100, 100);
        button->setSize(100, 40);
        button->addListener(Button::TRIGGERED, this, [this] { ++triggers; });
    }

    host::Driver player{host};
    Stage& stage = Stage::instance();
    SpritePtr group = stage.add<Sprite>();
    ToggleButtonPtr button = group->add<ToggleButton>();
    int triggers = 0;
};

TEST_F(Buttons, OnlyAFingerThatEndsOnALiveButtonTriggersIt) {
    player.tapAt(INSIDE);
    // Reading the count also resets it, so the check at the end covers all the gestures that must
    // not trigger.
    EXPECT_EQ(std::exchange(triggers, 0), 1);

    player.drag(INSIDE, OUTSIDE);
    player.drag(OUTSIDE, INSIDE);

    stage.touch(TouchPhase::Began, INSIDE);
    // The parent stops taking touches in the middle of the press, so the release must not trigger
    // the button although it is in the right place.
    group->setTouchable(false);
    stage.touch(TouchPhase::Ended, INSIDE);
    group->setTouchable(true);

    button->setEnabled(false);
    player.tapAt(INSIDE);
    EXPECT_EQ(triggers, 0);
}

TEST_F(Buttons, TheFaceShrinksAboutTheMiddleAndRecoversEvenIfTheButtonIsRemoved) {
    const Rect atRest = group->bounds();
    button->setFace(*group);

    stage.touch(TouchPhase::Began, INSIDE);
    EXPECT_LT(group->width(), atRest.width);
    EXPECT_NEAR(group->bounds().centre().distanceTo(atRest.centre()), 0, 1e-9);

    // The button leaves the stage while pressed and gets no release, so the removal itself has to
    // restore the face.
    group->removeFromParent();
    EXPECT_EQ(group->bounds(), atRest);
}

TEST_F(Buttons, ReportsItsStatesUnderAMouse) {
    std::vector<std::string> states;
    for (const auto state : {Button::UP_STATE, Button::HOVER_STATE, Button::DOWN_STATE})
        button->addListener(state, this, [&states](const Event& event) { states.push_back(event.type()); });

    stage.hover(INSIDE);
    stage.hover(OUTSIDE);
    // A tap ends in the up state, not in hover, because no mouse is over the button by then.
    player.tapAt(INSIDE);
    EXPECT_THAT(states, ElementsAre(Button::HOVER_STATE, Button::UP_STATE, Button::DOWN_STATE, Button::UP_STATE));
}

TEST_F(Buttons, AToggleTakesItsSelectedIconOnlyWhileSelectedAndFlipsAfterTheTrigger) {
    const auto tick = group->add<Quad>(10, 10);
    button->setSelectedIcon(tick);
    button->setIconOffset({30, 0});
    // Setting the icon leaves it with its old parent until the button is selected.
    EXPECT_EQ(tick->parent(), group.get());

    std::vector<bool> seenByTrigger;
    button->addListener(Button::TRIGGERED, this, [&] { seenByTrigger.push_back(button->selected()); });
    player.tapAt(INSIDE);
    // Centred, the icon would sit at 45, 15; the offset moves it to 75. When deselected it leaves
    // the stage instead of returning to the group.
    EXPECT_EQ(tick->boundsIn(button.get()), (Rect{75, 15, 10, 10}));

    player.tapAt(INSIDE);
    EXPECT_EQ(tick->stage(), nullptr);
    EXPECT_THAT(seenByTrigger, ElementsAre(false, true));
}

TEST_F(Buttons, AButtonMayEndItsOwnLife) {
    const std::weak_ptr<Button> watched = button;
    button->addListener(Button::TRIGGERED, this, [this] { std::exchange(group, nullptr)->removeFromParent(true); });
    // With this pointer gone and the group given up by the listener, nothing in the test keeps the
    // button alive through its own trigger.
    button = nullptr;

    player.tapAt(INSIDE);
    host.step();
    EXPECT_TRUE(watched.expired());
}

} // namespace
