/*
 * Swaps SDL's cursor only when the wanted one differs from the current one; a null object fails
 * the cast and so gets the arrow.
 */
#include "host/desktop/MousePointer.h"

#include "platform/display/HitArea.h"

#include <SDL.h>

namespace host {

MousePointer::MousePointer() : _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

void MousePointer::pointAt(const platform::DisplayObject* object) {
    const bool showsHand = _hand && dynamic_cast<const platform::HitArea*>(object);
    SDL_Cursor* const cursor = showsHand ? _hand.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);
}

} // namespace host
