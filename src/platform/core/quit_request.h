#pragma once

namespace engine {

// The game asks to close; the program's frame loop ends after the frame that asked.
void RequestQuit();
bool QuitRequested();

}  // namespace engine
