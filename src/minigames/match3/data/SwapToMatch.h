#pragma once

#include "minigames/match3/data/Swap.h"

namespace minigames {

/// A swap that matches, with what it would destroy.
class SwapToMatch {
public:
    SwapToMatch(Swap swap, GroupList groups);

    const Swap& swap() const { return _swap; }
    const GroupList& groups() const { return _groups; }
    /// Every block of the groups, once.
    const BlockList& blocks() const { return _blocks; }
    int numberOfBlocks() const { return static_cast<int>(_blocks.size()); }
    int numberOfBlocksInBiggestMatch() const { return _biggestMatch; }
    /// Every property of those blocks, once.
    const PropertyList& properties() const { return _properties; }

    bool isSpecialMatch(std::string_view property) const;
    bool isType(std::string_view type) const;

    /// Both sort the smaller match first.
    static bool compareByNumberOfBlocks(const SwapToMatch& before, const SwapToMatch& after);
    static bool compareByNumberOfBlocksInSingleMatch(const SwapToMatch& before, const SwapToMatch& after);

    void clean() { *this = SwapToMatch({}, {}); }

private:
    Swap _swap;
    GroupList _groups;
    BlockList _blocks;
    PropertyList _properties;
    std::vector<std::string> _types;
    int _biggestMatch = 0;
};

} // namespace minigames
