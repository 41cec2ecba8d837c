#pragma once

namespace playtest {

class Arguments;

/// The command "monkey" of zun-playtest; main.cpp has its usage. Returns the exit status.
int monkeyCommand(Arguments& arguments);

} // namespace playtest
