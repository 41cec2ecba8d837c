#pragma once

namespace zun::GameFonts {

/// Registers the nine fonts whose glyphs are in the common asset set, which must have loaded. Each descriptor is read
/// when its font is first used.
void registerBuiltIn();

} // namespace zun::GameFonts
