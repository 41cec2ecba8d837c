#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"

/// Keeps at most one callout open, and closes it when its button is pressed, released or taken off the stage.
namespace zun::ButtonCallout {

platform::CalloutPtr show(platform::DisplayObjectPtr content, platform::Button& origin,
                          const platform::CalloutOptions& options = {});
void hideCallout();

} // namespace zun::ButtonCallout
