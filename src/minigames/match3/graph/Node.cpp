/*
 * Moves blocks through the graph of nodes and keeps each node's armour pictures up to date. A
 * refill starts at the empty node: getTokenFromParent() asks the pull parent through
 * requestToken(), which gives up its own block or asks further up, until a generator makes one.
 * canPullToken() walks the same way without changing anything, and propagateBlock() works in the
 * other direction, pushing a block down. All of them rely on isAbove(), which compares depths
 * along the refill direction, so a neighbour at equal depth is neither parent nor child.
 */
#include "minigames/match3/graph/Node.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/utils/Lists.h"

#include <fmt/format.h>

using namespace platform;

namespace minigames {
namespace {

/// How far apart new blocks queue up above their generator. It is a little more than a cell.
constexpr double SPAWN_DISTANCE = 77;

bool holdsBlockWith(const Node& node, std::string_view property) {
    return node.block() && node.block()->hasProperty(property);
}

void placeCentred(const DisplayObjectPtr& graphic, Sprite& layer, Point position) {
    graphic->centerPivot();
    graphic->setPosition(position);
    layer.addChild(graphic);
}

} // namespace

Node::Node(bool top2bottom) : _refillDirection{0, top2bottom ? 1.0 : -1.0} {}

// The block must not be null. The node that held it before is not cleared here; requestToken() and
// propagateBlock() see to that themselves.
void Node::take(BlockPtr block) {
    _block = std::move(block);
    _block->setParentNode(this);
}

void Node::setArmorLevel(unsigned level) {
    _armorLevel = level;
    validateActive();
    updateArmorGraphic();
}

void Node::validateActive() {
    if (_armorLevel == 0)
        markActivated();
}

void Node::createNodeGrahpic(Sprite& bottomLayer, DisplayObjectPtr bottomGraphic, Sprite& topLayer,
                             DisplayObjectPtr topGraphic) {
    _bottomGraphic = std::move(bottomGraphic);
    _topGraphic = std::move(topGraphic);
    if (_bottomGraphic)
        placeCentred(_bottomGraphic, bottomLayer, position());
    if (_topGraphic) {
        _topGraphic->setTouchable(false);
        placeCentred(_topGraphic, topLayer, position());
    }
    updateArmorGraphic();
}

// Frames count from 0 and armour from 1, and levels beyond the last frame share it: with two
// frames, level 1 shows frame 0 and levels 2 and 3 show frame 1. At level 0 the pictures are
// dropped for good, so raising the armour later shows nothing until new ones are created.
void Node::updateArmorGraphic() {
    if (!_bottomGraphic)
        return;
    if (_armorLevel == 0) {
        std::exchange(_bottomGraphic, nullptr)->removeFromParent(true);
        if (_topGraphic)
            std::exchange(_topGraphic, nullptr)->removeFromParent(true);
    } else if (auto* clip = dynamic_cast<MovieClip*>(_bottomGraphic.get())) {
        clip->setCurrentFrame(static_cast<int>(std::min<unsigned>(_armorLevel, clip->numFrames())) - 1);
    }
}

Point Node::globalPosition() const {
    return settings().displayManager().layer()->localToGlobal(position());
}

void Node::addNeighbour(Node* node) {
    addOnce(_neighbours, node);
}

void Node::addPath(Path* path) {
    addOnce(_paths, path);
}

Path* Node::getPathByNode(const Node* node) const {
    // Of two links between the same nodes, the later one counts.
    const auto found =
        std::find_if(_paths.rbegin(), _paths.rend(), [&](const Path* path) { return path->otherEnd(this) == node; });
    return found == _paths.rend() ? nullptr : *found;
}

double Node::depthOf(const Node& node) const {
    return node.position().x * _refillDirection.x + node.position().y * _refillDirection.y;
}

// Searches every linked way up, unlike a pull. The recursion ends even where links form a loop,
// because each step goes to a node strictly above.
bool Node::canReceiveToken() const {
    return _isGenerator || std::ranges::any_of(_neighbours, [this](const Node* upper) {
               return upper->isAbove(*this) && getPathByNode(upper) &&
                      !holdsBlockWith(*upper, BlockProperties::STATIC) && (upper->_block || upper->canReceiveToken());
           });
}

bool Node::canPullToken() const {
    return canPull(true);
}

bool Node::canPull(bool isTarget) const {
    const Node* parent = pullParent(isTarget);
    if (!parent)
        return _isGenerator;
    return parent->givesTo(*this) && (parent->hasTokenOfItsOwn() || parent->canPull(false));
}

// A generator below an ordinary node still pulls from that node. Below another generator it makes
// its own block when it is the target; when it only passes a request on, it first uses up the
// block that the upper generator holds.
Node* Node::pullParent(bool isTarget) const {
    const auto found = std::ranges::find_if(_neighbours, [this](const Node* other) { return other->isAbove(*this); });
    if (found == _neighbours.end())
        return nullptr;
    Node* parent = *found;
    const bool generatesInstead = _isGenerator && parent->_isGenerator && (isTarget || !parent->_block);
    return generatesInstead ? nullptr : parent;
}

bool Node::givesTo(const Node& child) const {
    const Path* path = getPathByNode(&child);
    if (!path || holdsBlockWith(*this, BlockProperties::STATIC))
        return false;
    // Straight falls come before slides. A fly-through child never holds a block, so it must not be waited for.
    return path->swapAndMatch || std::ranges::all_of(_neighbours, [&](const Node* other) {
               if (other == &child || !isAbove(*other))
                   return true;
               // A lower neighbour without a link to this node also holds the slide back.
               const Path* otherPath = getPathByNode(other);
               return otherPath && (!otherPath->swapAndMatch || other->_block || other->dontFill);
           });
}

bool Node::hasTokenOfItsOwn() const {
    return !dontFill && _block && !_block->hasProperty(BlockProperties::GHOST);
}

// Via points are added as the calls return, topmost first. If C pulls through the empty B from A,
// then A gives up its block, B adds its own position, and C drops the block by way of B and takes
// it. The points are cleared afterwards so that they don't bend the block's next fall.
BlockPtr Node::getTokenFromParent(bool isTarget) {
    if (_locked)
        return nullptr;
    BlockPtr token;
    if (Node* parent = pullParent(isTarget))
        token = parent->requestToken(*this);
    else if (_isGenerator)
        token = generateBlock();
    if (!token)
        return nullptr;

    if (isTarget) {
        settings().animationController().dropAnimation(token, position(), token->getViaPionts());
        token->clearViaPionts();
        take(token);
    } else {
        token->addViaPoint(position());
    }
    return token;
}

BlockPtr Node::requestToken(const Node& child) {
    if (_locked || !givesTo(child))
        return nullptr;
    // Giving the block away empties this node, which then needs a refill itself. A ghost block
    // stays where it is while the token passes through from above.
    const BlockPtr token = hasTokenOfItsOwn() ? std::exchange(_block, nullptr) : getTokenFromParent(false);
    if (token)
        getAnimationToNode(child, token);
    return token;
}

// For a node at y = 100 that refills downwards, the first spawn point is y = 23; if a block
// already waits there, the next is y = -54.
Point Node::freeSpawnPoint() const {
    const Point step = _refillDirection * SPAWN_DISTANCE;
    Point spawn = position() - step;
    for (const BlockPtr& waiting : settings().logicManager().blockList())
        if (waiting->position() == spawn)
            spawn = spawn - step;
    return spawn;
}

BlockPtr Node::generateBlock() {
    // Found before the new block joins the list, so that the block cannot be taken for one that is
    // already waiting.
    const Point spawn = freeSpawnPoint();
    const BlockPtr block = settings().logicManager().generateRandomBlock();
    settings().logicManager().blockList().push_back(block);
    block->setGeneratorId(static_cast<int>(id()));
    // Provisional: take() replaces it with the node that finally receives the block.
    block->setParentNode(this);
    settings().userActionController().makeClickable({block});
    settings().displayManager().displayBlock(block);
    block->setPosition(spawn);
    return block;
}

// Ends at the first node that can hold a block, or at a fly-through node when nothing below it is
// free. In that second case propagateBlock() keeps the block here.
NodeList Node::dropChain() const {
    const auto next = std::ranges::find_if(
        _neighbours, [this](const Node* other) { return isAbove(*other) && !other->_block && !other->_isGenerator; });
    if (next == _neighbours.end())
        return {};
    NodeList chain{*next};
    if ((*next)->dontFill)
        append(chain, (*next)->dropChain());
    return chain;
}

void Node::propagateBlock(BlockPtr block) {
    const NodeList chain = dropChain();
    if (chain.empty() || chain.back()->dontFill)
        return take(std::move(block));
    for (const Node* hop : chain)
        getAnimationToNode(*hop, block);
    chain.back()->propagateBlock(std::move(block));
    // This node may have held the block itself, and must not keep it once a lower node has taken
    // it.
    _block = nullptr;
}

void Node::getAnimationToNode(const Node& node, const BlockPtr& block) {
    settings().animationController().dropAnimation(block, node.position());
}

std::string Node::toString() const {
    return fmt::format("[nodeId: {}]", id());
}

void Node::clean() {
    _neighbours.clear();
    _paths.clear();
    _block = nullptr;
    _bottomGraphic = nullptr;
    _topGraphic = nullptr;
}

// The block has to be cleaned first, since clean() lets go of it.
void Node::afterGameClean() {
    if (_block) {
        _block->clearProperties();
        _block->clean();
    }
    _properties.clear();
    predefinedProperties.clear();
    clean();
}

} // namespace minigames
