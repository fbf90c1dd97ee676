#pragma once

#include "platform/services/clipboard.h"

namespace engine {

// The browser's clipboard. Browsers take text only in answer to the player's tap or click, as
// "Copy link" is, and give it only to a paste of the page's own; a link opens a level there.
class BrowserClipboard final : public Clipboard {
public:
    bool CopyText(const std::string& text) override;
    std::string PastedText() override { return ""; }
};

}  // namespace engine
