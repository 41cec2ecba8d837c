#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/EventDispatcher.h"

namespace minigames {

/// The face of the board engine. It does not cycle by itself: a driver must answer SWAP_BLOCKS with swapBlocks(),
/// BLOCKS_TO_DESTROY with destroyBlocks(), BLOCK_GROUPS_DESTROYED with a refill and REFILL_ANIMATION_COMPLETE with
/// validateAfterLastAnimation().
class IGameEngine : public virtual platform::Object {
public:
    /// Needs the hub with its managers.
    virtual void init() = 0;
    /// Places the first blocks; the refill logic's validateInitFill() then drops them in.
    virtual void fillBoard() = 0;
    /// Changes the list in place: observers append to it; repeated groups, armoured blocks and blocks that are being
    /// destroyed already leave it. What remains is what was destroyed.
    virtual void destroyBlocks(GroupList& groups, bool byMatch = false) = 0;
    /// Leaves an empty, silent board, on which the callers further up the stack can run to their end.
    virtual void clean() = 0;
    /// False when the swap is refused and nothing moves.
    virtual bool swapBlocks(BlockList blocks, bool swapBack = false, bool withMatching = true) = 0;
    /// The old block loses its node, but it is the caller who takes it off the block list and hides it.
    /// Null when it has no node to give.
    virtual BlockPtr replaceBlock(BlockPtr oldBlock, std::string_view typeId, bool keepType = false,
                                  bool clickable = true) = 0;

    virtual IEngineSettings& engineSettings() const = 0;
    virtual void setEngineSettings(std::shared_ptr<IEngineSettings> settings) = 0;
    virtual platform::EventDispatcher& eventDispatcher() = 0;

    /// True for a settled board with a move. Otherwise it carries the cycle on, or sends NO_SOLUTION.
    virtual bool validateAfterLastAnimation() = 0;
    /// The block that was put on a node last; null for an empty list.
    virtual BlockPtr findLatesMoved(const BlockList& blocks) const = 0;
    virtual bool boardFullNoGroups() const = 0;
    virtual void updateCascadeObserers() = 0;
    /// Whether any block is between the start and the end of its destruction.
    virtual bool isDestroying() const = 0;

    /// Sends a board event that has no parameters.
    void send(std::string_view type);
    /// Sends BLOCKS_TO_DESTROY, the one way to have blocks destroyed.
    void requestDestruction(GroupList groups, bool byMatch = false);
    /// Sends SWAP_BLOCKS.
    void requestSwap(BlockPtr movedOnto, BlockPtr pickedFirst);
};

} // namespace minigames
