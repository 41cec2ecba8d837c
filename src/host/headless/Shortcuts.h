#pragma once

#include <string_view>

/// Ways through a running game that skip its buttons and popups. They only ask: any host can then step until the
/// scene shows.
namespace host::Shortcuts {

/// The top HUD must have been built.
void requestLevel(int levelIndex);
void requestMap();
/// The scene has started and the preloader has gone.
bool isShowing(std::string_view sceneName);

} // namespace host::Shortcuts
