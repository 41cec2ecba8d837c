#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Bezier.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// A short text that flies off, straight or in a curve, and then removes itself. The level's clock holds it meanwhile.
class FloatingText : public platform::Object {
public:
    /// The target and the control point are seen from wherever the view stands at start().
    FloatingText(platform::Point target, double seconds, std::optional<platform::Point> control = {})
        : _target(target), _seconds(seconds), _control(control) {}

    /// The caller places the view, by its centre, and adds it to the display.
    void createView(std::string_view text, platform::Color color, int size, std::string_view fontName,
                    double width = 140, double height = 40);
    const platform::SpritePtr& view() const { return _view; }

    void start();
    void clean();

    /// The distance travelled along the curve, over the last fifth of which the text fades.
    double bezierPosition() const { return _bezierPosition; }
    void setBezierPosition(double distance);

private:
    void linger();

    platform::Point _target;
    double _seconds;
    std::optional<platform::Point> _control;
    platform::Bezier _curve;
    double _bezierPosition = 0;
    platform::SpritePtr _view;
};

/// Makes the texts that blocks show.
namespace BlockEffectFactory {

/// Null for a kind of text that blocks do not show, which in this game is every kind.
inline std::shared_ptr<FloatingText> crateFloatingText([[maybe_unused]] std::string_view kind,
                                                       [[maybe_unused]] std::string_view text, const Block&,
                                                       [[maybe_unused]] platform::Sprite* container) {
    return nullptr;
}

} // namespace BlockEffectFactory
} // namespace minigames
