#pragma once

#include "minigames/data/GameData.h"

namespace minigames {

/// Builds the board graph of a level file, whose root element is `map`.
class LevelParser {
public:
    /// Whether a board can be built and filled from the file. If not, it logs an error that names the fault.
    static bool isPlayable(const platform::XmlElement& level);
    /// Whether every block that the level lists, or that play can bring into it, is both listed and described.
    /// If not, it logs an error that names the block.
    static bool hasAllBlockTypes(const platform::XmlElement& level);
    static StarsData buildStarsDataByXML(const std::vector<const platform::XmlElement*>& stars);

    /// Gives the engine's hub its graph and sizes, and the settings their sizes. A level that is not playable builds
    /// nothing and gives false; a missing one throws.
    bool createLevel(const platform::XmlElement* level, IGameEngine& engine, MinigameSettings& settings,
                     bool top2bottom, bool mirrored, int cellWidth, int cellHeight);

private:
    void readSizes(const platform::XmlElement& size, MinigameSettings& settings, int cellWidth, int cellHeight);
    void readNodes(const platform::XmlElement& level);
    void normalizeNodes();
    void readEdges(const platform::XmlElement& level);
    void readAreas(const platform::XmlElement& level);
    void orderBoard();
    void putInBoardOrder(NodeList& nodes) const;
    void markGenerators();

    platform::Point toBoard(platform::Point editorPoint) const;
    bool isAbove(const Node& a, const Node& b) const;
    static bool sortNodesByID(const Node* before, const Node* after);
    bool sortNodesByPosition(const Node& before, const Node& after) const;
    Node* nodeById(unsigned id) const;
    Path* edgeById(unsigned id) const;

    IEngineSettings* _hub = nullptr;
    /// The box around the nodes, in editor units.
    platform::Rect _extent;
    bool _top2bottom = true;
    bool _mirrored = false;
};

} // namespace minigames
