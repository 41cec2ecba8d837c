#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Singletons.h"

namespace zun {

/// The game's three animation clocks. None of them runs until somebody adds it to the root clock.
class JugglerManager : public platform::Singleton<JugglerManager> {
public:
    using ClockPtr = std::shared_ptr<platform::Clock>;

    explicit JugglerManager(platform::SingletonKey);

    /// Makes three fresh clocks.
    void init();
    /// Purges the clocks and drops them.
    void clean();

    /// Runs the HUD, the map and the delayed steps at the end of a game.
    const ClockPtr& ui() const { return _ui; }
    /// Runs the level in play: every level brings its own, and takes it off the root clock to pause.
    const ClockPtr& minigame() const { return _minigame; }
    /// The clock that is replaced leaves the root clock.
    void setMinigame(ClockPtr clock);
    const ClockPtr& tutorial() const { return _tutorial; }

private:
    ClockPtr _ui;
    ClockPtr _minigame;
    ClockPtr _tutorial;
};

} // namespace zun
