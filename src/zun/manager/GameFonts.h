#pragma once

namespace zun::GameFonts {

/// Registers the nine fonts whose glyphs are in the common asset set, which must have loaded. A font's descriptor is
/// read when the font is first used, or on one of the frames that follow the next scene's coming, whichever is sooner.
void registerBuiltIn();

} // namespace zun::GameFonts
