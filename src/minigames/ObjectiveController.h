#pragma once

#include "minigames/data/Objective.h"
#include "minigames/match3/interfaces/IObjectiveController.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// Counts the level's objectives down. A tick counts at once, and sends an icon flying from the block to the HUD;
/// when that lands, UPDATE_OBJECTIVE goes out on the bus with the objective as its data.
class ObjectiveController : public IObjectiveController {
public:
    /// The icons fly in the container. An objective whose icon is no known texture loses it.
    ObjectiveController(platform::SpritePtr container, ObjectiveList objectives);

    /// Reads a level's `objectives` element, which may be null.
    static ObjectiveList buildDataByXML(const platform::XmlElement* objectives);

    bool updateObjectiveProgress(std::string_view kind, std::string_view type, platform::Point globalPosition,
                                 double delay) override;
    bool allComplete() const override;
    const ObjectiveList& objectiveList() const { return _objectives; }
    void clean() override;

private:
    void launchIcon(const std::shared_ptr<Objective>& objective, platform::Point start, double delay);
    void bounceIcon(const platform::DisplayObjectPtr& icon, const std::shared_ptr<Objective>& objective);

    platform::SpritePtr _container;
    ObjectiveList _objectives;
};

} // namespace minigames
