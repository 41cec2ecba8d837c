#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

class LeaderboardSlot;
struct LevelRecord;

/// What the popups before and after a level share: the level's title, the close button, and the panel with the
/// friends' scores or the offer to connect. Data: {levelID}, the level's index.
class LevelPopup : public BasePopup {
public:
    static constexpr std::size_t NO_OF_SLOTS = 6;

    /// The level's index, from 0.
    const int levelNum;

protected:
    LevelPopup(std::string_view layoutName, const platform::Value& data);

    std::string levelTitle() const;
    LevelRecord levelRecord() const;
    /// Shows the stars that are stored for the level.
    void showStars();
    /// These events carry the level's index, not its number.
    void logLevelEvent(std::string_view event) const;

private:
    void registerSocialButtons();
    void fillLeaderboard();

    std::vector<std::shared_ptr<LeaderboardSlot>> _slots;
};

} // namespace zun
