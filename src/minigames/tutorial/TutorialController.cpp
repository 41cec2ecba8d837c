/*
 * Plays tutorial scripts against the events of a level. An event is compared with the current
 * step; a match performs that step, which can draw the mask, pause the game, lock input and show
 * text, arrow and sound, and then the pointer moves on. Once the running script has ended, events
 * are compared with the first steps of the waiting scripts, and the first that fits takes over.
 * init() has to come before a script is added, since it sets the game that listen() uses, and
 * clean() takes the layer and the listeners away again.
 */
#include "minigames/tutorial/TutorialController.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/SpecialNames.h"
#include "minigames/common/observer/EngineSpecialSwap.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/interfaces/IRefillLogic.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/tutorial/Highlighter.h"
#include "minigames/tutorial/TutorialArrow.h"
#include "minigames/tutorial/TutorialMask.h"
#include "minigames/tutorial/TutorialStepFactory.h"
#include "minigames/tutorial/TutorialTextBox.h"
#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "utils/sounds/SoundObject.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/JugglerManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigames {

using namespace platform;

namespace {

constexpr double ARROW_GAP = 15;
constexpr std::string_view MATCH_ACTION = "MATCH_ACTION";

Clock& tutorialClock() {
    return *zun::JugglerManager::instance().tutorial();
}

/// The triggers that tell what a settled board offers.
std::vector<std::string> describeOpportunities(const IEngineSettings& hub) {
    // The triggers are gathered in full before the caller sends the first, so no handler can
    // change the board during these loops.
    std::vector<std::string> triggers;
    const auto add = [&triggers](std::string_view name, std::string_view subject) {
        triggers.push_back(fmt::format("{}|{}", name, subject));
    };
    if (hub.refillLogic().getMovesCreatingGroupsWithPropertyAndGroup(MATCH_ACTION))
        add(TutorialEvent::MATCH_AVAILABLE, MATCH_ACTION);
    for (const auto& [first, second] : hub.refillLogic().getAvailableSwaps()) {
        if (const std::string key = EngineSpecialSwap::sortParams(first->swapValue(), second->swapValue());
            !key.empty())
            add(TutorialEvent::SWAP_AVAILABLE, key);
    }
    for (const BlockPtr& block : hub.logicManager().blockList()) {
        if (block->swapValue() == SwapValues::AMPLIFIER)
            add(TutorialEvent::BLOCK_ON_BOARD, SwapValues::AMPLIFIER);
    }
    return triggers;
}

} // namespace

void TutorialController::init(Sprite& container, MinigameManager& minigame) {
    _minigame = &minigame;
    const Stage& stage = Stage::instance();
    _layer = container.add<Sprite>();
    _mask = _layer->add<TutorialMask>(stage.stageWidth(), stage.stageHeight());
    // The clear overlay is added after the mask but before the arrow and the text box. It is
    // touchable only from a step with LOCK until the next step is performed.
    _inputOverlay = _layer->add<Quad>(stage.stageWidth(), stage.stageHeight());
    _inputOverlay->setAlpha(0);
    _inputOverlay->setTouchable(false);
    _arrow = _layer->add<TutorialArrow>();
    _textBox = _layer->add<TutorialTextBox>();
    _textBox->addListener(TutorialTextBox::CONTINUED, this,
                          [this] { _minigame->sendTutorialEvent(TutorialEvent::CONTINUE); });
    runScript(TutorialStepFactory::createSteps(_scriptId));
}

void TutorialController::clean() {
    if (!_layer)
        return;
    // The script may be left between its PAUSE and its RESUME, and the game must not stay paused
    // then.
    if (_paused)
        resumeGameplay();
    // The delayed call and the listener both refer to this object, so they have to go before it
    // does.
    tutorialClock().removeCallsOf(this);
    _minigame->engine().eventDispatcher().removeListeners(this);
    std::exchange(_layer, nullptr)->removeFromParent(true);
}

void TutorialController::runScript(TutorialScript script) {
    _steps = std::move(script);
    _pointer = 0;
    if (!_steps.empty())
        listen();
}

void TutorialController::addParallelScript(TutorialScript script) {
    _parallelScripts.push_back(std::move(script));
    listen();
}

// Null when no script is running or the last step is done. The result points into _steps, so it
// must not be used after runScript().
const TutorialStep* TutorialController::currentStep() const {
    return _pointer < _steps.size() ? &_steps[_pointer] : nullptr;
}

