#pragma once

#include "zun/controller/ControllerFactory.h"
#include "zun/interfaces/ICommand.h"

namespace zun {

/// What all commands share: their way to the controllers.
class BaseCommand : public ICommand {
public:
    void initControllerFactory(ControllerFactory& controllers) override { _controllers = &controllers; }
    void clean() override { _controllers = nullptr; }

protected:
    ControllerFactory& controllers() const { return *_controllers; }

private:
    ControllerFactory* _controllers = nullptr;
};

} // namespace zun
