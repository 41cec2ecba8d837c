#pragma once

#include "zun/view/popup/LevelPopup.h"

namespace zun {

/// The last stop before a level, where the player picks boosters. They are spent only by Play, which closes the popup
/// with OK if there is a life to play with.
class StartGamePopup : public LevelPopup {
public:
    /// The exit code after a tap on a booster that has run out. Result data: {boosterId}.
    static constexpr std::string_view BUY_BOOSTER = "buyBooster";

    explicit StartGamePopup(const platform::Value& data);

protected:
    void onPlayButtonHandler() override;

private:
    struct Booster {
        std::string_view id;
        /// How the level knows it.
        std::string_view code;
        platform::SpritePtr view;
        int stock = 0;
        bool selected = false;

        int shownAmount() const { return selected ? stock - 1 : stock; }
        void refreshView() const;
    };

    void addBoosterSlot(std::size_t slot, bool unlocked);
    void onBoosterHandler(Booster& booster);
    void spendSelectedBoosters() const;

    std::array<Booster, 3> _boosters;
};

} // namespace zun
