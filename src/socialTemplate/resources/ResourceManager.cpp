#include "socialTemplate/resources/ResourceManager.h"

#include "platform/core/Deflate.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <cmath>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

struct Current {
    std::shared_ptr<ResourceManager> bank;
};

/// The entries of a descriptions file, which holds them in a list or as the values of an object.
std::optional<Value::List> entriesOf(std::string_view content) {
    auto document = parseJson(content);
    if (!document)
        document = parseJson(inflateRaw(content).value_or(""));
    if (!document || !(document->isList() || document->isMap()))
        return std::nullopt;

    Value::List entries = document->items();
    for (const auto& [key, entry] : document->entries())
        entries.push_back(entry);
    return entries;
}

} // namespace

ResourceManager::ResourceManager(std::shared_ptr<DataEventsReporter> reporter) : _reporter(std::move(reporter)) {}

void ResourceManager::onCreated() {
    Singletons::get<Current>().bank = shared(this);
}

ResourceManager& ResourceManager::instance() {
    const auto& bank = Singletons::get<Current>().bank;
    if (!bank)
        throw std::logic_error("The resource manager has not been created.");
    return *bank;
}

double ResourceManager::getTimestamp() {
    return std::round(FrameLoop::instance().elapsedMilliseconds());
}

bool ResourceManager::initWithData(std::string_view content) {
    const auto entries = entriesOf(content);
    if (!entries) {
        Debug::error("Can't read resource descriptions. The data is neither plain nor compressed JSON.");
        return false;
    }
    for (const Value& entry : *entries) {
        auto description = std::make_unique<ResourceDescription>();
        description->initDescription(entry);
        _descriptions.add(std::move(description));
    }
    Debug::log(fmt::format("Created {} resourceDescriptions ", entries->size()), Debug::LOG_CHANNEL_RESORCES);
    return true;
}

const ResourceDescription* ResourceManager::getResourceDescriptionByTypeId(std::string_view typeId) const {
    return _descriptions.byTypeId(typeId);
}

DescriptionList* ResourceManager::getResourceDescriptionListByBehavior(std::string_view behaviorName) {
    return _descriptions.byBehavior(behaviorName);
}

} // namespace socialTemplate
