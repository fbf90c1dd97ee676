#pragma once

namespace glissade {

// Gives the platform the game's content that it draws by name: the block meshes and their
// shadows, the trail styles and the UI sprites. Call once before the first frame.
void InstallArt();

}  // namespace glissade
