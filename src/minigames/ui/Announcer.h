#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <deque>

namespace minigames {

/// Brings big words up from below into the middle of the screen, holds them for a moment and shrinks them away.
class Announcer : public platform::Object {
public:
    struct Item {
        platform::DisplayObjectPtr object;
        /// Stretches the rise and the shrinking.
        double durationFactor = 1;
    };

    static constexpr double CAPTION_HEIGHT = 200;

    /// A text in the big letters, as wide as the screen.
    static platform::TextFieldPtr createCaption(std::string_view text, double height = CAPTION_HEIGHT);

    void init(platform::SpritePtr container);
    void clean();

    /// Shows the items one after the other, and calls back when the last has gone.
    void announce(std::deque<Item> items, double delay = 0, std::function<void()> onGone = {});
    /// Praises a chain, with its voice. A shout cuts the one before it short.
    void shout(int chain);

private:
    platform::SpritePtr _container;
    std::shared_ptr<platform::MovieClip> _shoutClip;
};

} // namespace minigames
