/*
 * Stores the parts of a board, hands them out by reference, and takes the board down again. The
 * getters throw for a part that is not set, while cleaning skips it, so a half-built board can
 * still be cleaned. Most setters and the graph methods pass on the engine known at that moment, so
 * setEngine() has to come first. clean() silences the parts but keeps them, and cleanReferences()
 * then lets the managers go.
 */
#include "minigames/match3/Match3Settings.h"

#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/errors/InitializationErrors.h"
#include "minigames/match3/graph/Area.h"
#include "minigames/match3/graph/Node.h"
#include "minigames/match3/graph/Path.h"
#include "minigames/match3/interfaces/IAnimator.h"
#include "minigames/match3/matchingRules/Default.h"
#include "platform/core/FrameLoop.h"

namespace minigames {
namespace {

template <class T>
T& required(const std::shared_ptr<T>& part, std::string_view name) {
    if (!part)
        throw InitializationError::missing(name);
    return *part;
}

template <class T>
void cleanIfSet(const std::shared_ptr<T>& part) {
    if (part)
        part->clean();
}

// The part must not be null. It gets the engine pointer as it is now: a part set too early
// receives null, and a later setEngine() does not reach it.
template <class T>
std::shared_ptr<T> wired(std::shared_ptr<T> part, IGameEngine* engine) {
    part->setEngine(engine);
    return part;
}

} // namespace

// The board has rules from the start; another set can be assigned before play.
Match3Settings::Match3Settings() : matchingRules(std::make_shared<Default>()) {}

// Defined here because the header only declares IGraphObject, and destroying the graph needs the
// complete type.
Match3Settings::~Match3Settings() = default;

ILogicManager& Match3Settings::logicManager() const {
    return required(_logicManager, "logicManager");
}

IDisplayManager& Match3Settings::displayManager() const {
    return required(_displayManager, "displayManager");
}

IRefillLogic& Match3Settings::refillLogic() const {
    return required(_refillLogic, "refillLogic");
}

IUserActionController& Match3Settings::userActionController() const {
    return required(_userActionController, "userActionController");
}

IAnimator& Match3Settings::animator() const {
    return required(_animator, "animator");
}

IBlockFactory& Match3Settings::blockFactory() const {
    return required(_blockFactory, "blockFactory");
}

AnimationController& Match3Settings::animationController() const {
    return required(_animationController, "animationController");
}

void Match3Settings::setLogicManager(std::shared_ptr<ILogicManager> manager) {
    _logicManager = wired(std::move(manager), _engine);
}

void Match3Settings::setDisplayManager(std::shared_ptr<IDisplayManager> manager) {
    _displayManager = wired(std::move(manager), _engine);
}

void Match3Settings::setRefillLogic(std::shared_ptr<IRefillLogic> logic) {
    _refillLogic = wired(std::move(logic), _engine);
}

void Match3Settings::setUserActionController(std::shared_ptr<IUserActionController> controller) {
    _userActionController = wired(std::move(controller), _engine);
}

void Match3Settings::setAnimator(std::shared_ptr<IAnimator> animator) {
    _animator = wired(std::move(animator), _engine);
}

// The factory, like the animation controller below, is not given the engine.
void Match3Settings::setBlockFactory(std::shared_ptr<IBlockFactory> factory) {
    _blockFactory = std::move(factory);
}

void Match3Settings::setAnimationController(std::shared_ptr<AnimationController> controller) {
    _animationController = std::move(controller);
}

// _graph owns the object and the list only points to it. Each object has its own place on the
// heap, so pointers and references stay valid while _graph grows. The list is filled first, since
// the move leaves `object` empty.
template <class T>
T& Match3Settings::addGraphObject(std::unique_ptr<T> object, std::vector<T*>& list) {
    object->setEngine(_engine);
    list.push_back(object.get());
    _graph.push_back(std::move(object));
    return *list.back();
}

Node& Match3Settings::addNode(bool top2bottom) {
    return addGraphObject(std::make_unique<Node>(top2bottom), nodesList);
}

Path& Match3Settings::addPath() {
    return addGraphObject(std::make_unique<Path>(), pathsList);
}

Area& Match3Settings::addArea() {
    return addGraphObject(std::make_unique<Area>(), areasList);
}

void Match3Settings::clean() {
    cleanIfSet(objectiveController);
    gridHelper.clean();
    // Has to come before dropLists(), which empties the list that this walks.
    std::ranges::for_each(nodesList, &Node::afterGameClean);
    dropLists();
    cleanManagers();
    cleanObservers();
    cleanIfSet(_animationController);
    cleanIfSet(_animator);
    soundProxy.reset();
    abilitesController.reset();
}

void Match3Settings::cleanManagers() {
    // The block list is read before the logic manager is cleaned, while it still names the blocks
    // that have to stop taking clicks.
    if (_userActionController && _logicManager)
        _userActionController->makeUnclickable(_logicManager->blockList());
    cleanIfSet(_userActionController);
    cleanIfSet(_logicManager);
    cleanIfSet(_displayManager);
    cleanIfSet(_blockFactory);
    cleanIfSet(_refillLogic);
}

void Match3Settings::cleanObservers() {
    // Each list is emptied before its observers are cleaned, so an observer may change the list
    // from its clean(), and the temporary keeps it alive meanwhile.
    for (const auto& observer : std::exchange(swapObserversList, {}))
        observer->clean();
    for (const auto& observer : std::exchange(destroyObservers, {}))
        observer->clean();
    for (const auto& observer : std::exchange(cascadeObservers, {}))
        observer->clean();
}

// The lists hold plain pointers, so clearing them destroys no node, path or area; those live on in
// _graph until the settings themselves go.
void Match3Settings::dropLists() {
    nodesList.clear();
    generatorsList.clear();
    pathsList.clear();
    areasList.clear();
    generatorDropAnimationParameters = dropAnimationParameters = {};
    destroyAnimationParameters = shuffleAnimationParameters = {};
}

void Match3Settings::cleanReferences() {
    dropLists();
    // The managers are handed to releaseLater() instead of being reset on the spot, as one of
    // their methods may still be running further up the stack.
    platform::releaseLater(_logicManager);
    platform::releaseLater(_displayManager);
    platform::releaseLater(_blockFactory);
    platform::releaseLater(_refillLogic);
    platform::releaseLater(_userActionController);
    platform::releaseLater(_animator);
    matchingRules = nullptr;
    // Parts or graph objects added after this would be given a null engine until setEngine() is
    // called again.
    _engine = nullptr;
}

} // namespace minigames
