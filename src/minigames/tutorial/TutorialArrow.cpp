/*
 * Builds the arrow once and then only places it: the picture and its bounce are set up for the
 * unturned arrow, and pointAt() turns the whole sprite, so the bounce turns with it.
 */
#include "minigames/tutorial/TutorialArrow.h"

#include "minigames/common/Targeting.h"
#include "minigames/match3/utils/LevelClock.h"
#include "minigames/tutorial/TutorialStep.h"
#include "platform/display/Image.h"
#include "zun/manager/GlobalAssetManager.h"

#include <cmath>

namespace minigames {

using namespace platform;

namespace {

constexpr double BOUNCE_LENGTH = 25;
constexpr double BOUNCE_SECONDS = 1;

// An unknown side counts as right.
Point directionOf(std::string_view side) {
    if (side == TutorialStep::ARROW_LEFT)
        return Direction::LEFT;
    if (side == TutorialStep::ARROW_TOP)
        return Direction::UP;
    return side == TutorialStep::ARROW_BOTTOM ? Direction::DOWN : Direction::RIGHT;
}

} // namespace

// The picture points left with its tip at the origin, so an unturned arrow stands to the right of its target.
void TutorialArrow::onCreated() {
    setName("tutorialArrow");
    setVisible(false);
    const auto picture = add<Image>(zun::GlobalAssetManager::instance().getTexture("tutorialArrow"));
    picture->setPivotY(picture->height() / 2);
    picture->setX(BOUNCE_LENGTH);
    levelClock()
        .tween(picture, BOUNCE_SECONDS)
        .to(Property::X, 0)
        .ease(Easing::OutBounce)
        .repeat(Tween::FOREVER)
        .reverse();
}

void TutorialArrow::pointAt(const Rect& area, std::string_view side, double gap) {
    const Point outwards = directionOf(side);
    setRotation(std::atan2(outwards.y, outwards.x));
    // For an area 100 wide and a gap of 15, an arrow on the left comes to rest with its tip 65
    // left of the centre, turned by half a circle so that it points right.
    setPosition(area.centre() + Point{outwards.x * (area.width / 2 + gap), outwards.y * (area.height / 2 + gap)});
    setVisible(true);
}

} // namespace minigames
