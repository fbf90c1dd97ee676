#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

// Keeps a world object behind the centre of a UI element, at a fixed distance from the main
// camera, so a 3D preview slides in and out with its panel.
class FollowPanel : public engine::Behaviour {
public:
    engine::RectTransform* panel = nullptr;
    float distance = 10.0f;
    // A child shown only while shownWith (the panel when not set) is shown and hiddenWith is
    // not, so two previews can take turns in one place.
    engine::GameObject* content = nullptr;
    engine::GameObject* shownWith = nullptr;
    engine::GameObject* hiddenWith = nullptr;

    void LateUpdate() override;

private:
    bool ContentShown() const;
};

}  // namespace glissade
