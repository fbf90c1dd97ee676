/*
 * Creates the renderer and clears the global service hooks at the end of a run. A renderer that
 * throws while being built becomes a null result.
 */
#include "app/platform_hookup.h"

#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/render/screen_capture.h"
#include "platform/services/ad_service.h"
#include "platform/services/clipboard.h"
#include "platform/services/haptics.h"
#include "platform/services/sound.h"

namespace glissade {

std::unique_ptr<engine::FrameRenderer> StartFrameRenderer() {
    std::unique_ptr<engine::FrameRenderer> renderer;
    try {
        renderer = std::make_unique<engine::FrameRenderer>();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("cannot draw: ") + failure.what());
        return nullptr;
    }
    // The capturer holds a bare pointer: it survives the move to the caller but not the renderer's
    // destruction, so ReleasePlatformServices has to run first.
    engine::SetScreenCapturer([drawn = renderer.get()] { return drawn->Capture(); });
    return renderer;
}

void ReleasePlatformServices() {
    engine::SetHaptics(nullptr);
    engine::SetClipboard(nullptr);
    engine::SetAdService(nullptr);
    engine::SetSoundPlayer(nullptr);
    engine::SetScreenCapturer(nullptr);
}

}  // namespace glissade
