#pragma once

#include "zun/command/BaseCommand.h"

#include <optional>

namespace socialTemplate {
class ResourceManager;
}

namespace zun {

/// Sets the resource framework up, fills its bank from the descriptions file and then calls back.
/// When the file cannot be read it logs an error and never calls back.
/// Data: {callback, callbackParam, descriptionsUrl}.
class InitResourceManagerCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
    void clean() override;

private:
    void createFramework();
    void onDescriptionsLoaded(std::string_view url, const std::optional<std::string>& descriptions);

    platform::Value _callback;
    platform::Value _callbackParam;
    std::shared_ptr<socialTemplate::ResourceManager> _resourceManager;
};

} // namespace zun
