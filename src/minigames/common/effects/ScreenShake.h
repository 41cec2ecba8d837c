#pragma once

#include "platform/display/DisplayObject.h"

namespace minigames {

/// Jolts objects about the origin of their parent, ever more slowly and weakly.
class ScreenShake {
public:
    std::vector<platform::DisplayObjectPtr> objects;

    /// The power, in pixels, adds to what is left of earlier shakes.
    void add(double power);
    void stop();
    void advance(double seconds);

private:
    void jolt();
    void placeAt(platform::Point offset);

    double _power = 0;
    double _stepDelay = 0;
    double _sinceLastStep = 0;
};

} // namespace minigames
