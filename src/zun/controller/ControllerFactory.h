#pragma once

#include "zun/interfaces/IController.h"

#include <map>

namespace zun {

/// The controller registry. A controller is created on the first request for its name and lives until it is cleaned.
class ControllerFactory {
public:
    using Creator = std::function<std::shared_ptr<IController>()>;

    /// A live controller of that name is forgotten without being cleaned.
    void registerController(std::string_view name, Creator creator);
    template <class Controller>
    void registerController(std::string_view name) {
        registerController(name, [] { return platform::create<Controller>(); });
    }

    /// Null for a name that is not registered.
    std::shared_ptr<IController> getControllerByID(std::string_view name);
    template <class Controller>
    std::shared_ptr<Controller> getControllerByID(std::string_view name) {
        return std::dynamic_pointer_cast<Controller>(getControllerByID(name));
    }

    /// Null while no controller of that name lives: looking creates none.
    template <class Controller>
    std::shared_ptr<Controller> findLiveController(std::string_view name) const {
        const auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : std::dynamic_pointer_cast<Controller>(found->second.live);
    }

    void cleanControllerByName(std::string_view name);
    std::vector<std::shared_ptr<IController>> getCurrentControllers() const;

private:
    struct Entry {
        Creator creator;
        std::shared_ptr<IController> live;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace zun
