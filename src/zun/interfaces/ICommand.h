#pragma once

#include "platform/core/Value.h"

namespace zun {

class ControllerFactory;

/// A piece of work that anybody can have done by name, through the bus. One instance serves every run.
class ICommand : public virtual platform::Object {
public:
    /// Called before every run.
    virtual void initControllerFactory(ControllerFactory& controllers) = 0;
    virtual void execute(const platform::Value& data) = 0;
    virtual void clean() = 0;
};

} // namespace zun
