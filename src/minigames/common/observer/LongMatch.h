#pragma once

#include "minigames/common/actions/ChangeBlock.h"
#include "minigames/interfaces/IDestroyedGroupObserver.h"

namespace minigames {

/// One rule for making special blocks: a matched group of its length and shape collapses into the block that moved
/// last, and a special block takes that one's place.
class LongMatch : public IDestroyedGroupObserver {
public:
    static constexpr std::string_view ANY_SHAPE = "none";
    static constexpr std::string_view VERTICAL = "vertical";
    static constexpr std::string_view HORIZONTAL = "horizontal";
    static constexpr std::string_view ONLY_INLINE = "onlyInline";
    static constexpr std::string_view L_SHAPE = "l_Shape";
    static constexpr std::string_view T_SHAPE = "t_Shape";

    /// As it stands, a rule fits no group.
    struct Rule {
        int matchLength = 0;
        std::string_view inLineType = ANY_SHAPE;
        /// Compares the group's length with matchLength.
        std::string_view comparison = "==";
    };

    LongMatch(Rule rule, ChangeBlock::ColourTable specials, MinigameManager& minigame);

    static bool groupIsALine(const BlockList& group);
    static bool groupIs_Vertical(const BlockList& group);

    void beforeGroupDestroy(const BlockList& group, bool byMatch) override;
    void afterGroupDestroy(const BlockList& group, bool byMatch) override;
    void clean() override { _action.clean(); }

private:
    bool fits(const BlockList& group) const;
    bool hasShape(const BlockList& group) const;
    /// The directions in which the other blocks lie from the one that moved last.
    std::size_t countArms(const BlockList& group) const;

    Rule _rule;
    ChangeBlock _action;
    MinigameManager& _minigame;
};

} // namespace minigames
