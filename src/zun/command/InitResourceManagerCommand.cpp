/*
 * Starts the resource framework and hands control back through the callback in the request.
 * execute() checks and stores the request, builds the framework and then loads the descriptions;
 * onDescriptionsLoaded() feeds them to the ResourceManager and calls back only if initWithData()
 * succeeds. _resourceManager links the two halves, and a clean() in between calls the second one
 * off.
 */
#include "zun/command/InitResourceManagerCommand.h"

#include "platform/assets/Package.h"
#include "socialTemplate/resources/AccountCache.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "socialTemplate/stateMachine/gameActionsComponents/GameActionDispatcher.h"
#include "utils/Debug.h"
#include "utils/ObjectTracer.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

using namespace platform;
using namespace socialTemplate;
using namespace utils;

namespace zun {

void InitResourceManagerCommand::execute(const Value& data) {
    const auto url = data["descriptionsUrl"].textOr();
    if (!data["callback"].isCallback() || url.empty()) {
        Debug::error("Init Resource Manager can't be started. callback or url is empty. " +
                     ObjectTracer::toStringObject({data}));
        return;
    }
    _callback = data["callback"];
    _callbackParam = data["callbackParam"];

    Debug::log("Init Resource Manager with descriptions url: " + url, Debug::LOG_CHANNEL_RESORCES);
    createFramework();
    Package::instance().load(url, guarded(this, [this, url](const auto& text) { onDescriptionsLoaded(url, text); }));
}

// The pieces depend on each other, so the order is fixed: the state machines take the manager, and
// the action dispatcher takes both. The manager gets each of them through a setter, as neither
// exists yet when it is created.
void InitResourceManagerCommand::createFramework() {
    GameEventDispatcher& bus = GameEventDispatcher::instance();
    const DataEventsReporter reporter(bus);
    AccountCache::instance().init(bus);

    _resourceManager = create<ResourceManager>(reporter);
    _resourceManager->setEventDispatcher(bus);

    const auto machines = create<StateMachineManager>(bus, *_resourceManager);
    _resourceManager->setStateMachineManager(machines);

    const auto actions = create<GameActionDispatcher>(*_resourceManager, bus, *machines);
    _resourceManager->setGameActionDispatcher(actions);
    actions->startTimer();
}

void InitResourceManagerCommand::onDescriptionsLoaded(std::string_view url,
                                                      const std::optional<std::string>& descriptions) {
    // clean() empties _resourceManager, so an answer that arrives afterwards is dropped without a
    // callback.
    const bool cleanedMeanwhile = !_resourceManager;
    if (cleanedMeanwhile)
        return;
    if (!descriptions) {
        Debug::error(
            fmt::format("Init Resource Manager failed. Description file download error: {} cannot be read.", url));
        return;
    }

    Debug::log("Init Resource Manager, download complete ", Debug::LOG_CHANNEL_RESORCES);
    if (descriptions->empty()) {
        Debug::error("Init Resource Manager failed. Descriptions data is empty.");
    } else if (_resourceManager->initWithData(*descriptions)) {
        // clean() has to follow the call, since it empties _callback and its parameter.
        _callback.call(_callbackParam);
        clean();
    }
}

void InitResourceManagerCommand::clean() {
    BaseCommand::clean();
    _callback = {};
    _callbackParam = {};
    _resourceManager.reset();
}

} // namespace zun
