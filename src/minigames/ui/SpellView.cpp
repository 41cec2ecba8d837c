/*
 * Shows a spell's charge by animating the height of a clip rectangle on its bar. initView()
 * derives the strip's range from the bar's size, and updateMana() turns each ratio into a height
 * within that range and starts a tween towards it.
 */
#include "minigames/ui/SpellView.h"

#include "minigames/match3/utils/LevelClock.h"
#include "platform/core/Number.h"

#include <algorithm>

using namespace platform;

namespace minigames {
namespace {

constexpr double FILL_SECONDS = 0.5;
/// A meter that is nearly full must not look full.
constexpr double ALMOST_FULL = 0.95;

void growStrip(Sprite* bar, double height) {
    const auto setHeight = [bar](double value) {
        // The current bottom edge is kept and the top moves, so the strip grows upwards.
        const Rect strip = *bar->clipRect();
        bar->setClipRect(Rect{strip.x, strip.bottom() - value, strip.width, value});
    };
    levelClock().tween(bar, FILL_SECONDS).animate([bar] { return bar->clipRect()->height; }, setHeight, height);
}

} // namespace

void SpellView::initView(SpritePtr bar, ImagePtr body) {
    const bool rotated = bar->rotation() != 0;
    const double length = rotated ? bar->width() : bar->height();
    const double breadth = rotated ? bar->height() : bar->width();
    // A bar 81 long leaves 81 - 7 - 1 = 73 to grow, so a half-full meter gives a strip of 43.5.
    BAR_MAX = toInt(length) - BAR_MIMIMUM - 1;
    bar->setClipRect(Rect{0, length - BAR_MIMIMUM, breadth, BAR_MIMIMUM});
    _manaBars = {std::move(bar)};
    _body = std::move(body);
}

bool SpellView::updateMana(const std::vector<ManaLevel>& meters) {
    bool allFull = true;
    for (std::size_t index = 0; index < _manaBars.size(); ++index) {
        // Bars beyond the last meter repeat that meter, and without meters every bar is empty.
        const double ratio = meters.empty() ? 0 : meters[std::min(index, meters.size() - 1)].ratio();
        const double fill = ratio == 1 ? 1 : std::min(ratio, ALMOST_FULL);
        growStrip(_manaBars[index].get(), BAR_MIMIMUM + fill * BAR_MAX);
        allFull = allFull && ratio == 1;
    }
    return allFull;
}

} // namespace minigames
