#pragma once

#include "minigames/ui/Announcer.h"
#include "minigames/ui/DigitDisplay.h"
#include "minigames/ui/ObjectivePanel.h"
#include "minigames/ui/StarMeter.h"
#include "platform/core/Animatable.h"

namespace minigames {

/// The scoreboard's texts, as the view's layout has them. Digits run from the units upwards.
struct HudTextFields {
    platform::TextFieldPtr moves;
    platform::TextFieldPtr score;
    platform::TextFieldPtr target;
    std::vector<platform::TextFieldPtr> sDigits;
    std::vector<platform::TextFieldPtr> mDigits;
};

/// The level's own indicators: objectives, star meter, moves, the rolling score, and the big words that rise into
/// the middle of the screen. It runs on the level's clock. Make it with create(), and call all three init steps.
class Hud : public platform::EventDispatcher, public platform::Animatable {
public:
    /// The "No more moves" text or a result has gone.
    static constexpr std::string_view TEXT_HIDDEN = "TEXT_HIDDEN";

    void initView(platform::SpritePtr container, const ObjectiveList& objectives);
    /// The fill turns about its pivot.
    void initStars(platform::DisplayObjectPtr fill, const StarMeter::Thresholds& thresholds);
    void initTextFileds(const HudTextFields& fields);
    void clean();

    /// Stars are earned at once; the digits and the meter roll up to the score.
    void updateScore(int score);
    void updateMoves(int moves) { _movesDigits.show(moves); }
    /// Shouts for a chain of two cascades or more.
    void updateChain(int chain);
    int stars() const { return _starMeter.stars(); }

    void showNoMovesText();
    void showResultText(bool won);
    /// Ends with TURN_SIGNAL_ANIMATION_END.
    void showStartSequence();
    /// This HUD has no signal for a change of player.
    void showTurnSignal([[maybe_unused]] bool enemy = false) {}

    void advanceTime(double seconds) override;

protected:
    void onCreated() override;

private:
    void showThenReportHidden(std::string_view text);

    ObjectivePanel _objectives;
    StarMeter _starMeter;
    DigitDisplay _movesDigits;
    DigitDisplay _scoreDigits;
    Announcer _announcer;
    int _score = 0;
    int _displayedScore = 0;
    int _ticks = 0;
};

} // namespace minigames
