#pragma once

#include "platform/core/Value.h"

namespace zun {

class BaseView;

/// Runs one scene and owns its view.
class IController : public virtual platform::Object {
public:
    /// Builds the view and starts the scene.
    virtual void init(const platform::Value& data) = 0;
    virtual std::shared_ptr<BaseView> currentView() const = 0;
    /// Removes the controller's listeners and takes its view off the display.
    virtual void clean() = 0;
};

} // namespace zun
