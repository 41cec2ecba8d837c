#pragma once

namespace platform {

/// Registers the plain font that stands in for unknown fonts and glyphs. It is packaged outside the atlases, so a
/// host can call this before anything has loaded. It is read when it is first needed; without it in the package, the
/// fallback stays unknown.
void registerFallbackFont();

} // namespace platform
