#pragma once

#include <memory>
#include <string>
#include <vector>

namespace minigames {

class Area;
class Block;
class IGameEngine;
class Match3Settings;
class Node;
class Path;

/// The token and the hub each have one form, so their classes are their contracts.
using IBlock = Block;
using IEngineSettings = Match3Settings;

using BlockPtr = std::shared_ptr<IBlock>;
using BlockList = std::vector<BlockPtr>;
using GroupList = std::vector<BlockList>;
using PropertyList = std::vector<std::string>;

/// The hub owns the graph, which stays in memory for as long as the engine does, also after clean().
using NodeList = std::vector<Node*>;
using PathList = std::vector<Path*>;
using AreaList = std::vector<Area*>;

} // namespace minigames
