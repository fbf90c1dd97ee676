#pragma once

#include <memory>

#include "ads_haptics/test_ad_service.h"
#include "app/app_options.h"
#include "app/frame_pacer.h"
#include "card_service/local_card_service.h"
#include "platform/backends/gl/frame_fence.h"
#include "platform/backends/gl/frame_renderer.h"
#include "platform/backends/sdl/controller_haptics.h"
#include "platform/backends/sdl/sdl_clipboard.h"
#include "platform/backends/sdl/sdl_input_feeder.h"
#include "platform/backends/sdl/sdl_sound_player.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace glissade {

// One run of the game in a window: the log, the window, the renderer, the platform services,
// the preference store and the host with the game's scenes.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens everything and loads the first scene; false, with a log line, when it cannot.
    bool Start();
    // Runs frames until the window closes or the frame limit is reached; the exit status.
    // With a frame limit every frame is drawn at full speed; otherwise frames are paced to the
    // display and the game sleeps while nothing moves.
    int Run();
    // One frame: events, UI pointer, the host's frame (drawn), then the picture shown. False
    // once the game should stop.
    bool Frame();
    // Whether the last frame drew and showed a picture: always, unless frames are paced and
    // the picture would have been the same as the one on screen.
    bool drewLastFrame() const { return drewLastFrame_; }

    engine::Host& host() { return *host_; }
    GameWindow& window() { return *window_; }
    engine::FrameRenderer& renderer() { return *renderer_; }

private:
    bool OpenWindow();
    // The scene asked for, or the random user level playing the level given with --level.
    int StartScene();
    void FitWindowToScreen();
    void OpenServices();
    void RunPaced();
    void WaitForNextFrame(const FramePacer& pacer);
    void DrawHook();
    void Handle(const SDL_Event& event);
    float NextFrameDuration();
    bool WriteScreenshot();
    void Shutdown();

    AppOptions options_;
    std::vector<engine::Logger::SinkId> logSinks_;
    bool sdlStarted_ = false;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    // Only where presenting does not wait for the picture to be shown.
    std::unique_ptr<engine::FrameFence> frameFence_;
    std::unique_ptr<engine::SdlSoundPlayer> sound_;
    std::unique_ptr<engine::TestAdService> ads_;
    std::unique_ptr<engine::ControllerHaptics> haptics_;
    engine::SdlClipboard clipboard_;
    // Outlives the host, so the game's own transfers end before the service stops.
    std::unique_ptr<cards::LocalCardService> cardService_;
    std::unique_ptr<engine::Host> host_;
    engine::SdlInputFeeder feeder_;
    Uint64 lastCounter_ = 0;
    int framesRun_ = 0;
    bool quit_ = false;
    // Paced frames leave out pictures that would show nothing new.
    bool paced_ = false;
    // The window was shown, exposed or resized: its picture must be drawn again.
    bool mustDraw_ = true;
    bool drewLastFrame_ = false;
    // Frames in a row with no input and nothing new drawn.
    int quietFrames_ = 0;
};

}  // namespace glissade
