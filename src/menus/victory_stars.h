#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

class WinBooking;

// The victory panel's rating: the stars of this win and its swipes against the par, written
// when the panel shows.
class VictoryStars : public engine::Behaviour {
public:
    const WinBooking* booking = nullptr;
    engine::Text* stars = nullptr;
    engine::Text* swipes = nullptr;

    void OnEnable() override;
};

}  // namespace glissade
