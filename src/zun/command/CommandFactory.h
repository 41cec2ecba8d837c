#pragma once

#include "zun/interfaces/ICommand.h"

#include <map>

namespace zun {

/// The command registry: one long-lived instance for each command name.
class CommandFactory {
public:
    template <class Command>
    void registerCommand(std::string_view name) {
        _commands[std::string(name)] = platform::create<Command>();
    }

    /// Null for a name that is not registered.
    std::shared_ptr<ICommand> getCommandByName(std::string_view name) const {
        const auto found = _commands.find(name);
        return found == _commands.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<ICommand>, std::less<>> _commands;
};

} // namespace zun
