#pragma once

#include "minigames/match3/animations/AnimationFactory.h"
#include "minigames/match3/animations/AnimationID.h"

namespace minigames {

/// Moves blocks in batches: movements are queued, then started together. When the last running one of a kind has
/// ended it sends ANIMATION_BATCH_COMPLETE on the engine's dispatcher, and ALL_ANIMATIONS_COMPLETE when none runs.
/// Every kind that was started is announced, whatever becomes of its blocks, and never from inside a call made here.
class AnimationController : public platform::Object {
public:
    explicit AnimationController(IEngineSettings& settings,
                                 std::string_view horizontalSequence = AnimationSequence::LEFT_TO_RIGHT,
                                 std::string_view verticalSequence = AnimationSequence::TOP_TO_BOTTOM);

    void dropAnimation(BlockPtr target, platform::Point destination, std::vector<platform::Point> via = {});
    void initialDropAnimation(BlockPtr target, platform::Point destination);
    void swapAnimation(BlockPtr target, platform::Point destination);
    void shuffleAnimation(BlockPtr target, platform::Point destination);

    /// A block that is still moving gives up that movement for its new one. An empty batch announces nothing.
    void startBatch();
    /// Drops what is queued; what runs goes on.
    void clearBatch() { _currentBatch.clear(); }
    /// Drops the block's queued and running movements.
    void stopAnimationsOf(const Block& block);

    bool isQueued(std::string_view id) const;
    bool isRunning(std::string_view id) const;
    bool anyAnimationInProgress() const { return !_running.empty(); }

    const std::string& horizontalSequence() const { return _horizontalSequence; }
    AnimationFactory& animationFactory() { return _factory; }
    void clean();

private:
    struct Request {
        std::string_view id;
        BlockPtr target;
        AnimationProperties properties;
    };

    void start(const Request& request);
    bool supersedes(std::string_view laterId, std::string_view earlierId) const;
    void onAnimationComplete(const platform::Event& event);
    void announce(const std::string& id);

    IEngineSettings& _settings;
    std::string _horizontalSequence;
    std::string _verticalSequence;
    AnimationFactory _factory;
    std::vector<Request> _currentBatch;
    std::vector<AnimationPtr> _running;
    std::map<std::string, std::vector<AnimationPtr>> _finished;
};

} // namespace minigames
