#pragma once

#include <string>

namespace engine {

// The system's clipboard: the desktop's, or the browser's.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the text could not be put there.
    virtual bool CopyText(const std::string& text) = 0;
    // The text on the clipboard; empty when there is none or it cannot be read.
    virtual std::string PastedText() = 0;
};

// The running game's clipboard; one that copies nothing until the platform installs its own.
Clipboard& DeviceClipboard();
// Installs a clipboard (null restores the one that copies nothing). The caller keeps it alive.
void SetClipboard(Clipboard* clipboard);

}  // namespace engine
