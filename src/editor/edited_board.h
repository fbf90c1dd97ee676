#pragma once

#include <string>
#include <vector>

namespace glissade {

class GroundSlot;

// The slots of the board being edited, in the order the scene made them.
std::vector<GroundSlot*> EditedBoardSlots();

// The board as a level code, as the encoder would write it.
std::string EditedBoardCode(const std::vector<GroundSlot*>& slots);

}  // namespace glissade
