#pragma once

namespace playtest {

class Arguments;

/// The commands of zun-playtest that serve level design; main.cpp has their usage. Each returns the exit status.
namespace LevelCommands {

int levels(Arguments& arguments);
int seeds(Arguments& arguments);
int boards(Arguments& arguments);

} // namespace LevelCommands
} // namespace playtest
