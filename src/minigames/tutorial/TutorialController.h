#pragma once

#include "minigames/tutorial/TutorialStep.h"
#include "platform/display/Sprite.h"

namespace utils {
class SoundObject;
}

namespace minigames {

class Highlighter;
class MinigameManager;
class TutorialArrow;
class TutorialEvent;
class TutorialMask;
class TutorialTextBox;

/// Runs one tutorial script during one level: it hears the level's TutorialEvents, triggers each step at its moment,
/// and draws on a layer above the board and the HUD. Most levels have no script, and then it does nothing.
class TutorialController : public virtual platform::Object {
public:
    /// An empty id names no script.
    explicit TutorialController(std::string_view scriptId) : _scriptId(scriptId) {}

    /// Call it when the player's power-up buttons exist, and before the level starts.
    void init(platform::Sprite& container, MinigameManager& minigame);
    void clean();

    /// Replaces the script that is running, which init() takes from the TutorialStepFactory.
    void runScript(TutorialScript script);
    /// The script waits until none is running, and then starts at the moment that its first step waits for.
    void addParallelScript(TutorialScript script);

    /// Null when the script has run out.
    const TutorialStep* currentStep() const;
    /// The parameters of the SAVE markers that the script has passed.
    const std::vector<std::string>& saveList() const { return _saveList; }
    bool locked() const { return _inputOverlay && _inputOverlay->touchable(); }

    std::vector<std::string> parseSoundIds() const;
    static std::vector<std::string> findSoundsInSteps(const std::vector<TutorialScript>& scripts);

private:
    void listen();
    void tutorialEventHandler(const TutorialEvent& event);
    bool validateEvent(const TutorialStep& step, const TutorialEvent& event) const;
    void testParallelSteps(const TutorialEvent& event);
    void dispatchTutorialDynamicEvents();

    void triggerCurrentStep(const platform::Value& data);
    void perform(const TutorialStep& step, const platform::Value& data);
    void runCommands(const TutorialStep& step, const platform::Value& data);
    void moveToNextStep();
    bool waitsFor(std::string_view trigger) const;

    void createMask(const TutorialStep& step, const platform::Value& data);
    void removeMask();
    void showArrow(const TutorialStep& step);
    void playSound(std::string_view name);
    void chargeSpell(const TutorialStep::Params& params);
    void pauseGameplay();
    void resumeGameplay();

    Highlighter highlighter() const;
    bool isUsersTurn() const;

    std::string _scriptId;
    TutorialScript _steps;
    std::size_t _pointer = 0;
    std::vector<TutorialScript> _parallelScripts;
    std::vector<std::string> _saveList;
    bool _paused = false;
    std::shared_ptr<utils::SoundObject> _currentSound;

    MinigameManager* _minigame = nullptr;
    platform::SpritePtr _layer;
    std::shared_ptr<TutorialMask> _mask;
    /// Unseen; it swallows the touches meant for the level while input is locked.
    platform::DisplayObjectPtr _inputOverlay;
    std::shared_ptr<TutorialArrow> _arrow;
    std::shared_ptr<TutorialTextBox> _textBox;
};

} // namespace minigames