std::vector<std::string> TutorialController::parseSoundIds() const {
    std::vector<TutorialScript> scripts = _parallelScripts;
    scripts.push_back(_steps);
    return findSoundsInSteps(scripts);
}

std::vector<std::string> TutorialController::findSoundsInSteps(const std::vector<TutorialScript>& scripts) {
    std::vector<std::string> sounds;
    for (const TutorialScript& script : scripts) {
        for (const TutorialStep& step : script) {
            if (!step.sound.empty())
                sounds.push_back(step.sound);
        }
    }
    return sounds;
}

void TutorialController::listen() {
    _minigame->engine().eventDispatcher().addListener(TutorialEvent::TUTORIAL_EVENT, this,
                                                      &TutorialController::tutorialEventHandler);
}

void TutorialController::tutorialEventHandler(const TutorialEvent& event) {
    const TutorialStep* step = currentStep();
    // A match with the main step goes first. Its side step, ifStep(), is performed without moving
    // the pointer, so the main step goes on waiting.
    if (!step)
        testParallelSteps(event);
    else if (validateEvent(*step, event))
        triggerCurrentStep(event.data());
    else if (step->ifStep() && validateEvent(*step->ifStep(), event))
        perform(*_steps[_pointer].clearIfStep(), event.data());

    // The current step is read again, since handling the event may have ended or started a script.
    // The board's offers are sent only while no script is running.
    if (!currentStep() && isUsersTurn() && event.gameplayEventName() == TutorialEvent::ACTIONS_COMPLETE)
        dispatchTutorialDynamicEvents();
}

// The name has to match, and without parameters that is enough. Parameters are understood for
// three event names; under another name a step with parameters never matches.
bool TutorialController::validateEvent(const TutorialStep& step, const TutorialEvent& event) const {
    const std::string& name = step.stepName();
    const TutorialStep::Params& params = step.stepParams();
    if (name != event.gameplayEventName())
        return false;
    if (params.empty())
        return true;

    const std::string& first = params.front();
    const std::string second = params.size() > 1 ? params[1] : "";
    if (name == TutorialEvent::PRE_CAST_SPELL)
        return (first == "player" && isUsersTurn()) || contains(event.blockProperties, second);
    // The parameters "type" and "red" fit a block whose type is red; with another first word,
    // "red" has to be one of its properties.
    if (name == TutorialEvent::BLOCK_ADDED)
        return (first == "type" && second == event.blockType) || contains(event.blockProperties, second);
    return name == TutorialEvent::SWAP_AVAILABLE &&
           ((contains(event.swapA_Properties, first) && contains(event.swapB_Properties, second)) ||
            (contains(event.swapA_Properties, second) && contains(event.swapB_Properties, first)));
}

void TutorialController::testParallelSteps(const TutorialEvent& event) {
    const auto found = std::ranges::find_if(_parallelScripts, [&](const TutorialScript& script) {
        return !script.empty() && validateEvent(script.front(), event);
    });
    // A script that fits outside the user's turn stays in the list and can still start later.
    if (found == _parallelScripts.end() || !isUsersTurn())
        return;
    runScript(std::move(*found));
    // The emptied entry is erased before the step runs, because the step's commands may send
    // events that come back here and search the list.
    _parallelScripts.erase(found);
    triggerCurrentStep(event.data());
}

void TutorialController::dispatchTutorialDynamicEvents() {
    for (const std::string& trigger : describeOpportunities(_minigame->hub()))
        _minigame->sendTutorialEvent(trigger);
}

void TutorialController::triggerCurrentStep(const Value& data) {
    // A copy, since the step's commands send events that may start another script.
    perform(TutorialStep(*currentStep()), data);
    moveToNextStep();
}

void TutorialController::perform(const TutorialStep& step, const Value& data) {
    // Lifts the lock and the freeze of the step before, so that only this step's own commands can
    // set them again.
    _inputOverlay->setTouchable(false);
    highlighter().unfreeze();
    // The commands go first because showArrow() measures the holes that MASK draws.
    runCommands(step, data);
    _textBox->hideContinueButton();
    showArrow(step);
    _textBox->showText(step.text);
    playSound(step.sound);
}

