#pragma once

#include "minigames/interfaces/ISkillTrigger.h"
#include "minigames/match3/utils/GridHelper.h"
#include "platform/display/Sprite.h"

namespace platform {
class Shape;
class TouchEvent;
} // namespace platform

namespace minigames {

class MinigameManager;

struct PickerOptions {
    enum class Highlight { SingleNode, NodeRange, Row, Column };
    /// The rows that may be picked.
    enum class Area { All, TopLine, BottomLine };

    Highlight highlight = Highlight::SingleNode;
    /// The rings of a NodeRange highlight.
    int range = 1;
    Area areaType = Area::All;
    /// How many rows the top or bottom line has.
    int areaPower = 1;
    /// The picker cleans itself after its callback.
    bool forceClean = true;
    /// What follows the finger; a ring when there is none.
    platform::DisplayObjectPtr pointerAsset = nullptr;
    /// The computer never draws this node.
    const Node* alreadyPicked = nullptr;
};

/// The cell picker: a transparent overlay over the board and the upper screen that waits for one tap on a cell.
/// The power-up bar lies outside it, so that the power-up can still be put back. The computer picks at random.
///
/// A pick takes one hold of the end-of-turn lock, which the caller must release. If the computer finds nothing to
/// pick, the callback runs without a node and without a hold. Make it with create().
class NodePointer : public ISkillTrigger {
public:
    /// How many picks keep queued spells waiting. The actions count them, not the picker.
    static int& inProgress();

    NodePointer(MinigameManager& minigame, platform::SpritePtr layer, PickerOptions options = {});

    void trigger(std::function<void()> callback) override;
    Node* triggerParams() const override { return _pickedNode; }
    /// A paused picker still catches the touches.
    void pause() override;
    void resume() override;
    void abort() override { clean(); }
    void clean() override;

private:
    const GridHelper& grid() const;
    platform::Rect measureGrid() const;
    platform::Rect areaOf(GridCell corner, int columns, int rows) const;
    platform::Rect pickableArea() const;
    void buildOverlay();

    void onTouch(const platform::TouchEvent& touch);
    Node* validNodeAt(platform::Point point) const;
    Node* drawNode() const;
    bool isValid(const Node* node) const;
    std::vector<platform::Rect> highlightsOf(const Node& node) const;
    void pick(Node* node);

    MinigameManager& _minigame;
    platform::SpritePtr _layer;
    PickerOptions _options;
    /// In the layer's space.
    platform::Rect _gridRect;
    /// Null once the picker is cleaned.
    platform::SpritePtr _touchLayer;
    std::shared_ptr<platform::Shape> _highlight;
    platform::DisplayObjectPtr _pointer;
    std::function<void()> _callback;
    Node* _pickedNode = nullptr;
};

} // namespace minigames
