#pragma once

#include "minigames/common/actions/BoardAction.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// The bonus of a won level: for each move left, a star flies from the moves counter to a plain block and turns it
/// into a bonus block. The level's clock holds the action, and the action the end-of-turn lock, until all have landed.
class ChangeMovesToBlocks : public BoardAction {
public:
    using BoardAction::BoardAction;

    /// Reads {num}, the moves left.
    void execute(const platform::Value& params) override;

private:
    BlockList pickBlocks(int count) const;
    void flyTo(const BlockPtr& block, double delay);
    void changeBlock(const BlockPtr& block);
    void finish();
    platform::Sprite& effectLayer() const;
};

} // namespace minigames
