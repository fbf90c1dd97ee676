#pragma once

namespace glissade {

// The test play of the edited level: the played board built from "Seed", with its coin row,
// pause menu (which leads back to the editor) and falling-off restart; the recorder of the
// swipes and the screenshot; and a victory panel that leads back to the editor.
void BuildTestPlayScene();

}  // namespace glissade
