#include "minigames/match3/graph/Area.h"

#include "minigames/match3/graph/Glow.h"
#include "minigames/match3/graph/Path.h"
#include "minigames/match3/utils/Lists.h"

namespace minigames {
namespace {

/// Records an end of the link that another link shares, and returns that other link; null when there is none.
const Path* followOn(const Path& current, const PathList& paths, NodeList& passed) {
    for (const Path* other : paths)
        for (Node* end : {current.node2(), current.node1()})
            if (other != &current && other->contains(end) && !contains(passed, end)) {
                passed.push_back(end);
                return other;
            }
    return nullptr;
}

} // namespace

void Area::activate() {
    if (isActivated())
        return;
    markActivated();
    if (areaGraphic) {
        areaGraphic->setAlpha(0.5);
        makeGlow(*areaGraphic);
    }
}

bool Area::validate() const {
    NodeList passed;
    const Path* current = descriptionPaths.empty() ? nullptr : descriptionPaths.front();
    while (current && passed.size() < descriptionPaths.size())
        current = followOn(*current, descriptionPaths, passed);
    return passed.size() == descriptionPaths.size();
}

} // namespace minigames
