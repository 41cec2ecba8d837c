#pragma once

#include "minigames/common/actions/BoardAction.h"
#include "platform/core/Geometry.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// Rescues a board without a move. The blocks change nodes at once; on screen they then fly into a can, are shaken
/// and fly out to their new places, while everything else is locked. The level's clock holds it until it is done.
class ShuffleBoard : public BoardAction {
public:
    using BoardAction::BoardAction;

    /// Moves the blocks round one random cycle of their nodes, so that none of two or more keeps its own.
    static void shuffleBlocks(BlockList& blocks);

    void execute(const platform::Value& params = {}) override;

private:
    using Step = void (ShuffleBoard::*)();

    void lockBoard();
    void rearrange();
    bool isPlayable() const;

    void showCaption();
    void driveCanIn();
    void pourBlocksIn();
    void shakeCan();
    void restCan();
    void pourBlocksOut();
    void sendCanOff();
    void release();

    void flyBlocks(platform::Easing easing, const std::function<platform::Point(const Block&)>& destinationOf,
                   Step next);
    void after(double seconds, Step step);
    void rattle(double seconds);
    void showBlur(bool shown);
    platform::Sprite& can() const;

    BlockList _blocks;
    platform::DisplayObjectPtr _caption;
};

} // namespace minigames
