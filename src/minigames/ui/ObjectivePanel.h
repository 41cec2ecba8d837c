#pragma once

#include "minigames/data/Objective.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <map>

namespace minigames {

/// The objectives' icons, two to a row, each with a count that drops as flying icons land on it.
class ObjectivePanel : public platform::Object {
public:
    /// Tells each objective where its icon stands.
    void init(platform::Sprite& container, const ObjectiveList& objectives);
    void clean();

private:
    struct Counter {
        platform::TextFieldPtr field;
        int shown = 0;
    };

    void onIconLanded(const platform::Value& objective);

    std::map<std::shared_ptr<Objective>, Counter> _counters;
};

} // namespace minigames
