#pragma once

#include "minigames/match3/interfaces/IGameEngine.h"

namespace minigames {

class AnimationEvent;

/// Runs the cycle of a board: swap, validation, destruction, and the check that ends in a cascade or a settled board.
/// Make it with create().
class Match3Engine : public IGameEngine {
public:
    void init() override;
    void fillBoard() override;
    void destroyBlocks(GroupList& groups, bool byMatch = false) override;
    void clean() override;
    bool swapBlocks(BlockList blocks, bool swapBack = false, bool withMatching = true) override;
    BlockPtr replaceBlock(BlockPtr oldBlock, std::string_view typeId, bool keepType = false,
                          bool clickable = true) override;

    IEngineSettings& engineSettings() const override;
    void setEngineSettings(std::shared_ptr<IEngineSettings> settings) override;
    platform::EventDispatcher& eventDispatcher() override { return _eventDispatcher; }

    bool validateAfterLastAnimation() override;
    BlockPtr findLatesMoved(const BlockList& blocks) const override;
    bool boardFullNoGroups() const override;
    void updateCascadeObserers() override;
    bool isDestroying() const override { return !_destroyInProgress.empty(); }

private:
    struct PendingSwap {
        BlockList blocks;
        bool withMatching;
    };

    void onInitialDropComplete();
    void onBatchComplete(const AnimationEvent& event);
    void finishSwap(const PendingSwap& swap);
    void validateSwap(const BlockList& blocks, bool withMatching);
    void completeWithoutMatch();
    GroupList findGroupsAfterSwap(const BlockList& blocks, bool withMatching);
    bool offerSwapToObservers(const BlockList& blocks);

    void applyArmor(BlockList& group);
    void beginDestruction(const BlockPtr& block);
    void onBlockDestroyed(const platform::Event& event);
    bool hasMove() const;

    std::shared_ptr<IEngineSettings> _settings;
    platform::EventDispatcher _eventDispatcher;
    std::vector<PendingSwap> _pendingSwaps;
    /// Shared by all requests, so that overlapping ones end in one refill.
    BlockList _destroyInProgress;
};

} // namespace minigames
