#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

namespace zun {

/// The global event bus. Beside plain events it carries commands, which have finished by the time a call returns.
class GameEventDispatcher : public platform::EventDispatcher, public platform::Singleton<GameEventDispatcher> {
public:
    /// The message that has the game manager run a command. Data: {action, command} and the caller's keys.
    static constexpr std::string_view UPDATE_GAME_MANAGER = "updateGameManager";

    void execute(std::string_view commandName, const platform::Value& data = {});

    /// An empty scene name asks for the current scene again; the extra asset sets are a list of names, or nothing.
    /// This and executeInitSceneCommand() write their keys into the caller's data.
    void executeChangeSceneCommand(std::string_view sceneName, const platform::Value& additionalScenesToPreload = {},
                                   const platform::Value& data = {});
    void executeInitSceneCommand(std::string_view controllerName, const platform::Value& data = {});
    void executeCleanControllerCommand(std::string_view controllerName);
};

} // namespace zun
