#pragma once

namespace zun::GameFonts {

/// Registers the nine fonts whose glyphs are in the common asset set, which must have loaded.
void registerBuiltIn();

} // namespace zun::GameFonts
