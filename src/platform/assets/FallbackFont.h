#pragma once

namespace platform {

/// Registers the plain font that stands in for unknown fonts and glyphs. It is packaged outside the atlases, so a
/// host can call this before anything has loaded. Does nothing when the package lacks it.
void registerFallbackFont();

} // namespace platform
