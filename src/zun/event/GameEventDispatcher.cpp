/*
 * Wraps named commands into the one message that the game manager listens for. The three specific
 * methods add their own keys and hand over to execute(), which builds the final message and
 * dispatches it. A Value map is shared rather than copied, so keys set on a caller's map stay
 * visible to that caller.
 */
#include "zun/event/GameEventDispatcher.h"

#include "zun/config/ActionNames.h"
#include "zun/config/CommandNames.h"

using namespace platform;

namespace zun {

namespace {

// Gives back the caller's own map, not a copy; data that is no map is dropped for a fresh one.
Value mapOrNew(const Value& data) {
    return data.isMap() ? data : Value::map();
}

} // namespace

void GameEventDispatcher::execute(std::string_view commandName, const Value& data) {
    const auto message = Value::map({{"action", ActionNames::EXECUTE_COMMAND}, {"command", commandName}});
    // The caller's keys go in last, so one named action or command would replace the entry set
    // above.
    for (const auto& [key, value] : data.entries())
        message.set(key, value);
    dispatch(UPDATE_GAME_MANAGER, message);
}

void GameEventDispatcher::executeChangeSceneCommand(std::string_view sceneName, const Value& additionalScenesToPreload,
                                                    const Value& data) {
    const auto message = mapOrNew(data);
    message.set("sceneName", sceneName.empty() ? Value(nullptr) : Value(sceneName));
    message.set("additionalScenesToPreload", additionalScenesToPreload.isList() ? additionalScenesToPreload : nullptr);
    execute(CommandNames::CHANGE_SCENE_COMMAND, message);
}

void GameEventDispatcher::executeInitSceneCommand(std::string_view controllerName, const Value& data) {
    const auto message = mapOrNew(data);
    message.set("controllerName", controllerName);
    execute(CommandNames::INIT_SCENE_COMMAND, message);
}

void GameEventDispatcher::executeCleanControllerCommand(std::string_view controllerName) {
    execute(CommandNames::CLEAN_CONTROLLER_COMMAND, Value::map({{"controllerName", controllerName}}));
}

} // namespace zun
