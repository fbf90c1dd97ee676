#include "platform/backends/web/browser_clipboard.h"

#include <emscripten/emscripten.h>

// The page's side lives in glissade-page.js.
// clang-format off
EM_JS(void, glissade_copy_text, (const char* text), {
    glissadeCopyText(UTF8ToString(text));
});
// clang-format on

namespace engine {

// The browser answers later; the page falls back to a selection copy when it refuses.
bool BrowserClipboard::CopyText(const std::string& text) {
    glissade_copy_text(text.c_str());
    return true;
}

}  // namespace engine
