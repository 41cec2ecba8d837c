#pragma once

#include "minigames/match3/interfaces/IGraphObject.h"
#include "platform/display/DisplayObject.h"

namespace minigames {

/// A link between two nodes.
class Path : public IGraphObject {
public:
    /// True for a straight link. Over a slide link blocks neither swap nor match, and they fall along it only when
    /// the straight ways down are full.
    bool swapAndMatch = false;
    bool allowMovement = true;
    bool visible = true;
    std::optional<platform::Point> controlPoint;
    platform::DisplayObjectPtr pathGraphic;

    Node* node1() const { return _node1; }
    Node* node2() const { return _node2; }
    /// Also makes the link known to both nodes.
    void setNodes(Node* node1, Node* node2);
    void swapNodes() { std::swap(_node1, _node2); }
    bool contains(const Node* node) const { return node == _node1 || node == _node2; }
    Node* otherEnd(const Node* node) const { return node == _node1 ? _node2 : _node1; }

    void activate() override;

private:
    Node* _node1 = nullptr;
    Node* _node2 = nullptr;
};

} // namespace minigames
