#pragma once

#include "minigames/match3/interfaces/IGraphObject.h"
#include "platform/display/Sprite.h"

#include <set>

namespace minigames {

/// A place on the board where one block can sit. An empty node refills itself by pulling a block, the token, from its
/// parent above, which may pass the request on until a node gives up its block or a generator makes one.
class Node : public IGraphObject {
public:
    explicit Node(bool top2bottom = true);

    /// The type id of the block that the first fill puts here; empty for a random one.
    std::string predefinedType;
    PropertyList predefinedProperties;
    /// A fly-through node is never filled: blocks fall through it.
    bool dontFill = false;
    bool visible = true;
    /// Seconds from the destruction of the node's block to its activation.
    double activationDelay = 0;

    const BlockPtr& block() const { return _block; }
    /// Leaves the block's parentNode() alone.
    void setBlock(BlockPtr block) { _block = std::move(block); }
    /// Links the node and the block both ways, which stamps the block as the latest moved.
    void take(BlockPtr block);

    /// A locked node is busy: it is in no group, no pull passes it, and the player cannot pick its block.
    bool locked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    /// How many blocks must still be destroyed here to clear the tile.
    unsigned armorLevel() const { return _armorLevel; }
    void setArmorLevel(unsigned level);
    /// A node without armour counts as activated, for good.
    void validateActive();
    void activate() override {}
    /// Centres the pictures, either of which may be null, on the node. A clip shows one frame per armour level.
    void createNodeGrahpic(platform::Sprite& bottomLayer, platform::DisplayObjectPtr bottomGraphic,
                           platform::Sprite& topLayer, platform::DisplayObjectPtr topGraphic);
    /// Hooks without a look of their own.
    void highlightNode([[maybe_unused]] unsigned color = 0x0080FF) {}
    void destroyBlink() { highlightNode(0x602F90); }

    platform::Point globalPosition() const;

    /// Rightmost first, then topmost: the first one above the node is its pull parent.
    const NodeList& neighbours() const { return _neighbours; }
    void addNeighbour(Node* node);
    void clearNeighbours() { _neighbours.clear(); }
    const PathList& paths() const { return _paths; }
    void addPath(Path* path);
    Path* getPathByNode(const Node* node) const;

    bool isGenerator() const { return _isGenerator; }
    void makeGenerator() { _isGenerator = true; }
    void makeRegular() { _isGenerator = false; }
    void disableGenerator() { makeRegular(); }
    void setRefillDir(platform::Point direction) { _refillDirection = direction; }

    /// Whether any way leads up from here to a block or a generator.
    bool canReceiveToken() const;
    /// Whether a pull would succeed if no node were locked. A pull tries one way only, so this asks for more.
    bool canPullToken() const;
    /// The target of a pull keeps the token; a node on its way only adds a via point to it. Null when none comes.
    BlockPtr getTokenFromParent(bool isTarget = false);
    /// Hands the node's block, or one from further up, down to the child.
    BlockPtr requestToken(const Node& child);
    /// A new live block, shown above the node and not yet on it.
    BlockPtr generateBlock();
    /// The opposite of a pull: sends the block down as far as there are empty nodes.
    void propagateBlock(BlockPtr block);
    void getAnimationToNode(const Node& node, const BlockPtr& block);

    bool getProperty(std::string_view name) const override { return _properties.contains(name); }
    void setProperty(std::string_view name) override { _properties.emplace(name); }
    void removeProperty(std::string_view name) override { _properties.erase(std::string(name)); }

    std::string toString() const;
    void clean();
    /// Cleans the node's block as well.
    void afterGameClean();

private:
    double depthOf(const Node& node) const;
    bool isAbove(const Node& other) const { return depthOf(*this) < depthOf(other); }
    Node* pullParent(bool isTarget) const;
    bool canPull(bool isTarget) const;
    bool givesTo(const Node& child) const;
    bool hasTokenOfItsOwn() const;
    platform::Point freeSpawnPoint() const;
    NodeList dropChain() const;
    void updateArmorGraphic();

    BlockPtr _block;
    NodeList _neighbours;
    PathList _paths;
    std::set<std::string, std::less<>> _properties;
    platform::Point _refillDirection;
    platform::DisplayObjectPtr _bottomGraphic;
    platform::DisplayObjectPtr _topGraphic;
    unsigned _armorLevel = 0;
    bool _isGenerator = false;
    bool _locked = false;
};

} // namespace minigames
