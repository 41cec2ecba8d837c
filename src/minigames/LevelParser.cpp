/*
 * Checks a level's XML and builds from it the nodes, paths, areas and generators of the engine's
 * hub. The checks come first because the building steps use the size element, the first node and
 * the results of id lookups without testing them again. After that each step relies on the one
 * before: sizes, nodes, their move to board coordinates, edges, areas, sorting, generators. The
 * steps share the hub pointer and the direction flags that createLevel sets, and the extent that
 * normalizeNodes measures.
 */
#include "minigames/LevelParser.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/graph/Area.h"
#include "minigames/match3/matchingRules/VerticalAndHorizontalStrict.h"
#include "platform/core/Number.h"
#include "utils/Debug.h"

#include <cmath>
#include <fmt/format.h>
#include <set>
#include <span>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

/// The size of a cell in the level editor.
constexpr double EDITOR_CELL = 56.5;
/// Far more than any screen shows. The board's grid takes memory by its area.
constexpr double LARGEST_SIDE = 2000;

using Fault = std::optional<std::string>;

int intOf(const XmlElement& element, std::string_view attribute) {
    return toInt(parseLeadingInt(element.attribute(attribute)));
}

// A negative number wraps the same way wherever it is read, so ids still match each other.
unsigned idOf(const XmlElement& element, std::string_view attribute = "id") {
    return static_cast<unsigned>(intOf(element, attribute));
}

// A missing container reads as an empty one, so callers can loop without a null test. The span
// points into the level, which must outlive it.
std::span<const XmlElement> entriesOf(const XmlElement& level, std::string_view container) {
    const XmlElement* element = level.child(container);
    return element ? std::span(element->children) : std::span<const XmlElement>();
}

std::set<unsigned> idsOf(const XmlElement& level, std::string_view container) {
    std::set<unsigned> ids;
    for (const XmlElement& entry : entriesOf(level, container))
        ids.insert(idOf(entry));
    return ids;
}

std::string predefinedTypeOf(const XmlElement& node) {
    return BlockDataFactory::xmlTypeToTypeId(node.attribute("predefinedBlock"));
}

// The missing element has to be caught first, since the second test reads it unguarded. Sides are
// compared as whole numbers, so a width of 0.4 counts as no size.
Fault sizeFault(const XmlElement& level) {
    const XmlElement* size = level.child("size");
    if (!size || toInt(size->number("width")) <= 0 || toInt(size->number("height")) <= 0)
        return "it has no size";
    if (size->number("width") > LARGEST_SIDE || size->number("height") > LARGEST_SIDE)
        return "it is too large";
    return std::nullopt;
}

// toBoard divides by the distance between the outermost nodes, so a single column or row would
// make it divide by zero. A level without nodes fails here as well, which lets normalizeNodes take
// the first node unasked.
Fault nodeFault(const XmlElement& level) {
    std::set<int> columns;
    std::set<int> rows;
    for (const XmlElement& node : entriesOf(level, "nodes")) {
        if (!node.hasAttribute("x") || !node.hasAttribute("y"))
            return fmt::format("node {} has no position", idOf(node));
        columns.insert(intOf(node, "x"));
        rows.insert(intOf(node, "y"));
    }
    if (columns.size() < 2 || rows.size() < 2)
        return "its nodes form a single row or column";
    return std::nullopt;
}

// readEdges dereferences both ends of every edge, so each of them has to exist.
Fault edgeFault(const XmlElement& level) {
    const std::set<unsigned> nodeIds = idsOf(level, "nodes");
    for (const XmlElement& edge : entriesOf(level, "edges"))
        for (const unsigned end : {idOf(edge, "nodeA"), idOf(edge, "nodeB")})
            if (!nodeIds.contains(end))
                return fmt::format("edge {} leads to the missing node {}", idOf(edge), end);
    return std::nullopt;
}

// Only the first half of an area's children are links; the rest name nodes. The halving must match
// the one in readAreas, which uses the edges it looks up without a null test.
Fault areaFault(const XmlElement& level) {
    const std::set<unsigned> edgeIds = idsOf(level, "edges");
    for (const XmlElement& area : entriesOf(level, "areas"))
        for (const XmlElement& link : std::span(area.children).first(area.children.size() / 2))
            if (!edgeIds.contains(idOf(link)))
                return fmt::format("area {} names the missing edge {}", idOf(area), idOf(link));
    return std::nullopt;
}

