#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace glissade {

class GameManager;

// While the cube rests on the goal that its coins have not opened yet, says how many coins
// it still needs; a player would otherwise see a cube standing on the goal and no win.
class LockedGoalNotice : public engine::Behaviour {
public:
    GameManager* gm = nullptr;
    engine::GameObject* notice = nullptr;
    engine::Text* text = nullptr;
    // How far from the screen's bottom or top edge the notice stands.
    float clearOfBottom = 150.0f;
    float clearOfTop = 150.0f;

    void Update() override;

private:
    bool CubeRestsOnLockedGoal() const;
    void PlaceAwayFromGoal();
};

}  // namespace glissade
