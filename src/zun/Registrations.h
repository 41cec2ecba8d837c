#pragma once

// The one place that knows which class stands behind each name, so that nothing else has to include them all.
namespace zun {

class CommandFactory;
class ControllerFactory;
class PopupFactory;

void registerControllers(ControllerFactory& controllers);
void registerCommands(CommandFactory& commands);
void registerPopups(PopupFactory& popups);

} // namespace zun
