/*
 * Joins two nodes, neither of which may be null, by registering the link with both, and lights its
 * picture on activation.
 */
#include "minigames/match3/graph/Path.h"

#include "minigames/match3/graph/Glow.h"
#include "minigames/match3/graph/Node.h"

namespace minigames {

void Path::setNodes(Node* node1, Node* node2) {
    _node1 = node1;
    _node2 = node2;
    node1->addPath(this);
    node2->addPath(this);
}

void Path::activate() {
    markActivated();
    if (pathGraphic)
        makeGlow(*pathGraphic);
}

} // namespace minigames
