#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

// The label that shows the coins in the wallet, read again on every frame.
class UICoinWalletDisplay : public engine::Behaviour {
public:
    engine::Text* coinWalletText = nullptr;

    void Update() override;
};

}  // namespace glissade
