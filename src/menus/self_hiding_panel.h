#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// A message panel that hides itself a moment after it is shown. Showing it again while it is
// shown neither restarts nor extends the wait. It belongs to the screen it was shown on: when
// that screen is hidden (another takes its place) the message is gone, and does not come back
// with the screen.
class SelfHidingPanel : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit SelfHidingPanel(float shownFor) : shownFor_(shownFor) {}

private:
    engine::Task HideLater();

    float shownFor_;
};

}  // namespace glissade