Fault blockFault(const XmlElement& level) {
    // As in the factory, the first entry of a type counts.
    std::map<std::string, double> weights;
    for (const BlockData& data : BlockDataFactory::buildBlockDataListByXML(level.child("blocks")))
        weights.emplace(data.typeId, data.probability);
    // A list whose weights are all zero, or an empty one, leaves nothing to fill the board with.
    if (std::ranges::none_of(weights, [](const auto& entry) { return entry.second > 0; }))
        return "it has no block type to draw";

    // Being listed is enough for a predefined block. Its weight may be zero, so a type can stand
    // on the board at the start and never be drawn.
    for (const XmlElement& node : entriesOf(level, "nodes"))
        if (const std::string type = predefinedTypeOf(node); !type.empty() && !weights.contains(type))
            return fmt::format("node {} holds {}, which is not among its blocks", idOf(node), type);
    return std::nullopt;
}

// Collects the special types, the listed ones and those of the delivery queue, and looks for each
// in the list that the factory builds from the level. The message tells a type that the factory
// can describe but the level does not list from one that has no description at all.
Fault typeFault(const XmlElement& level) {
    std::vector<std::string> needed = BlockDataFactory::specialTypeIds();
    for (const XmlElement& block : entriesOf(level, "blocks"))
        needed.push_back(BlockDataFactory::xmlTypeToTypeId(block.attribute("type")));
    for (const XmlElement& item : entriesOf(level, "deliveryQueue"))
        needed.push_back(BlockDataFactory::xmlTypeToTypeId(item.attribute("typeId")));

    const std::vector<BlockData> known = BlockDataFactory::buildBlockDataListByXML(level.child("blocks"));
    for (const std::string& type : needed)
        if (!type.empty() && std::ranges::count(known, type, &BlockData::typeId) == 0)
            return fmt::format("{} is not {}", type,
                               BlockDataFactory::buildBlockData(type) ? "among its blocks" : "described");
    return std::nullopt;
}

// Stops at the first fault, so a level with several of them logs one at a time.
bool passes(const XmlElement& level, std::initializer_list<Fault (*)(const XmlElement&)> checks) {
    for (const auto findFault : checks)
        if (const Fault fault = findFault(level)) {
            Debug::error(fmt::format("Level \"{}\" cannot be played: {}.", level.attribute("description"), *fault));
            return false;
        }
    return true;
}

} // namespace

bool LevelParser::isPlayable(const XmlElement& level) {
    return passes(level, {sizeFault, nodeFault, edgeFault, areaFault, blockFault});
}

// Kept apart from isPlayable, so createLevel does not refuse a level on this ground.
bool LevelParser::hasAllBlockTypes(const XmlElement& level) {
    return passes(level, {typeFault});
}

// Gathers the thresholds of all the elements in file order, looking inside each element's
// children. Anything but exactly three, be it two or four, gives the default stars.
StarsData LevelParser::buildStarsDataByXML(const std::vector<const XmlElement*>& stars) {
    std::vector<int> scores;
    for (const XmlElement* element : stars)
        for (const XmlElement& child : element->children)
            for (const XmlElement* threshold : child.childrenNamed("tresh"))
                scores.push_back(intOf(*threshold, "value"));
    if (scores.size() != 3)
        return {};
    return {std::array{scores[0], scores[1], scores[2]}};
}

bool LevelParser::createLevel(const XmlElement* level, IGameEngine& engine, MinigameSettings& settings, bool top2bottom,
                              bool mirrored, int cellWidth, int cellHeight) {
    if (!level)
        throw std::invalid_argument("Level not loaded!");
    // Tested before the hub is touched, so a refused level leaves the engine's lists and the
    // settings as they were.
    if (!isPlayable(*level))
        return false;

    _hub = &engine.engineSettings();
    _top2bottom = top2bottom;
    _mirrored = mirrored;
    _hub->matchingRules = std::make_shared<VerticalAndHorizontalStrict>();
    _hub->FLAG_gridMode = true;
    // Emptied first, so that nothing of an earlier level stays among the new nodes and paths.
    _hub->nodesList.clear();
    _hub->pathsList.clear();
    _hub->areasList.clear();
    _hub->generatorsList.clear();

    // The order matters. normalizeNodes needs the board size and all the nodes, the control points
    // of readEdges need the extent it measures, areas look up finished paths, and markGenerators
    // needs the neighbours that the edges supply. The grid helper comes last, to get the nodes
    // sorted and in their final places.
    readSizes(*level->child("size"), settings, cellWidth, cellHeight);
    readNodes(*level);
    normalizeNodes();
    readEdges(*level);
    readAreas(*level);
    orderBoard();
    markGenerators();
    _hub->gridHelper.init(_hub->nodesList);
    return true;
}

