#pragma once

#include "zun/command/BaseCommand.h"

#include <memory>

namespace platform {
class DisplayObject;
}

namespace zun {

class ILevelController;

/// Takes over when a level ends. It books a win, or offers more moves after a loss, and leads the player through the
/// closing popups back to the map. Request: {won, score, stars, exitGame, restart}.
///
/// The level runs on under the quit popups, so a quit can cross a loss or a win. Once a level is won, given up or
/// quit, further requests are ignored; a quit withdraws an offer of more moves, however far that has got.
class EndGameCommand : public BaseCommand {
public:
    void execute(const platform::Value& request) override;

private:
    enum class Phase { Playing, OfferingMoves, Leaving };

    /// Forgets all about the level before, if this is another one.
    void follow(const std::shared_ptr<ILevelController>& level);
    /// Runs the next step after a short breath, unless the level has been left by then.
    void afterDelay(std::function<void()> step);
    /// From here on the level only goes, and the back key no longer offers to quit it.
    void leave();
    void logLevelEvent(std::string_view event) const;

    void win(int score, int stars);
    void showResult(int score, int stars);
    void onEndPopupHidden(const platform::Value& outcome);

    void lose();
    void offerMoves();
    void onGoBuyCoins();
    void onOfferHidden(const platform::Value& outcome);
    void withdrawOffer();
    void onReplayPopupHidden(const platform::Value& outcome);

    void quit(bool restart);
    /// The scene data that has the map open the start popup of this level again, or of none.
    platform::Value replayData(bool replay) const;
    void returnToMap(const platform::Value& sceneData);

    std::weak_ptr<ILevelController> _level;
    std::weak_ptr<platform::DisplayObject> _offer;
    Phase _phase = Phase::Playing;
    int _levelIndex = 0;
    bool _showRateUs = false;
};

} // namespace zun
