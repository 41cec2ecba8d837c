#pragma once

#include "minigames/match3/interfaces/IUserActionController.h"
#include "platform/display/TouchEvent.h"

namespace minigames {

/// Knows two gestures: a tap on a block and then on its neighbour, and a swipe from a block towards its neighbour.
class DefaultActionController : public IUserActionController {
public:
    void makeClickable(const BlockList& blocks) override;
    void makeUnclickable(const BlockList& blocks, bool force) override;
    void clean() override;

    void lock() override { _locked = true; }
    void unlock() override { _locked = false; }
    bool noBlockingLogic() const override { return _noBlockingLogic; }
    void setNoBlockingLogic(bool noBlockingLogic) override { _noBlockingLogic = noBlockingLogic; }

private:
    void onBlockTouch(const platform::TouchEvent& touch);
    void onStageTouch(const platform::TouchEvent& touch);
    void stopListeningToStage();

    void press(const BlockPtr& block);
    void select(const BlockPtr& block);
    void unselect(BlockPtr block);
    void trySwap(BlockPtr touched, BlockPtr partner);
    void trySwipe(platform::Point pointer);
    bool areSwapNeighbours(const Block& a, const Block& b) const;

    BlockPtr _selected;
    /// Where the current touch began, on the stage.
    std::optional<platform::Point> _startPoint;
    platform::Point _lastPointer;
    bool _pressed = false;
    bool _locked = false;
    bool _noBlockingLogic = true;
};

} // namespace minigames
