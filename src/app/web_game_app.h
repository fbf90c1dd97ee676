#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/share_link.h"
#include "platform/backends/gl/frame_renderer.h"
#include "platform/backends/web/browser_clipboard.h"
#include "platform/backends/web/browser_haptics.h"
#include "platform/backends/web/browser_sound_player.h"
#include "platform/backends/web/web_canvas.h"
#include "platform/backends/web/web_input_feeder.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "shared_levels/page_card_service.h"

namespace engine {
class TestAdService;
}  // namespace engine
namespace glissade {

// One run of the game in the page: the same scenes, preference keys and services as the
// desktop game, on the browser's backend (canvas, WebGL 2, page events, Web Audio, vibration,
// IndexedDB). The browser calls Frame once per displayed frame.
class WebGameApp {
public:
    WebGameApp();
    ~WebGameApp();
    WebGameApp(const WebGameApp&) = delete;
    WebGameApp& operator=(const WebGameApp&) = delete;

    // The start, in steps the page runs one per browser task so that no single task holds the
    // page long: the canvas, the renderer, the sounds and services, then the scenes with the
    // first one (or the level of a share link) loaded. False, with a log line, when a step
    // cannot be done.
    static constexpr int kStartSteps = 4;
    bool StartStep(int step);
    void Frame();
    // Input or a resize: frames are run again until the page is quiet for a while.
    void Wake();
    // The resting check: one frame is run, and the page rests again unless it changed.
    void RunAgain();

    // The named UI object's rectangle in page pixels (y down): x, y, width, height; empty
    // when there is no such object on screen.
    std::vector<float> PageRectOf(const std::string& name) const;
    // Where the board's outer cells are drawn, in page pixels like PageRectOf; empty when no
    // camera shows the scene.
    std::vector<float> BoardPageRect() const;
    // The position of the camera the scene is seen through; empty when there is none.
    static std::vector<float> CameraPosition();
    // The position of the scene's cube; empty when there is none.
    static std::vector<float> CubePosition();
    // True while the cube of the scene waits for a swipe.
    static bool CubeResting();

private:
    void OpenConsole();
    bool OpenCanvas();
    bool StartRenderer();
    bool OpenServices();
    bool OpenScenes();
    int StartScene();
    void FollowShareLink();
    std::optional<int> SceneOfLink(const ShareLink& link);
    void JoinCardService();
    float NextFrameDuration();
    void DrawIfChanged();
    void Rest();

    std::vector<engine::Logger::SinkId> logSinks_;
    std::unique_ptr<engine::WebCanvas> canvas_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    std::unique_ptr<engine::BrowserSoundPlayer> sound_;
    std::unique_ptr<engine::TestAdService> ads_;
    std::unique_ptr<engine::BrowserHaptics> haptics_;
    engine::BrowserClipboard clipboard_;
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<engine::WebInputFeeder> feeder_;
    std::unique_ptr<PageCardService> cards_;
    double lastFrameMs_ = 0.0;
    bool drewLastFrame_ = false;
    bool inputSinceFrame_ = false;
    bool resting_ = false;
    int quietFrames_ = 0;
};

}  // namespace glissade
