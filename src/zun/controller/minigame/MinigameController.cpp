/*
 * Builds a level from its XML, runs it on a clock of its own and takes it apart again. init()
 * reads the level into GameData, from which the board, the HUD and the player are made, in that
 * order, before play starts. BattleManager holds the state of the game and MinigameManager the
 * board; both exist only once a level has passed its checks. The end of the game, bought moves and
 * the score are passed on to them. clean() stops the clock first and lets the managers go last.
 */
#include "zun/controller/minigame/MinigameController.h"

#include "minigames/BattleManager.h"
#include "minigames/BattleRules.h"
#include "minigames/LevelParser.h"
#include "minigames/MinigameManager.h"
#include "minigames/ObjectiveController.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/actions/SelectAndChange.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/observer/Delivery.h"
#include "minigames/consts/BoosterNames.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/events/MinigameEvent.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/tutorial/TutorialController.h"
#include "minigames/ui/Hud.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "utils/Debug.h"
#include "zun/command/SceneFlow.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/config/ScreenSize.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/JugglerManager.h"
#include "zun/view/minigame/MinigameView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace minigames;
using namespace platform;
using namespace utils;

namespace zun {
namespace {

// Each name is both the key in the level's asset set and the name that the sound is registered
// under.
constexpr auto LEVEL_SOUNDS = std::to_array<std::string_view>({
    "clown_use_01",
    "gemBlownOutByHorn_02",
    "balloonExplode_01v2",
    "row_column_destroy_01",
    "bannerUse_01",
    "gemClick_01",
    "illegalMove_02",
    "positiveMatch_02",
    "bombExplosion_01",
    "completeObjective_caption_entry_01",
    "completeObjective_caption_exit_01",
    "completeObjective_caption_hit_01",
    "airHorn_01",
    "crowdCheer_03",
    "mexicanWave_01",
    "hornEntry_01",
    "canShake_01",
    "gemsSpillIntoCan_01",
    "gemsSpillOutFromCan_01",
    "canEntry_01",
    "noMatches_caption_Appear_01",
    "canExit_01",
    "combo",
    "zun_vo_ballistic_boundary",
    "zun_vo_fantastic_four",
    "zun_vo_master_blaster",
    "zun_vo_sensational_stroke",
    "zun_vo_super_sixer",
});

constexpr int SEED_COUNT = 100;
// Moves granted by the EXTRA_MOVES booster at the start of a level. BOUGHT_MOVES is for those
// bought during play.
constexpr int BOOSTER_MOVES = 5;
constexpr int BOUGHT_MOVES = 5;
// Used when a level file gives no thresholds for its stars.
constexpr StarMeter::Thresholds DEFAULT_STARS{100, 500, 1000};
/// From the width that a level file gives to that of its board on the screen.
constexpr double BOARD_WIDTH_FACTOR = 1.37;

// The sounds come from the scene's own asset set, which is disposed of when the level is left, so
// they are registered afresh on each entry.
void registerSounds() {
    SoundGroup& group = GameSounds::effects(SceneNames::MINIGAME_SCENE);
    for (const std::string_view name : LEVEL_SOUNDS)
        group.addSound(name, GlobalAssetManager::instance().getSound(name, SceneNames::MINIGAME_SCENE));
}

// A null element counts as 0, so the result of child() can be passed in unchecked.
int wholeNumberOf(const XmlElement* element, std::string_view attribute) {
    return element ? toInt(parseLeadingInt(element->attribute(attribute))) : 0;
}

} // namespace

// Clock, view and data are made before init(), which uses all three without a check. The clock
// already runs from here on.
void MinigameController::onCreated() {
    _clock = create<Clock>();
    JugglerManager::instance().setMinigame(_clock);
    resume();
    _currentView = create<MinigameView>();
    _gameData = create<GameData>();
}

void MinigameController::init(const Value& data) {
    registerSounds();
    SceneFlow::hidePreloader();
    // Taking the boosters out of GlobalConfig uses them up, so the next level does not get them
    // again. This must precede buildLevel(), which looks among them for extra moves.
    _gameData->feedBlocksData = std::exchange(GlobalConfig::activeBoosters(), {});

    // A level named in the scene data wins over the one that GlobalConfig selects.
    const std::string levelId = data["level"].textOr();
    // The scene change that has brought us here is still running, so the way back must wait.
    if (!buildLevel(levelId.empty() ? GlobalConfig::getLevelXML_id() : levelId))
        _clock->delayCall(0, this, [] { SceneFlow::returnToMap(); });
    GlobalConfig::setCurrentLevel(data["levelNum"].toInt());
}

std::shared_ptr<BaseView> MinigameController::currentView() const {
    return _currentView;
}

// The checks come before anything is created. After a false result _battleManager is still null,
// which isInPlay() and clean() rely on.
bool MinigameController::buildLevel(const std::string& levelId) {
    Debug::log("Start levelXML: " + levelId);
    const auto level = GlobalAssetManager::instance().getXML(levelId, SceneNames::COMMON);
    if (!level) {
        Debug::error("There is no levelXML with id: " + levelId);
        return false;
    }
    if (!LevelParser::isPlayable(*level) || !LevelParser::hasAllBlockTypes(*level))
        return false;

    _battleManager = create<BattleManager>(_currentView->dynamicTopContainer());
    // The offset and the level data go into _gameData, which must be complete before the board is
    // made from it.
    placeBoard(*level);
    readLevelData(level);
    startSinglePlayerGame();
    return true;
}

// Centres the board across the screen and shifts it down by half of the height beyond the design.
// A width of 500 gives a board of 685 and x = (768 - 685) / 2, cut to 41. On a screen 1365 high,
// 341 extra units add 170 to y; a screen lower than the design moves the board up.
void MinigameController::placeBoard(const XmlElement& level) {
    const double boardWidth = wholeNumberOf(level.child("size"), "width") * BOARD_WIDTH_FACTOR;
    const double extraHeight = ScreenSize::screenHeight() - ScreenSize::DESIGN_HEIGHT;
    const Point offset{std::trunc((ScreenSize::SCREEN_WIDTH - boardWidth) / 2),
                       LayoutHelper::getBoardPosition().y + std::trunc(extraHeight / 2)};
    Debug::log(fmt::format("level offest: (x={}, y={})", offset.x, offset.y));
    _gameData->minigameSettings.boardOffset = offset;
}

void MinigameController::readLevelData(std::shared_ptr<const XmlElement> level) {
    GameData& data = *_gameData;
    // Picks one of a hundred seeds: a random 0.375 gives 37.
    data.seed = toInt(System::instance().random() * SEED_COUNT);
    data.movesLimit = wholeNumberOf(level->child("movesLimit"), "value");
    data.objectivesData = ObjectiveController::buildDataByXML(level->child("objectives"));
    data.minigameSettings.deliveryData = Delivery::buildDataByXML(level->child("deliveryQueue"));
    data.blockList = BlockDataFactory::buildBlockDataListByXML(level->child("blocks"));
    data.starsData = LevelParser::buildStarsDataByXML(level->childrenNamed("stars"));
    data.limitedBlocks = BlockDataFactory::buildLimitedBlocksStackByXML(level->child("limitedBlocks"));
    // The pointer is moved away here, so whatever reads the level must stand above. GameData then
    // keeps the XML alive.
    data.currentLevel = std::move(level);
    // The bonus is given once, however often the booster is listed: a limit of 20 becomes 25.
    if (std::ranges::count(data.feedBlocksData, BoosterNames::EXTRA_MOVES) > 0)
        data.movesLimit += BOOSTER_MOVES;
}

// The order matters: the board must exist before the player, who is created on it, and the
// power-up bar needs its slots before the spells are bound to them. Play starts when all of it is
// in place.
void MinigameController::startSinglePlayerGame() {
    _battleManager->playerManager()->setSinglePlayer();
    const std::vector<std::string> skills = GlobalConfig::getSkills();
    _currentView->setupPowerupBar(static_cast<int>(skills.size()));
    buildBoard();
    bindHud();

    const auto player = _battleManager->createPlayer(*_minigame, "player-1", "Player", 1, false, Value::map(), skills);
    bindPowerUps(*player);
    _currentView->addEffectLayers(*_minigame);
    _minigame->tutorialController().init(*_currentView->dynamicTopContainer(), *_minigame);

    _battleManager->start(*player, nullptr, _gameData->objectivesData);
    _minigame->soundProxy().playSound(SoundProxy::OPPENING, "player-1|player-2");
    // Flattened after the bar, the HUD and the effect layers have been set up.
    _currentView->flatTopContainer()->flatten();
    _currentView->flatBottomContainer()->flatten();
    _minigame->startGameplay();
    // Subscribed last, so the cheat cannot ask for a board that does not exist yet. clean()
    // removes it.
    GameEventDispatcher::instance().addListener(CHEAT_CHANGE_BLOCK, this, &MinigameController::onCheatChangeBlock);
}

void MinigameController::buildBoard() {
    // The rules are shared between levels, so each must write its own limit or it would play with
    // that of the one before.
    BattleRules::instance().MOVES = _gameData->movesLimit;
    _minigame = create<MinigameManager>(_battleManager->gameplayContainer(), _battleManager->playerManager(),
                                        _battleManager->hud());
    _minigame->init(_gameData, create<TutorialController>(GlobalConfig::getTutorialId().value_or("")));
    // The board gets its can container before it is shown.
    _minigame->setCanContainer(_currentView->canContainer());
    _minigame->showBoard();
}

void MinigameController::bindHud() {
    Hud& hud = *_battleManager->hud();
    hud.initView(_currentView->dynamicTopContainer(), _gameData->objectivesData);
    hud.initStars(_currentView->getHudStarProgresFill(), _gameData->starsData.tresh.value_or(DEFAULT_STARS));
    hud.initTextFileds(_currentView->getHudTextFields());
}

// Spells take the slots in their own order, from 0. The bar was sized by the same list of skills
// that the player was created with.
void MinigameController::bindPowerUps(const Player& player) {
    int slot = 0;
    for (const auto& spell : player.spells())
        spell->initView(_currentView->powerUpSlot(slot++));
}

void MinigameController::onCheatChangeBlock(const Value& typeId) {
    // Replacing a cheat that still waits for its pick would lose its hold on the board.
    if (_minigame->anyActionsInProgress())
        return;
    // Kept in a member because the action waits for the player's pick after this call returns, and
    // so that clean() can cancel it.
    _cheat = create<SelectAndChange>(Value::map({{"newBlockType", typeId}}), *_minigame);
    _cheat->execute();
}

// Off the root clock, the level's own clock no longer advances, but what is scheduled on it is
// kept for resume().
void MinigameController::pause() {
    rootClock().remove(_clock.get());
}

void MinigameController::resume() {
    rootClock().add(_clock);
}

// Grants the fixed BOUGHT_MOVES whatever number is passed. The clock runs again before
// ALL_ACTIONS_COMPLETE goes out, so that listeners can schedule on a live clock.
void MinigameController::buyMoves(int) {
    resume();
    _battleManager->setMoveUsed(BOUGHT_MOVES);
    _minigame->dispatch(MinigameEvent::ALL_ACTIONS_COMPLETE);
}

// False as well when no level could be built, so callers can ask at any time.
bool MinigameController::isInPlay() const {
    return _battleManager && !_battleManager->gameEnded();
}

// Needs a built level, as it uses both managers unchecked. The flag is set first, so isInPlay() is
// already false while the effects stop.
void MinigameController::endGame() {
    _battleManager->setGameEnded(true);
    _minigame->effectsController().stopAllEffects();
    _minigame->removeMatch3Listeners();
}

// Needs a built level, like showResultText().
int MinigameController::score() const {
    return _battleManager->score();
}

void MinigameController::showResultText(bool won) {
    _battleManager->hud()->showResultText(won);
}

void MinigameController::clean() {
    // Drops delayed calls first, among them the return to the map that a failed init() has
    // scheduled, so that none runs into a level half taken apart.
    _clock->purge();
    GameEventDispatcher::instance().removeListeners(this);
    // The bonus locks the top HUD until the win is reported, and a level that is left before then never reports it.
    GameEventDispatcher::instance().dispatch(EventList::LOCK_HUD, Value::map({{"unlock", true}}));
    // The cheat may still be waiting with a hold on the board, so it is cleaned while the board
    // exists.
    if (const auto cheat = std::exchange(_cheat, nullptr))
        cheat->clean();
    // One check covers both managers: buildLevel() does not fail after creating the first, so the
    // second exists too.
    if (_battleManager) {
        _battleManager->clean();
        _minigame->clean();
    }
    _currentView->clean();
    _currentView->removeFromParent(true);

    // Cleaning may have put a last fade on the clock.
    _clock->purge();
    // Takes the clock off the root clock, which onCreated() had put it on.
    pause();
    // This may be running inside a call from one of these objects, so their release is put off
    // until that has returned.
    releaseLater(_battleManager);
    releaseLater(_minigame);
    releaseLater(_gameData);
}

} // namespace zun
