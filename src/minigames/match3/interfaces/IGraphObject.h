#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"
#include "platform/core/Geometry.h"

#include <string_view>

namespace minigames {

/// What nodes, links and areas have in common.
class IGraphObject : public EngineComponent {
public:
    /// From the level file.
    unsigned id() const { return _id; }
    void setId(unsigned id) { _id = id; }
    /// In board pixels, with y growing downwards.
    platform::Point position() const { return _position; }
    void setPosition(platform::Point position) { _position = position; }

    bool isActivated() const { return _activated; }
    virtual void activate() = 0;

    /// Only nodes keep properties.
    virtual bool getProperty(std::string_view) const { return false; }
    virtual void setProperty(std::string_view) {}
    virtual void removeProperty(std::string_view) {}

protected:
    void markActivated() { _activated = true; }

private:
    unsigned _id = 0;
    platform::Point _position;
    bool _activated = false;
};

} // namespace minigames
