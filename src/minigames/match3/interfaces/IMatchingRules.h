#pragma once

#include "minigames/match3/Match3Types.h"

namespace minigames {

/// Decides which of a patch of like blocks count as a match.
class IMatchingRules {
public:
    virtual ~IMatchingRules() = default;

    /// The candidate's first block is its seed. Empty when there is no match.
    virtual BlockList isMatchable(const BlockList& candidate, const IEngineSettings& settings) const = 0;
};

} // namespace minigames
