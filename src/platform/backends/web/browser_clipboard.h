#pragma once

#include "platform/services/clipboard.h"

namespace engine {

// The browser's clipboard. Browsers take text only in answer to the player's tap or click, as
// "Copy link" is.
class BrowserClipboard final : public Clipboard {
public:
    bool CopyText(const std::string& text) override;
};

}  // namespace engine
