#pragma once

#include "host/sandbox/Database.h"
#include "host/sandbox/Script.h"

namespace host {

/// What a sandbox keeps from one run of the game to the next.
struct SandboxOptions {
    std::shared_ptr<Database> database = std::make_shared<Database>();
    /// Tells apart the installations that share the database.
    std::string installation = "first";
    std::shared_ptr<Script> script = std::make_shared<Script>();
};

} // namespace host
