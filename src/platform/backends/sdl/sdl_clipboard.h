#pragma once

#include "platform/services/clipboard.h"

namespace engine {

// The desktop's clipboard through SDL; needs SDL's video started.
class SdlClipboard final : public Clipboard {
public:
    bool CopyText(const std::string& text) override;
    std::string PastedText() override;
};

}  // namespace engine