void LevelParser::readSizes(const XmlElement& size, MinigameSettings& settings, int cellWidth, int cellHeight) {
    const double scaleX = cellWidth / EDITOR_CELL;
    const double scaleY = cellHeight / EDITOR_CELL;
    // Rounds a length up to a whole number of blocks: 100 with blocks of 30 makes 4 blocks, so
    // 120.
    const auto inWholeBlocks = [](double length, double block) { return std::ceil(length / block) * block; };
    _hub->blockHeight = settings.BLOCK_HEIGHT = std::floor(settings.BLOCK_HEIGHT * scaleX);
    _hub->blockWidth = settings.BLOCK_WIDTH = std::floor(settings.BLOCK_WIDTH * scaleY);
    // Uses the block sizes stored just above, so those have to be scaled and rounded down first.
    _hub->boardWidth = settings.BOARD_WIDTH = inWholeBlocks(size.number("width") * scaleX, settings.BLOCK_WIDTH);
    _hub->boardHeight = settings.BOARD_HEIGHT = inWholeBlocks(size.number("height") * scaleY, settings.BLOCK_HEIGHT);
}

void LevelParser::readNodes(const XmlElement& level) {
    for (const XmlElement& element : entriesOf(level, "nodes")) {
        Node& node = _hub->addNode(_top2bottom);
        node.setId(idOf(element));
        node.setPosition({static_cast<double>(intOf(element, "x")), static_cast<double>(intOf(element, "y"))});
        // The defaults differ: a node is visible unless the file says "false", but is flown
        // through only if it says "true". A node with neither attribute is visible and gets
        // filled.
        node.visible = element.attribute("visible") != "false";
        node.dontFill = element.attribute("flyThrough") == "true";
        // Negative armour is raised to zero, because the conversion to unsigned would turn -1 into
        // an enormous level.
        node.setArmorLevel(static_cast<unsigned>(std::max(0, intOf(element, "armorLevel"))));
        node.predefinedType = predefinedTypeOf(element);
        if (element.attribute("generator") == "true")
            node.makeGenerator();
        if (element.attribute("caged") == "true")
            node.predefinedProperties.emplace_back(BlockProperties::CAGE);
    }
}

// Measures the box around the nodes in editor units, then moves each node into board units. The
// box must be complete before the first node moves, and it is kept for the control points, which
// are converted later.
void LevelParser::normalizeNodes() {
    Point low = _hub->nodesList.front()->position();
    Point high = low;
    for (const Node* node : _hub->nodesList) {
        low = {std::min(low.x, node->position().x), std::min(low.y, node->position().y)};
        high = {std::max(high.x, node->position().x), std::max(high.y, node->position().y)};
    }
    _extent = {low.x, low.y, high.x - low.x, high.y - low.y};
    for (Node* node : _hub->nodesList) {
        const Point exact = toBoard(node->position());
        // Whole coordinates let the sorting compare columns by plain equality.
        node->setPosition({std::ceil(exact.x), std::ceil(exact.y)});
    }
}

// Multiplying before dividing keeps whole cells whole, so that rounding up cannot push a node off the grid.
Point LevelParser::toBoard(Point editorPoint) const {
    // The lowest node lands on 0 and the highest on the full side of the board. With x from 50 to
    // 250 and a board 400 wide, x = 100 gives 50 * 400 / 200 = 100.
    return {(editorPoint.x - _extent.x) * _hub->boardWidth / _extent.width,
            (editorPoint.y - _extent.y) * _hub->boardHeight / _extent.height};
}

