/*
 * Turns a score into a rotation of the fill and into a number of stars. init() must come first, as
 * it stores the thresholds from which angleOf() places both the star marks and the fill. Stars and
 * fill are moved by separate calls, award() and fillTo().
 */
#include "minigames/ui/StarMeter.h"

#include "minigames/LevelTools.h"

#include <cmath>
#include <numbers>

using namespace platform;

namespace minigames {
namespace {

constexpr double HALF_TURN = std::numbers::pi;
constexpr double MARK_RADIUS = 95;
/// The scoreboard lies directly over the fill, and the marks over that.
constexpr int MARK_PLACES_ABOVE_FILL = 2;

} // namespace

void StarMeter::init(DisplayObjectPtr fill, const Thresholds& thresholds) {
    _fill = std::move(fill);
    _thresholds = thresholds;
    _fill->setRotation(-HALF_TURN);

    Sprite& parent = *_fill->parent();
    int depth = std::min(parent.childIndex(_fill.get()) + MARK_PLACES_ABOVE_FILL, parent.numChildren());
    for (const int score : thresholds) {
        const double angle = angleOf(score);
        const auto mark =
            centredImage("popupStar", _fill->position() + Point{std::cos(angle), std::sin(angle)} * MARK_RADIUS);
        mark->setName("starMark");
        parent.addChildAt(mark, depth++);
    }
}

// One call can earn several stars: with thresholds 100, 200 and 300, a score of 250 gives two.
void StarMeter::award(int score) {
    while (_stars < std::ssize(_thresholds) && score >= _thresholds[static_cast<std::size_t>(_stars)])
        ++_stars;
}

void StarMeter::fillTo(int score) {
    _fill->setRotation(angleOf(score));
}

// With 300 as the last threshold, 150 gives minus a quarter turn. Higher scores stop at 0, and a
// last threshold of 0 counts as full.
double StarMeter::angleOf(int score) const {
    const int full = _thresholds.back();
    const double share = full > 0 ? static_cast<double>(std::min(score, full)) / full : 1;
    return -HALF_TURN + HALF_TURN * share;
}

} // namespace minigames
