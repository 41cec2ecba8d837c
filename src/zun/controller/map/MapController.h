#pragma once

#include "zun/interfaces/IController.h"

#include <string>

namespace zun {

class MapView;

/// Runs the map: greets the player with the popups of the moment, and leads from a plate through the start popup,
/// and the purchase of a booster if need be, into the level.
///
/// Scene data, all optional: {firstInit, showStartGamePopup (a level's number, from 1), rateUs}.
class MapController : public IController {
public:
    MapController();

    /// Registers the nine built-in fonts anew.
    static void registerFont();

    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override;

private:
    void greetOnFirstEntry();
    void chooseLevel(int levelNum);
    void openStartPopup();
    void enterLevel();
    void offerBooster(std::string_view boosterId);

    void onStartMinigameHandler(const platform::Value& levelNum);
    void onPopupHiddenHandler(const platform::Value& outcome);
    void onBuyPowerUpPopupHiddenHandler(const platform::Value& outcome);

    std::shared_ptr<MapView> _currentView;
    /// The index of the level whose start popup was opened last.
    int _currentLevelID = 0;
    /// The booster that is being bought.
    std::string _boosterId;
};

} // namespace zun
