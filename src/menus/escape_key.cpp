/*
 * Runs the callback, if one is set, when Escape goes down.
 */
#include "menus/escape_key.h"

#include "platform/host/host.h"

namespace glissade {

void EscapeKey::Update() {
    if (onEscape && engine::Input().GetKeyDown(engine::Key::escape)) onEscape();
}

}  // namespace glissade