// The order is fixed here, whatever the script says: a step with both PAUSE and RESUME ends with
// the game running, and one with MASK and UNMASK ends with the mask hidden.
void TutorialController::runCommands(const TutorialStep& step, const Value& data) {
    if (step.hasCommand(TutorialStep::UNFREZZE))
        highlighter().unfreeze();
    if (step.hasCommand(TutorialStep::PAUSE))
        pauseGameplay();
    if (step.hasCommand(TutorialStep::RESUME))
        resumeGameplay();
    if (step.hasCommand(TutorialStep::MASK))
        createMask(step, data);
    if (step.hasCommand(TutorialStep::UNMASK))
        removeMask();
    if (step.hasCommand(TutorialStep::LOCK))
        _inputOverlay->setTouchable(true);
    if (step.hasCommand(TutorialStep::CHARGE_PLAYER_SPELL))
        chargeSpell(step.commandParams(TutorialStep::CHARGE_PLAYER_SPELL));
}

void TutorialController::moveToNextStep() {
    // SAVE steps met here are not waited for: their parameters go to the save list and the pointer
    // passes on. With steps A, SAVE, SAVE, B it moves from 0 to 3.
    for (++_pointer; waitsFor(TutorialEvent::SAVE); ++_pointer)
        std::ranges::copy(currentStep()->stepParams(), std::back_inserter(_saveList));

    if (waitsFor(TutorialEvent::DELAY)) {
        // The wait ends with an event made here, which goes through the same handler as those of
        // the game.
        tutorialClock().delayCall(currentStep()->delay, this,
                                  [this] { tutorialEventHandler(TutorialEvent(TutorialEvent::DELAY)); });
    } else if (waitsFor(TutorialEvent::CONTINUE)) {
        _textBox->showContinueButton();
    }
}

bool TutorialController::waitsFor(std::string_view trigger) const {
    return currentStep() && currentStep()->stepName() == trigger;
}

void TutorialController::createMask(const TutorialStep& step, const Value& data) {
    _mask->clear();
    if (step.highlight().empty())
        return;
    highlighter().findHighlight(step, data);
    _mask->show();
}

void TutorialController::removeMask() {
    // Hides the mask but does not clear its holes, which showArrow() still measures.
    _mask->setVisible(false);
}

void TutorialController::showArrow(const TutorialStep& step) {
    _arrow->setVisible(false);
    const Rect holes = _mask->holes().localBounds();
    // Holes as wide as the layout leave the arrow nowhere to stand.
    if (step.arrow.empty() || holes.width == LayoutHelper::getWidth())
        return;
    // A hint with a move aims at the one block to drag, without a gap; otherwise the arrow stands
    // 15 away from the box around all holes.
    if (const auto cell = highlighter().findHintedCell(step))
        _arrow->pointAt(*cell, step.arrow, 0);
    else
        _arrow->pointAt(holes, step.arrow, ARROW_GAP);
}

void TutorialController::playSound(std::string_view name) {
    if (_currentSound)
        _currentSound->stop();
    _currentSound = name.empty() ? nullptr : _minigame->soundProxy().playSoundByName(name);
}

void TutorialController::chargeSpell(const TutorialStep::Params& params) {
    const bool everySpell = params.empty() || params.front() == TutorialStep::ANY;
    // For example, ANY with "0.5" fills the meters of every spell to half; without a second
    // parameter the share is 1.
    const double share = params.size() > 1 ? parseLeadingNumber(params[1]) : 1;
    for (const auto& spell : _minigame->playerManager().currentPlayer()->spells()) {
        if (everySpell || spell->abilityUseType() == params.front())
            spell->forceCharge(share);
    }
}

void TutorialController::pauseGameplay() {
    // Remembered so that clean() can end the pause.
    _paused = true;
    zun::GameEventDispatcher::instance().dispatch(GameplayEvent::PAUSE);
}

void TutorialController::resumeGameplay() {
    _paused = false;
    zun::GameEventDispatcher::instance().dispatch(GameplayEvent::RESUME);
}

Highlighter TutorialController::highlighter() const {
    // Made anew for each use, since it holds just two references and no state of its own.
    return {*_minigame, _mask->holes()};
}

bool TutorialController::isUsersTurn() const {
    const Player* player = _minigame->playerManager().currentPlayer();
    return player && player->userControlled;
}

} // namespace minigames
