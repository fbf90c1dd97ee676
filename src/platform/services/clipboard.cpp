/*
 * Keeps the current clipboard behind a pointer that is never null, because SetClipboard swaps null
 * for the default whose copies always fail.
 */
#include "platform/services/clipboard.h"

namespace engine {

namespace {

class NoClipboard : public Clipboard {
public:
    bool CopyText(const std::string&) override { return false; }
    std::string PastedText() override { return ""; }
};

NoClipboard none;
Clipboard* installed = &none;

}  // namespace

Clipboard& DeviceClipboard() {
    return *installed;
}

void SetClipboard(Clipboard* clipboard) {
    installed = clipboard ? clipboard : &none;
}

}  // namespace engine
