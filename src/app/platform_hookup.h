#pragma once

#include <memory>

#include "platform/backends/gl/frame_renderer.h"

namespace glissade {

// The renderer for the window or canvas just opened, set as the screen capturer; none, with a
// log line, when the context cannot draw.
std::unique_ptr<engine::FrameRenderer> StartFrameRenderer();

// Unhooks the platform services a game app set, before the objects behind them go.
void ReleasePlatformServices();

}  // namespace glissade
