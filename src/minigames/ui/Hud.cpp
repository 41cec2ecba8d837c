/*
 * Passes the level's figures on to the indicators and times the rolling score. updateScore() only
 * stores the score and awards stars; advanceTime() then moves the shown number towards it, feeding
 * the digits and the meter the same value. The big texts go through the announcer and report their
 * end as events.
 */
#include "minigames/ui/Hud.h"

#include "minigames/LevelTools.h"
#include "minigames/events/GameplayEvent.h"
#include "zun/config/FontNames.h"
#include "zun/config/Language.h"
#include "zun/manager/LanguageManager.h"

using namespace platform;

namespace minigames {
namespace {

constexpr int TICKS_PER_ROLL = 6;
/// Half the gap closes with each roll, and a gap as small as this all at once.
constexpr int LAST_ROLL = 2;

constexpr double START_TEXT_HEIGHT = 100;
constexpr double START_TEXT_DELAY = 1;

void setCaption(TextField& field, std::string_view languageKey) {
    field.setFontName(zun::FontNames::GAMEPLAY_FONT);
    field.setText(zun::LanguageManager::byKey(languageKey));
}

} // namespace

void Hud::onCreated() {
    // The clock is given a shared pointer to this object, which a constructor could not yet
    // supply. clean() takes it off again.
    levelClock().add(shared(this));
}

void Hud::initView(SpritePtr container, const ObjectiveList& objectives) {
    _objectives.init(*container, objectives);
    // The container is moved away here, so the objectives have to use it first.
    _announcer.init(std::move(container));
}

void Hud::initStars(DisplayObjectPtr fill, const StarMeter::Thresholds& thresholds) {
    _starMeter.init(std::move(fill), thresholds);
}

void Hud::initTextFileds(const HudTextFields& fields) {
    setCaption(*fields.moves, zun::Language::HUD_MOVES);
    setCaption(*fields.score, zun::Language::HUD_SCORE);
    setCaption(*fields.target, zun::Language::HUD_TARGET);
    _scoreDigits.init(fields.sDigits);
    _movesDigits.init(fields.mDigits);
}

void Hud::clean() {
    levelClock().remove(this);
    _objectives.clean();
    _announcer.clean();
}

void Hud::updateScore(int score) {
    _score = score;
    _starMeter.award(score);
}

void Hud::updateChain(int chain) {
    _announcer.shout(chain);
}

void Hud::showNoMovesText() {
    showThenReportHidden("No more moves");
}

void Hud::showResultText(bool won) {
    showThenReportHidden(won ? "Level complete!" : "Level fail.");
}

void Hud::showStartSequence() {
    // The event follows after about 2.2 seconds: 1 of delay, 0.4 rising, 0.5 holding and 0.3
    // shrinking.
    _announcer.announce({{Announcer::createCaption("Complete Objective!", START_TEXT_HEIGHT)}}, START_TEXT_DELAY,
                        [this] { dispatch(GameplayEvent::TURN_SIGNAL_ANIMATION_END, true); });
}

// Both kinds of text end in the same event without data, so a listener must know for itself which
// one was shown.
void Hud::showThenReportHidden(std::string_view text) {
    _announcer.announce({{Announcer::createCaption(text)}}, 0, [this] { dispatch(TEXT_HIDDEN); });
}

void Hud::advanceTime(double) {
    // Ticks count calls, not seconds, so the pace of the roll follows the rate at which the clock
    // advances.
    if (++_ticks % TICKS_PER_ROLL != 0 || _displayedScore == _score)
        return;
    const int gap = _score - _displayedScore;
    // From 0 to 100 the display runs 50, 75, 87, 93, 96, 98, 100. Halving alone would stall at a
    // gap of 1, which rounds down to 0. A score that drops gives a negative gap and is matched in
    // one roll.
    _displayedScore += gap <= LAST_ROLL ? gap : gap / 2;
    _scoreDigits.show(_displayedScore);
    _starMeter.fillTo(_displayedScore);
}

} // namespace minigames
