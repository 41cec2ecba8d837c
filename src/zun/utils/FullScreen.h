#pragma once

namespace zun::FullScreen {

/// Android brings its system bars back whenever something else has been in front; this sends them away again.
/// On other platforms it does nothing.
void restore();

} // namespace zun::FullScreen
