#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace glissade {

class PlayerMovement;
class TrailPreview;

// A trail button: wears the trail once owned, offers it for sale otherwise.
class SelectTrail : public engine::Behaviour {
public:
    engine::Text* buttonLabel = nullptr;
    // Shown while this is the worn trail.
    engine::GameObject* inUseMark = nullptr;
    engine::GameObject* lockIcon = nullptr;
    // The menu's holder, previewing the worn trail.
    TrailPreview* trailHolder = nullptr;
    // A cube of the menu scene, if it has one; its own trails stop when a trail is chosen.
    PlayerMovement* player = nullptr;
    engine::GameObject* buyWindow = nullptr;
    int cost = 100;
    int index = 0;

    void Start() override;
    void Update() override;

    // The button's press handler.
    void Preview();

private:
    bool Owned() const;
};

}  // namespace glissade
