#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

// Lets every block on the board drop into place and holds the cube on its cell until they
// have landed. The hold is added to owner. In the editor the blocks stay where they are.
void DropBoardIn(engine::GameObject& owner);

// True while the blocks of a drop-in are still falling and the cube is held.
bool BoardDropping();

// Drops the board in when it starts: for scenes whose board is built from a stored level code
// as they start, so it must be created after the object that builds the board.
class BoardDropIn : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace glissade
