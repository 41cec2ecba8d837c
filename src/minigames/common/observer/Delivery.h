#pragma once

#include "minigames/data/MinigameSettings.h"
#include "minigames/match3/interfaces/Observers.h"

#include <deque>

namespace platform {
struct XmlElement;
}

namespace minigames {

class MinigameManager;

/// Runs a level's delivery queue. Each time the board has settled it takes the items on the bottom row off the board,
/// and lets at most one more into the next refill, as long as fewer than the cap are under way.
class Delivery : public ICascadeCompleteObserver {
public:
    Delivery(MinigameManager& minigame, int cap, const std::vector<std::string>& queue);

    /// Reads a level's `deliveryQueue` element, which may be null. An item of an unknown code is logged and left out.
    static DeliveryData buildDataByXML(const platform::XmlElement* deliveryQueue);

    void update() override;
    void clean() override { _queue.clear(); }

private:
    bool admitNextItem();
    void deliverArrivedItems();

    MinigameManager& _minigame;
    int _cap;
    std::deque<std::string> _queue;
};

} // namespace minigames
