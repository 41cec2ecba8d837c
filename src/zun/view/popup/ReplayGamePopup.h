#pragma once

#include "zun/view/popup/LevelPopup.h"

namespace zun {

/// Follows a level that was given up or quit. Replay closes it with OK. Data: {levelID, exitGame}.
class ReplayGamePopup : public LevelPopup {
public:
    explicit ReplayGamePopup(const platform::Value& data);

    /// The level may have been lost while the player was asked about quitting it. Its offer of more moves must not
    /// come first and sell moves to somebody who is already on the way out.
    bool jumpsQueue() const override { return _exitGame; }

private:
    void onReplayButtonHandler();

    bool _exitGame;
};

} // namespace zun
