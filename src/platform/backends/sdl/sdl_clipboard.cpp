/*
 * Turns SDL's clipboard results into a bool and an owned string, a null text becoming an empty
 * one.
 */
#include "platform/backends/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace engine {

bool SdlClipboard::CopyText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlClipboard::PastedText() {
    char* text = SDL_GetClipboardText();
    std::string pasted = text ? text : "";
    // SDL allocated this buffer, so it is freed only after the copy.
    SDL_free(text);
    return pasted;
}

}  // namespace engine
