#pragma once

#include "platform/display/Sprite.h"

namespace minigames {

/// The arrow that bounces towards what a tutorial wants touched. It is hidden at first.
class TutorialArrow : public platform::Sprite {
public:
    /// Stands a gap away from the area, on the side that one of TutorialStep's ARROW names gives.
    void pointAt(const platform::Rect& area, std::string_view side, double gap);

protected:
    void onCreated() override;
};

} // namespace minigames
