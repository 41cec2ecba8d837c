#pragma once

#include "minigames/match3/interfaces/IBlockFactory.h"
#include "minigames/match3/interfaces/IDisplayManager.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/interfaces/IMatchingRules.h"
#include "minigames/match3/interfaces/IObjectiveController.h"
#include "minigames/match3/interfaces/IRefillLogic.h"
#include "minigames/match3/interfaces/ISoundProxy.h"
#include "minigames/match3/interfaces/IUserActionController.h"
#include "minigames/match3/interfaces/Observers.h"
#include "minigames/match3/utils/GridHelper.h"

namespace minigames {

class AbilitiesController;
class AnimationController;
class IAnimator;
class IGraphObject;

/// The hub through which the parts of one board reach each other: `engine.engineSettings().logicManager()`.
/// It owns the managers and the graph. Give it to its engine first, since a manager learns the engine as it is set.
class Match3Settings {
public:
    static constexpr bool FLAG_top2bottom = true;
    static constexpr bool FLAG_mirrored = false;

    Match3Settings();
    ~Match3Settings();

    IGameEngine* engine() const { return _engine; }
    void setEngine(IGameEngine* engine) { _engine = engine; }

    /// Asking for a part that has not been set throws an InitializationError.
    ILogicManager& logicManager() const;
    IDisplayManager& displayManager() const;
    IRefillLogic& refillLogic() const;
    IUserActionController& userActionController() const;
    IAnimator& animator() const;
    IBlockFactory& blockFactory() const;
    AnimationController& animationController() const;
    void setLogicManager(std::shared_ptr<ILogicManager> manager);
    void setDisplayManager(std::shared_ptr<IDisplayManager> manager);
    void setRefillLogic(std::shared_ptr<IRefillLogic> logic);
    void setUserActionController(std::shared_ptr<IUserActionController> controller);
    void setAnimator(std::shared_ptr<IAnimator> animator);
    void setBlockFactory(std::shared_ptr<IBlockFactory> factory);
    void setAnimationController(std::shared_ptr<AnimationController> controller);

    /// Each makes an object of the graph, which knows the engine, and appends it to its list.
    Node& addNode(bool top2bottom = FLAG_top2bottom);
    Path& addPath();
    Area& addArea();

    /// Empties the board and silences its parts. They and the graph stay in memory, for callers further up the stack.
    void clean();
    /// Lets go of the managers and the graph's lists without cleaning them.
    void cleanReferences();

    /// Rightmost column first, each from the top.
    NodeList nodesList;
    NodeList generatorsList;
    PathList pathsList;
    AreaList areasList;
    GridHelper gridHelper;

    std::shared_ptr<IMatchingRules> matchingRules;
    /// Seeded for the level, and shared with the block factory.
    std::shared_ptr<utils::Random> randomGenerator;
    std::vector<std::shared_ptr<ISwapBlocksObserver>> swapObserversList;
    std::vector<std::shared_ptr<IDestroyBlocksObserver>> destroyObservers;
    std::vector<std::shared_ptr<ICascadeCompleteObserver>> cascadeObservers;
    /// The engine does without these where they are not set.
    std::shared_ptr<IObjectiveController> objectiveController;
    std::weak_ptr<ISoundProxy> soundProxy;
    std::weak_ptr<AbilitiesController> abilitesController;

    /// The cascade steps of the current move.
    int chainCouter = 0;
    int minimumGroupSize = 3;
    /// While these are set, cascade steps and refills do nothing.
    bool lockMatching = false;
    bool lockRefill = false;
    /// Blocks do not wait out their destroy delays.
    bool forceCompleteAnimations = false;
    /// Blocks show their second frame.
    bool drainColor = false;
    /// Any two blocks may be swapped.
    bool freeMoves = false;

    /// In board pixels.
    double blockWidth = 0;
    double blockHeight = 0;
    double boardWidth = 0;
    double boardHeight = 0;

    /// Kept for whoever sets them; the engine reads none.
    bool FLAG_gridMode = false;
    bool frozenUndestroyable = false;
    bool blockClicksOnDestroy = false;
    bool blockClicksOnRefill = false;
    int minimumInitialGroups = 0;
    platform::Value generatorDropAnimationParameters;
    platform::Value dropAnimationParameters;
    platform::Value destroyAnimationParameters;
    platform::Value shuffleAnimationParameters;

private:
    template <class T>
    T& addGraphObject(std::unique_ptr<T> object, std::vector<T*>& list);
    void cleanManagers();
    void cleanObservers();
    void dropLists();

    IGameEngine* _engine = nullptr;
    std::vector<std::unique_ptr<IGraphObject>> _graph;
    std::shared_ptr<ILogicManager> _logicManager;
    std::shared_ptr<IDisplayManager> _displayManager;
    std::shared_ptr<IRefillLogic> _refillLogic;
    std::shared_ptr<IUserActionController> _userActionController;
    std::shared_ptr<IAnimator> _animator;
    std::shared_ptr<IBlockFactory> _blockFactory;
    std::shared_ptr<AnimationController> _animationController;
};

} // namespace minigames
