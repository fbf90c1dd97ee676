#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

class WinBooking;

// The victory panel's coins: what this win paid into the wallet, written when the panel shows.
class CoinsWon : public engine::Behaviour {
public:
    const WinBooking* booking = nullptr;
    engine::Text* amount = nullptr;

    void OnEnable() override;
};

}  // namespace glissade
