/*
 * Paints the camera's background once at start; later changes to the record have no effect.
 */
#include "cosmetics/set_global_camera_color.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace glissade {

void SetGlobalCameraColor::Start() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->backgroundColor = customColor.color;
}

}  // namespace glissade
