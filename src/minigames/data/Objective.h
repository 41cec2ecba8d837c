#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace minigames {

/// One goal of a level. The objectives' controller, the HUD and the introduction share the record itself.
struct Objective : platform::Object {
    /// One of the kinds of IObjectiveController.
    std::string objectiveType;
    /// The match type or type id that counts; empty for any.
    std::string type;
    /// The icon's texture; empty for none.
    std::string assetId;
    /// The count that is still needed.
    int value = 0;
    /// Where the HUD shows the icon.
    platform::Point position;
};

using ObjectiveList = std::vector<std::shared_ptr<Objective>>;

} // namespace minigames
