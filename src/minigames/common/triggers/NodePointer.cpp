/*
 * Obtains one board cell, from a touch or a random draw, and reports it through a callback. The
 * constructor measures the grid in the layer's space and builds the overlay without attaching it;
 * trigger() then either draws at once or attaches the overlay and starts listening. Both ways end
 * in pick(), which stores the node for triggerParams() before it calls back. After clean() the
 * layer and overlay are gone, so a picker serves for one use.
 */
#include "minigames/common/triggers/NodePointer.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "platform/display/Shape.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

using namespace platform;

namespace minigames {
namespace {

struct PendingPicks {
    int count = 0;
};

struct Outline {
    double lineWidth;
    double cornerRadius;
    double inset = 0;
};

constexpr double RING_RADIUS = 25;
constexpr Outline RING{2, RING_RADIUS};
constexpr Outline FRAME{4, 15};
constexpr Outline HIGHLIGHT{3, 3, 5};

// The path starts after the top left corner and returns there, with each rectangle corner as the
// control point of its curve. The inset shrinks the area on all sides: with HIGHLIGHT, a cell from
// 0 to 60 is outlined from 5 to 55.
void drawOutline(Shape& shape, const Rect& area, const Outline& outline) {
    const double left = area.x + outline.inset;
    const double top = area.y + outline.inset;
    const double right = area.right() - outline.inset;
    const double bottom = area.bottom() - outline.inset;
    const double radius = outline.cornerRadius;

    shape.setLineWidth(outline.lineWidth);
    shape.moveTo({left + radius, top});
    shape.lineTo({right - radius, top});
    shape.curveTo({right, top}, {right, top + radius});
    shape.lineTo({right, bottom - radius});
    shape.curveTo({right, bottom}, {right - radius, bottom});
    shape.lineTo({left + radius, bottom});
    shape.curveTo({left, bottom}, {left, bottom - radius});
    shape.lineTo({left, top + radius});
    shape.curveTo({left, top}, {left + radius, top});
}

DisplayObjectPtr createRing() {
    auto ring = create<Shape>();
    // The corner radius is half the side, so the straight parts have no length and the four curves
    // form the ring. It is centred on the origin, which puts its centre at the touch point.
    drawOutline(*ring, {-RING_RADIUS, -RING_RADIUS, 2 * RING_RADIUS, 2 * RING_RADIUS}, RING);
    return ring;
}

} // namespace

int& NodePointer::inProgress() {
    return Singletons::get<PendingPicks>().count;
}

NodePointer::NodePointer(MinigameManager& minigame, SpritePtr layer, PickerOptions options)
    : _minigame(minigame), _layer(std::move(layer)), _options(std::move(options)), _gridRect(measureGrid()) {
    buildOverlay();
}

void NodePointer::trigger(std::function<void()> callback) {
    _callback = std::move(callback);
    // For a player who is not user controlled, the callback runs before trigger() returns and the
    // overlay is never attached.
    if (!_minigame.playerManager().currentPlayer()->userControlled)
        return pick(drawNode());
    _layer->addChild(_touchLayer);
    resume();
}

void NodePointer::pause() {
    if (_touchLayer)
        _touchLayer->removeListeners(this);
}

void NodePointer::resume() {
    if (_touchLayer)
        _touchLayer->addListener(TouchEvent::TOUCH, this, &NodePointer::onTouch);
}

void NodePointer::clean() {
    // The member is emptied before the overlay is removed, so a second clean(), such as one from
    // the callback followed by forceClean, finds nothing to remove.
    if (const SpritePtr overlay = std::exchange(_touchLayer, nullptr))
        overlay->removeFromParent(true);
    _layer = nullptr;
    _callback = nullptr;
    _pickedNode = nullptr;
}

const GridHelper& NodePointer::grid() const {
    return _minigame.hub().gridHelper;
}

Rect NodePointer::measureGrid() const {
    if (grid().map().empty())
        return {};
    // One node is enough to locate the grid, as it sits at the centre of its cell. With cells of
    // 60, a node in column 2, row 1 at (200,150) puts the corner at (200 - 150, 150 - 90), which
    // is (50,60).
    const auto& [node, cell] = *grid().map().begin();
    const double size = grid().gridCellSize();
    const Point corner =
        _layer->globalToLocal(node->globalPosition()) - Point{cell.column + 0.5, cell.row + 0.5} * size;
    return {corner.x, corner.y, grid().gridWidth() * size, grid().gridHeight() * size};
}

Rect NodePointer::areaOf(GridCell corner, int columns, int rows) const {
    const double size = grid().gridCellSize();
    return {_gridRect.x + corner.column * size, _gridRect.y + corner.row * size, columns * size, rows * size};
}

Rect NodePointer::pickableArea() const {
    const int height = grid().gridHeight();
    const int rows = _options.areaType == PickerOptions::Area::All ? height : std::min(_options.areaPower, height);
    // In a grid of 8 rows, an areaPower of 2 makes the bottom line start at row 6. A power of 10
    // is cut to 8 rows and starts at row 0.
    const int firstRow = _options.areaType == PickerOptions::Area::BottomLine ? height - rows : 0;
    return areaOf({0, firstRow}, grid().gridWidth(), rows);
}

void NodePointer::buildOverlay() {
    _touchLayer = create<Sprite>();
    _touchLayer->setName("cellPicker");
    // The power-ups bring their own shows, so nothing of the picker is seen.
    _touchLayer->setAlpha(0);
    _touchLayer->add<Quad>(LayoutHelper::getWidth(), LayoutHelper::getHeight());
    drawOutline(*_touchLayer->add<Shape>(), pickableArea(), FRAME);
    _highlight = _touchLayer->add<Shape>();

    _pointer = _options.pointerAsset ? _options.pointerAsset : createRing();
    _pointer->setVisible(false);
    // The pointer is added last and lies under the finger, so it must not take the touches meant
    // for the overlay.
    _pointer->setTouchable(false);
    _touchLayer->addChild(_pointer);
}

void NodePointer::onTouch(const TouchEvent& touch) {
    // The layer's space is the one in which the grid was measured.
    const Point point = touch.positionIn(*_layer);
    _pointer->setVisible(true);
    _pointer->setPosition(point);
    _highlight->clear();

    Node* node = validNodeAt(point);
    // The old highlight is already cleared, so moving off a valid cell leaves none.
    if (node && touch.phase() == TouchPhase::Moved)
        for (const Rect& area : highlightsOf(*node))
            drawOutline(*_highlight, area, HIGHLIGHT);
    // Lifting the finger elsewhere picks nothing, and the picker goes on waiting. The pick comes
    // last because it may clean the picker.
    if (node && touch.phase() == TouchPhase::Ended)
        pick(node);
}

Node* NodePointer::validNodeAt(Point point) const {
    if (!_gridRect.contains(point))
        return nullptr;
    const double size = grid().gridCellSize();
    // With cells of 60, a point 130 right of the corner and 70 below it falls in column 2, row 1.
    Node* node = grid().nodeAt({toInt((point.x - _gridRect.x) / size), toInt((point.y - _gridRect.y) / size)});
    return isValid(node) ? node : nullptr;
}

Node* NodePointer::drawNode() const {
    // The loop below compares index + 1 with the size, because size() - 1 would wrap round on an
    // empty list.
    const NodeList& nodes = _minigame.hub().nodesList;
    NodeList candidates;
    // The last node of the list takes no part in the draw.
    for (std::size_t index = 0; index + 1 < nodes.size(); ++index)
        if (isValid(nodes[index]) && nodes[index] != _options.alreadyPicked)
            candidates.push_back(nodes[index]);
    if (candidates.empty())
        return nullptr;
    // With five candidates, a random value of 0.5 gives 2.5, cut to index 2. The value must stay
    // below 1, or the index would pass the end.
    return candidates[static_cast<std::size_t>(System::instance().random() * static_cast<double>(candidates.size()))];
}

bool NodePointer::isValid(const Node* node) const {
    const auto found = grid().map().find(node);
    // The map lookup comes first, so a pointer that is not on the grid is never dereferenced.
    if (found == grid().map().end() || node->dontFill || !node->block() ||
        node->block()->hasProperty(BlockProperties::INDESTRUCTIBLE))
        return false;
    // Testing the centre keeps cells that merely share an edge with the area out of it.
    return pickableArea().contains(areaOf(found->second, 1, 1).centre());
}

std::vector<Rect> NodePointer::highlightsOf(const Node& node) const {
    // at() throws for a node outside the grid, so callers must pass one that isValid() has
    // accepted.
    const GridCell cell = grid().map().at(&node);
    switch (_options.highlight) {
    case PickerOptions::Highlight::Row:
        return {areaOf({0, cell.row}, grid().gridWidth(), 1)};
    case PickerOptions::Highlight::Column:
        return {areaOf({cell.column, 0}, 1, grid().gridHeight())};
    case PickerOptions::Highlight::NodeRange: {
        std::vector<Rect> cells;
        // Nodes in range that have no cell in the map are skipped.
        for (const Node* near : grid().findNodesInRangeFrom(&node, _options.range))
            if (const auto found = grid().map().find(near); found != grid().map().end())
                cells.push_back(areaOf(found->second, 1, 1));
        return cells;
    }
    case PickerOptions::Highlight::SingleNode:
        break;
    }
    return {areaOf(cell, 1, 1)};
}

void NodePointer::pick(Node* node) {
    // The callback usually cleans and drops its picker.
    const auto self = shared(this);
    // A copy is called, because clean() empties the member and would otherwise destroy the
    // function while it runs.
    const auto callback = _callback;
    if (node) {
        playLevelSound("gemClick_01");
        // The hold is taken before the callback, which may therefore release it straight away.
        _minigame.abilitiesController().increaseEndOfTurnLock();
    }
    // With forceClean the node is cleared again after the callback, so triggerParams() must be
    // read inside it.
    _pickedNode = node;
    callback();
    if (_options.forceClean)
        clean();
}

} // namespace minigames
