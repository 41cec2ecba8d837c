/*
 * Takes a running game into a level, plays it with touches at stage positions, and reads the
 * outcome from the live objects and the scoreboard. The accessors form a chain, from controller to
 * battle to minigame to board, and the check at its head makes them all throw when no level is on.
 * Waiting is done by stepping the game until a condition holds. Meanwhile a listener on the event
 * dispatcher collects end-of-game commands, which also serve as a signal to stop waiting.
 */
#include "host/headless/LevelDriver.h"

#include "host/headless/Shortcuts.h"
#include "minigames/BattleManager.h"
#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "platform/display/Stage.h"
#include "zun/Main.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/SceneNames.h"
#include "zun/controller/minigame/MinigameController.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GameManager.h"
#include "zun/view/base/BasePopup.h"

#include <fmt/format.h>

#include <algorithm>

using namespace minigames;
using namespace platform;
using namespace zun;

namespace host {
namespace {

constexpr int SWIPE_FRAMES = 2;
/// A long bonus sets off one block after the other.
constexpr double SETTLE_PATIENCE_SECONDS = 300;

template <class Controller>
std::shared_ptr<Controller> liveController(std::string_view name) {
    return Main::instance().gameManager().controllers().findLiveController<Controller>(name);
}

void execute(std::string_view command, const Value& data) {
    GameEventDispatcher::instance().execute(command, data);
}

// Looks at the stage's direct children alone, so a popup nested deeper does not count.
bool anyPopupOnStage() {
    return std::ranges::any_of(Stage::instance().children(), [](const DisplayObjectPtr& child) {
        return std::dynamic_pointer_cast<BasePopup>(child) != nullptr;
    });
}

} // namespace

LevelDriver::LevelDriver(HeadlessGame& game) : _game(game) {
    GameEventDispatcher::instance().addListener(GameEventDispatcher::UPDATE_GAME_MANAGER, this,
                                                &LevelDriver::onCommand);
}

void LevelDriver::enter(int levelIndex) {
    showTopHud();
    // Emptied before the level is requested, so that the list holds nothing from an earlier level
    // and loses nothing from the new one.
    _endRequests.clear();
    Shortcuts::requestLevel(levelIndex);
    _game.waitForScene(SceneNames::MINIGAME_SCENE);
}

// Has the HUD built for the level scene and waits for it, because requestLevel() relies on it. The
// controller may be live before its view has reached the stage, hence the test of both.
void LevelDriver::showTopHud() {
    execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
            Value::map({{"initHud", true}, {"sceneName", SceneNames::MINIGAME_SCENE}}));
    _game.driver().waitUntil(
        [] {
            const auto hud = liveController<IController>(ControllerNames::TOP_HUD_CONTROLLER);
            return hud && hud->currentView()->stage();
        },
        "the top HUD");
}

void LevelDriver::leave() {
    Shortcuts::requestMap();
    _game.waitForScene(SceneNames::MAP_SCENE);
}

// Tests each link in turn, since a live controller may not have a battle manager yet, nor that
// manager a current instance.
bool LevelDriver::isInLevel() const {
    const auto controller = liveController<MinigameController>(ControllerNames::MINIGAME_CONTROLLER);
    return controller && controller->battleManager() && controller->battleManager()->currentInstance();
}

MinigameController& LevelDriver::controller() const {
    if (!isInLevel())
        throw std::runtime_error("No level is being played.");
    // The check above has established that the lookup finds a controller, so the pointer can be
    // dereferenced.
    return *liveController<MinigameController>(ControllerNames::MINIGAME_CONTROLLER);
}

BattleManager& LevelDriver::battle() const {
    return *controller().battleManager();
}

MinigameManager& LevelDriver::minigame() const {
    return *battle().currentInstance();
}

BoardInspector LevelDriver::board() const {
    return BoardInspector(minigame().engine());
}

Point LevelDriver::pointOf(Cell cell) const {
    const Node* node = board().node(cell.column, cell.row);
    if (!node)
        throw std::runtime_error(fmt::format("The board has no cell {}, {}.", cell.column, cell.row));
    return node->globalPosition();
}

void LevelDriver::tap(Cell cell) const {
    _game.driver().tapAt(pointOf(cell));
}

void LevelDriver::swipe(Cell from, Cell to) const {
    _game.driver().drag(pointOf(from), pointOf(to), SWIPE_FRAMES);
}

void LevelDriver::play(Cell from, Cell to) {
    swipe(from, to);
    // A swap that was taken shows as running actions straight after the drag. This has to be
    // tested before any more frames are stepped, or a finished swap would look like a refused one.
    if (!minigame().anyActionsInProgress())
        throw std::runtime_error(fmt::format("The board did not take the swap of {}, {} with {}, {}.", from.column,
                                             from.row, to.column, to.row));
    waitUntilSettled();
}

// Starts from the swaps that the refill logic offers and keeps those that would leave at least one
// group. Blocks are turned into cells through the node that holds them.
std::vector<LevelDriver::Move> LevelDriver::matchingMoves() const {
    const IEngineSettings& hub = minigame().hub();
    const auto cellOf = [&hub](const BlockPtr& block) { return hub.gridHelper.map().at(block->parentNode()); };
    std::vector<Move> moves;
    for (const auto& [block, neighbour] : hub.refillLogic().getAvailableSwaps())
        if (!hub.refillLogic().getGroupsAfterSwap(block, neighbour).empty())
            moves.push_back({cellOf(block), cellOf(neighbour)});
    return moves;
}

bool LevelDriver::takesInput() const {
    return !minigame().gameplayLocked() && !minigame().anyActionsInProgress() && !anyPopupOnStage();
}

void LevelDriver::waitUntilSettled() {
    // Counting from here makes an older request no reason to stop: with one already in the list, a
    // second is needed.
    const std::size_t earlierRequests = _endRequests.size();
    _game.driver().waitUntil(
        [&] { return _endRequests.size() > earlierRequests || battle().gameEnded() || takesInput(); },
        "the board to settle", SETTLE_PATIENCE_SECONDS);
}

std::string LevelDriver::objectiveShown(int index) const {
    return _game.driver().textOf(fmt::format("objectiveCount_{}", index));
}

// Stores a copy, so that later changes to the top level of the message do not reach the record.
void LevelDriver::onCommand(const Value& message) {
    if (message["command"].textOr() == CommandNames::END_GAME_COMMAND)
        _endRequests.push_back(message.shallowCopy());
}

std::string LevelDriver::digits(std::string_view prefix, int count) const {
    const Driver scene = _game.driver().inside(SceneNames::MINIGAME_SCENE);
    std::string shown;
    // Places are numbered from the right, so counting down puts the highest first: with "m" and 2
    // it joins the texts of m1 and m0.
    for (int place = count - 1; place >= 0; --place)
        shown += scene.textOf(fmt::format("{}{}", prefix, place));
    return shown;
}

} // namespace host
