/*
 * Moves block types from a queue to the board's injection list, and requests the destruction of
 * delivery blocks that have reached the bottom row. update() runs both steps and makes a second
 * attempt to admit an item only if the first one failed, so one call admits one item at most.
 */
#include "minigames/common/observer/Delivery.h"

#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "platform/core/Number.h"
#include "platform/core/Xml.h"
#include "utils/Debug.h"

#include <fmt/ranges.h>

namespace minigames {

using namespace platform;

Delivery::Delivery(MinigameManager& minigame, int cap, const std::vector<std::string>& queue)
    : _minigame(minigame), _cap(cap), _queue(queue.begin(), queue.end()) {
    utils::Debug::log(fmt::format("Delivery. cap: {} queue: {}", cap, fmt::join(queue, ",")));
}

DeliveryData Delivery::buildDataByXML(const XmlElement* deliveryQueue) {
    DeliveryData data;
    if (!deliveryQueue)
        return data;
    data.cap = toInt(deliveryQueue->number("cap"));
    for (const XmlElement& item : deliveryQueue->children) {
        const std::string code = item.attribute("typeId");
        std::string typeId = BlockDataFactory::xmlTypeToTypeId(code);
        if (typeId.empty())
            utils::Debug::error("Unknown block code in the delivery queue: " + code);
        else
            data.queue.push_back(std::move(typeId));
    }
    return data;
}

void Delivery::update() {
    const bool admitted = admitNextItem();
    deliverArrivedItems();
    // A delivery may just have made room under the cap.
    if (!admitted)
        admitNextItem();
}

bool Delivery::admitNextItem() {
    ILogicManager& logic = _minigame.hub().logicManager();
    // Items still waiting to be injected count as well as those on the board. With a cap of 2, one
    // of each holds the queue back until one is gone. The signed sizes compare cleanly with the
    // int cap.
    const auto underWay =
        std::ssize(logic.getBlocksWithProperty(BlockProperties::DELIVERY)) + std::ssize(logic.blocksToInject());
    if (_queue.empty() || underWay >= _cap)
        return false;
    logic.blocksToInject().push_back(std::move(_queue.front()));
    _queue.pop_front();
    return true;
}

void Delivery::deliverArrivedItems() {
    const GridHelper& grid = _minigame.hub().gridHelper;
    // Arrivals are gathered first and requested once after the loop, so the destruction cannot
    // disturb the node list during the walk.
    GroupList arrived;
    for (const Node* node : _minigame.hub().nodesList) {
        // Rows count from 0, so on a grid 9 high the bottom row is 8.
        const bool onBottomRow = grid.convertToGridPosition(node->position()).row + 1 == grid.gridHeight();
        if (onBottomRow && node->block() && node->block()->hasProperty(BlockProperties::DELIVERY))
            arrived.push_back({node->block()});
    }
    if (!arrived.empty())
        _minigame.engine().requestDestruction(std::move(arrived));
}

} // namespace minigames