void LevelParser::readEdges(const XmlElement& level) {
    std::map<unsigned, Point> controlPoints;
    // A point without an id is left out, or it would be stored under whatever number a missing id
    // reads as. Of two points with the same id the first is kept.
    for (const XmlElement& point : entriesOf(level, "controlPoints"))
        if (point.hasAttribute("id"))
            controlPoints.emplace(idOf(point), toBoard({point.number("x"), point.number("y")}));

    for (const XmlElement& edge : entriesOf(level, "edges")) {
        Path& path = _hub->addPath();
        path.setId(idOf(edge));
        path.setNodes(nodeById(idOf(edge, "nodeA")), nodeById(idOf(edge, "nodeB")));
        // Makes node1 the upper end, as isAbove sees it. Two nodes on one row are not above each
        // other, so a level edge keeps the order of the file.
        if (isAbove(*path.node2(), *path.node1()))
            path.swapNodes();
        // One edge makes its two ends neighbours of each other, whichever way round it was
        // written.
        path.node1()->addNeighbour(path.node2());
        path.node2()->addNeighbour(path.node1());
        path.visible = edge.attribute("visible") != "false";
        // The editor's "enabled" marks a slide, so the ordinary link is the one that is not enabled.
        path.swapAndMatch = edge.attribute("enabled") == "false";
        // An edge that says neither "true" nor "false" is not activated and does not swap and
        // match either.
        if (edge.attribute("enabled") == "true")
            path.activate();
        const auto point = controlPoints.find(idOf(edge, "controlPoint"));
        // The second test keeps an edge that names no control point from picking up the one whose
        // id equals what an empty attribute reads as.
        if (point != controlPoints.end() && !edge.attribute("controlPoint").empty())
            path.controlPoint = point->second;
    }
}

void LevelParser::readAreas(const XmlElement& level) {
    for (const XmlElement& element : entriesOf(level, "areas")) {
        Area& area = _hub->addArea();
        area.setId(idOf(element));
        // The links come first, then the node at which each of them begins.
        const std::size_t links = element.children.size() / 2;
        // With four children, 0 and 1 are links, and 2 and 3 are the nodes at which they begin.
        for (std::size_t index = 0; index < links; ++index) {
            Path* const path = edgeById(idOf(element.children[index]));
            // Turns the path so that it begins at the named node, which can undo the
            // upper-end-first order from readEdges. The path is the hub's own, not a copy. A node
            // id that does not exist gives null and turns nothing.
            if (path->node2() == nodeById(idOf(element.children[index + links])))
                path->swapNodes();
            area.descriptionPaths.push_back(path);
        }
    }
}

// Sorts the nodes, then each node's neighbours by the same rule, so that neither order depends on
// how the file lists them. The neighbours are copied before they are cleared, then added again in
// order.
void LevelParser::orderBoard() {
    putInBoardOrder(_hub->nodesList);
    for (Node* node : _hub->nodesList) {
        NodeList neighbours = node->neighbours();
        putInBoardOrder(neighbours);
        node->clearNeighbours();
        for (Node* neighbour : neighbours)
            node->addNeighbour(neighbour);
    }
}

// The second sort is stable, so nodes that share a position keep the order of the first, higher id
// first.
void LevelParser::putInBoardOrder(NodeList& nodes) const {
    std::ranges::stable_sort(nodes, sortNodesByID);
    std::ranges::stable_sort(nodes, [this](const Node* a, const Node* b) { return sortNodesByPosition(*a, *b); });
}

// A node with no neighbour above it has nothing to feed it from there, so it becomes a generator,
// besides those the file marks. Running after orderBoard gives the generators the board's order.
void LevelParser::markGenerators() {
    for (Node* node : _hub->nodesList) {
        if (std::ranges::none_of(node->neighbours(), [&](const Node* other) { return isAbove(*other, *node); }))
            node->makeGenerator();
        if (node->isGenerator())
            _hub->generatorsList.push_back(node);
    }
}

// Above means nearer the side that blocks fall from: y = 0 is above y = 50 when the board runs top
// to bottom, and below it otherwise.
bool LevelParser::isAbove(const Node& a, const Node& b) const {
    return _top2bottom ? a.position().y < b.position().y : a.position().y > b.position().y;
}

bool LevelParser::sortNodesByID(const Node* before, const Node* after) {
    return before->id() > after->id();
}

// Goes column by column, from the highest x down, or from the lowest up when mirrored, and within
// a column from the upper end. Unmirrored and top to bottom, (0,0), (50,0) and (0,50) become
// (50,0), (0,0), (0,50). Equal positions give false both ways, as the sort requires.
bool LevelParser::sortNodesByPosition(const Node& before, const Node& after) const {
    if (before.position().x != after.position().x)
        return (before.position().x > after.position().x) != _mirrored;
    return isAbove(before, after);
}

// Gives the first match, so a later node that repeats an id is not found by it. Null when there is
// none.
Node* LevelParser::nodeById(unsigned id) const {
    const auto found = std::ranges::find(_hub->nodesList, id, &Node::id);
    return found == _hub->nodesList.end() ? nullptr : *found;
}

Path* LevelParser::edgeById(unsigned id) const {
    const auto found = std::ranges::find(_hub->pathsList, id, &Path::id);
    return found == _hub->pathsList.end() ? nullptr : *found;
}

} // namespace minigames
