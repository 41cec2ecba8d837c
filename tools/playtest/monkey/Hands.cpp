/*
 * Reads the screen and touches it as a player would. sight() boils the state of the stage, popups,
 * HUD and scene down to one value, and goOn() picks the helpful deed for it. The other deeds are
 * blunter: they draw a control, a cell or a bare point and touch it whatever comes of it. Spots
 * are looked up afresh for each deed, since a touch may change the screen. Every choice is drawn
 * from the shared Dice, so the number and order of the draws are part of what makes a run
 * repeatable.
 */
#include "playtest/monkey/Hands.h"

#include "host/sandbox/Sheet.h"
#include "minigames/BattleManager.h"
#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/PopUpManager.h"
#include "playtest/Bot.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/interfaces/IController.h"
#include "zun/interfaces/IHudView.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/view/base/BaseView.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;

namespace playtest {
namespace {

using Moves = std::vector<host::LevelDriver::Move>;

// In order of preference: goOn() taps the first of these that is in reach and leaves the rest.
constexpr std::string_view WAYS_ON[]{"confirm", "okButton", "buyMoves", "fbButton", "closeButton"};
constexpr Point DIRECTIONS[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr double CELL_SIZE = 71;
constexpr int LONGEST_SWIPE_FRAMES = 12;
constexpr int LONGEST_GAP_FRAMES = 20;
constexpr double LONGEST_WAIT_SECONDS = 1.5;
/// Now and then the monkey sits idle for long enough to be shown a hint.
constexpr double IDLE_SECONDS = 6;

DisplayObjectPtr sheet() {
    const auto& children = Stage::instance().children();
    const auto found = std::ranges::find_if(
        children, [](const DisplayObjectPtr& child) { return dynamic_cast<host::Sheet*>(child.get()) != nullptr; });
    return found == children.end() ? nullptr : *found;
}

// A sheet goes before a popup, so while one is up the popup's controls are not looked at. Null
// means that neither is there, and the search then covers the whole screen.
DisplayObjectPtr sheetOrPopup() {
    return sheet() ? sheet() : PopUpManager::getCurrentPopup();
}

// A disabled button is no control, while an item renderer counts as one whatever its state.
bool isControl(const DisplayObjectPtr& object) {
    const auto* button = dynamic_cast<const Button*>(object.get());
    return button ? button->enabled() : dynamic_cast<const ItemRenderer*>(object.get()) != nullptr;
}

bool isFanOpen() {
    const auto controller = BackButtonManager::instance().topHudController.lock();
    const auto hud = controller ? std::dynamic_pointer_cast<IHudView>(controller->currentView()) : nullptr;
    return hud && hud->settingsButtonVisibleState();
}

const std::string& scene() {
    return BackButtonManager::instance().currentSceneName;
}

} // namespace

// The order of the tests is the order in which things cover each other: what lies in front hides
// the rest. A popup shown while the loader blocks the back key is thus a Popup, and an open fan
// over a level is a Fan. A scene that is neither the minigame nor the map counts as the Title.
Sight Hands::sight() const {
    if (sheet())
        return Sight::Sheet;
    if (PopUpManager::getCurrentPopup())
        return Sight::Popup;
    if (BackButtonManager::instance().blockBackButton)
        return Sight::Loader;
    if (isFanOpen())
        return Sight::Fan;
    if (scene() == SceneNames::MINIGAME_SCENE)
        return _handset.driver().sees("cellPicker") ? Sight::Picker : Sight::Level;
    return scene() == SceneNames::MAP_SCENE ? Sight::Map : Sight::Title;
}

std::string Hands::describe() const {
    std::string text = BackButtonManager::instance().blockBackButton ? "the loader" : scene();
    if (hasBoard()) {
        const host::BoardInspector board = _handset.level().board();
        text += fmt::format(" (level {}, {} moves left: {} {})", GlobalConfig::currentLevel(),
                            _handset.level().battle().moveUsed(), fmt::join(board.rows(), " "), board.unrest());
    }
    const DisplayObjectPtr front = sheetOrPopup();
    return front ? text + " under " + front->name() : text;
}

bool Hands::hasBoard() const {
    return _handset.level().isInLevel();
}

bool Hands::boardWaits() const {
    return hasBoard() && !_handset.level().battle().gameEnded() && _handset.level().takesInput();
}

std::vector<DisplayObjectPtr> Hands::controls() {
    auto objects = host::Driver(_handset.host(), sheetOrPopup()).visibleObjects();
    std::erase_if(objects, std::not_fn(isControl));
    // Shuffles from the end: with three controls, the last changes places with one of the three,
    // then the second with one of the first two. It is done with Dice rather than a library
    // shuffle, whose draws differ between libraries.
    for (std::size_t count = objects.size(); count > 1; --count)
        std::swap(objects[count - 1], objects[_dice.below(count)]);
    return objects;
}

// Goes through the shuffled controls until one has a point that can be touched, so covered or
// unreachable ones don't use up the deed.
std::optional<Point> Hands::controlSpot() {
    for (const DisplayObjectPtr& control : controls())
        if (const auto spot = host::Driver::touchPointOf(*control))
            return spot;
    return std::nullopt;
}

std::optional<Point> Hands::cellSpot() {
    if (!hasBoard())
        return std::nullopt;
    return _dice.pick(_handset.level().minigame().hub().nodesList)->globalPosition();
}

Point Hands::anySpot() {
    const Stage& stage = Stage::instance();
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    return {_dice.between(0, stage.stageWidth()), _dice.between(0, stage.stageHeight())};
}

bool Hands::tapIfInReach(std::string_view path) {
    const DisplayObjectPtr object = host::Driver(_handset.host(), sheetOrPopup()).find(path);
    const auto spot = object ? host::Driver::touchPointOf(*object) : std::nullopt;
    if (spot)
        _handset.driver().tapAt(*spot);
    return spot.has_value();
}

void Hands::tapControl() {
    if (const auto spot = controlSpot())
        _handset.driver().tapAt(*spot);
}

void Hands::doubleTapControl() {
    if (const auto spot = controlSpot()) {
        _handset.driver().tapAt(*spot);
        _handset.host().step(_dice.below(LONGEST_GAP_FRAMES));
        _handset.driver().tapAt(*spot);
    }
}

void Hands::tapTwoControls() {
    // All three spots are found before the first tap. The later taps therefore land where a
    // control was, even if the first tap has closed its popup or left the scene.
    for (const auto& spot : {controlSpot(), _dice.oneIn(2) ? cellSpot() : controlSpot(), controlSpot()})
        if (spot)
            _handset.driver().tapAt(*spot);
}

// The finger goes down, time passes, and the finger goes up again at the same spot or one cell
// away. The spot is kept from the start because the control may be gone by then. Nothing returns
// between Began and Ended, or the stage would be left with a finger down.
void Hands::hold() {
    const auto spot = hasBoard() && _dice.oneIn(2) ? cellSpot() : controlSpot();
    if (!spot)
        return;
    Stage::instance().touch(TouchPhase::Began, *spot);
    if (_dice.oneIn(3))
        pressBack();
    wait();
    const Point end = _dice.oneIn(2) ? *spot : *spot + _dice.pick(DIRECTIONS) * CELL_SIZE;
    Stage::instance().touch(TouchPhase::Moved, end);
    Stage::instance().touch(TouchPhase::Ended, end);
}

void Hands::tapAnywhere() {
    const Point spot = anySpot();
    Stage::instance().hover(spot);
    _handset.driver().tapAt(spot);
}

void Hands::swipeAnywhere() {
    const Point from = anySpot();
    const Point to = anySpot();
    _handset.driver().drag(from, to, 1 + _dice.below(LONGEST_SWIPE_FRAMES));
}

void Hands::pressBack() {
    _handset.host().pressKey(Key::Back);
}

void Hands::wait() {
    _handset.host().advance(_dice.oneIn(50) ? IDLE_SECONDS : _dice.between(0, LONGEST_WAIT_SECONDS));
}

// Runs the game's painting code and drops the result, so that a failure in there shows too. No
// game time passes.
void Hands::glance() {
    DrawList picture;
    Stage::instance().paint(picture);
}

void Hands::goOn() {
    switch (sight()) {
    case Sight::Loader:
        return wait();
    case Sight::Sheet:
    case Sight::Popup:
        // The predicate does the tapping, and none_of() stops at the first name that was tapped.
        // If none is in reach, a random control has to do.
        if (std::ranges::none_of(WAYS_ON, [this](std::string_view name) { return tapIfInReach(name); }))
            tapControl();
        return;
    case Sight::Fan:
        return pressBack();
    case Sight::Title:
        tapIfInReach("startButton");
        return;
    case Sight::Map:
        return tapPlate();
    case Sight::Level:
        // While blocks fall or the level ends, the board takes nothing, so the deed is to let time
        // pass.
        if (!boardWaits())
            return wait();
        // Only a tutorial refuses a move; it wants a certain one, its button or a power-up.
        if (!playMove() && !tapIfInReach("tutorialContinue") && _dice.oneIn(4))
            tapPowerUp();
        return;
    case Sight::Picker:
        return tapCell();
    }
}

// The last unlocked level in the list wins, or 1 if none is unlocked. With levels 1 to 5 unlocked
// the path is "level_5". If that plate can't be touched, a random control is tapped instead.
void Hands::tapPlate() {
    int furthest = 1;
    for (const LevelRecord& level : GlobalConfig::mapData().levels)
        furthest = level.unlocked ? level.levelNum : furthest;
    if (!tapIfInReach(fmt::format("level_{}", furthest)))
        tapControl();
}

bool Hands::playMove() {
    if (!boardWaits())
        return false;
    const host::LevelDriver& level = _handset.level();
    // A clumsy monkey draws from the matching moves at random. So does any monkey in a tutorial,
    // which may accept just one certain move that the Bot would not choose. When there is no
    // matching move to draw, the Bot is asked after all.
    const auto moves = _clumsy || level.minigame().isTutorialActive() ? level.matchingMoves() : Moves();
    const auto move = moves.empty() ? Bot(level, _dice.seed()).chooseMove() : _dice.pick(moves);
    if (!move)
        return false;
    level.swipe(move->from, move->to);
    // A swap that was taken sets the board going; one that still waits has refused it.
    return !boardWaits();
}

void Hands::tapGear() {
    tapIfInReach("settingsButton");
}

void Hands::tapPowerUp() {
    if (const auto offered = GlobalConfig::getSkills(); !offered.empty())
        tapIfInReach(_dice.pick(offered));
}

void Hands::tapCell() {
    if (const auto spot = cellSpot())
        _handset.driver().tapAt(*spot);
}

void Hands::swipeCells() {
    // The direction is drawn blindly, so at the edge of the board the swipe may lead off it.
    if (const auto spot = cellSpot())
        _handset.driver().drag(*spot, *spot + _dice.pick(DIRECTIONS) * CELL_SIZE, 1);
}

} // namespace playtest
