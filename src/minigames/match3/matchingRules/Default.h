#pragma once

#include "minigames/match3/interfaces/IMatchingRules.h"

namespace minigames {

/// The rule of a hub that has not been given one: nothing matches.
class Default : public IMatchingRules {
public:
    BlockList isMatchable(const BlockList&, const IEngineSettings&) const override { return {}; }
};

} // namespace minigames
