#pragma once

#include "zun/view/base/BasePopup.h"

namespace minigames {
struct Objective;
}

namespace zun {

/// Shows a level's first four objectives. Two seconds after it was made, shown or still queued, it sends
/// TURN_SIGNAL_ANIMATION_END and closes. Data: {objective}, a list of the objectives.
class GameIntroductionPopup : public BasePopup {
public:
    explicit GameIntroductionPopup(const platform::Value& data);

    void closeByBackButton() override {}

private:
    static void fillSlot(platform::Sprite& slot, const minigames::Objective& objective);
    void onTimeUp();
};

} // namespace zun
