#pragma once

#include "minigames/match3/interfaces/IMatchingRules.h"

namespace minigames {

/// A match is the unbroken straight runs that hang together with the seed: a line, an L, a T or a cross.
class VerticalAndHorizontalStrict : public IMatchingRules {
public:
    BlockList isMatchable(const BlockList& candidate, const IEngineSettings& settings) const override;
};

} // namespace minigames
