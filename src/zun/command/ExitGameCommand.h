#pragma once

#include "zun/command/BaseCommand.h"

namespace zun {

/// Ends the level in play and goes to the map at once, without any popup and without writing the progress map.
/// Request: {won}.
class ExitGameCommand : public BaseCommand {
public:
    void execute(const platform::Value& request) override;
};

} // namespace zun
