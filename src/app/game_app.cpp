#include "app/game_app.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "app/game_scenes.h"
#include "app/log_setting.h"
#include "app/page_address_setting.h"
#include "app/platform_hookup.h"
#include "app/window_fit.h"
#include "art/install_art.h"
#include "art/sound_effects.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "common/share_link.h"
#include "cosmetics/area_handler.h"
#include "platform/core/quit_request.h"
#include "platform/prefs/open_preference_store.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/services/ad_service.h"
#include "platform/services/clipboard.h"
#include "platform/services/haptics.h"
#include "scenes/shared_store_notice_ui.h"

namespace glissade {

namespace {

// A long stall (a dragged window, a debugger) must not become one huge game step.
constexpr float kLongestFrame = 0.1f;
// While nothing moves the game still runs a frame this often (in milliseconds), so that what
// time alone starts (a timer, a delayed animation) starts no later than that.
constexpr int kRestingCheck = 100;
// Frames without input or anything new before the game rests: what an input starts often
// shows a frame or two later (a fade, a task), and must not wait for a resting check.
constexpr int kQuietFramesBeforeRest = 10;

// Video drivers without a display have no way to wait for an event, and SDL would look for one
// every millisecond; the game looks this often (in milliseconds) instead.
constexpr int kDisplaylessEventCheck = 10;

bool CanWaitForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

// Waits up to the timeout (milliseconds) for an event, leaving it in the queue.
void WaitForEvent(int timeout) {
    if (CanWaitForEvents()) {
        SDL_WaitEventTimeout(nullptr, timeout);
        return;
    }
    for (int waited = 0; waited < timeout; waited += kDisplaylessEventCheck) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        SDL_Delay(kDisplaylessEventCheck);
    }
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool AdsOffline() {
    const char* value = std::getenv("GLISSADE_ADS_OFFLINE");
    return value && std::string(value) == "1";
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    Shutdown();
}

bool GameApp::Start() {
    engine::Logger& log = engine::Logger::Global();
    const LogSetting terminal = ReadLogSetting(ProcessEnvironment("GLISSADE_LOG"), "GLISSADE_LOG");
    logSinks_.push_back(log.AddStandardError(terminal.level));
    std::error_code ignored;
    std::filesystem::create_directories(options_.dataDir, ignored);
    logSinks_.push_back(log.AddFile(options_.dataDir / "glissade.log"));
    if (!terminal.problem.empty()) engine::LogWarning(terminal.problem);
    if (!OpenWindow()) return false;
    InstallArt();
    OpenServices();

    cardService_ = cards::SetUpSharedLevels(options_.dataDir, ProcessEnvironment);
    SetSharePageAddress(
        ReadPageAddressSetting(ProcessEnvironment, DefaultSettingsFile(ProcessEnvironment)));
    auto prefs = engine::OpenSharedPreferenceStore(options_.dataDir / "prefs.sqlite3");
    host_ = std::make_unique<engine::Host>(
        engine::HostOptions{.prefs = std::move(prefs.store), .randomSeed = engine::EntropySeed()});
    AreaHandler::developerShortcuts = options_.developer;
    RegisterScenes(host_->scenes());
    const int scene = StartScene();
    if (!host_->scenes().Load(scene)) return false;
    host_->LoadSceneNow(scene);
    if (prefs.heldByAnotherCopy) ShowSharedStoreNotice();
    AddSavingNotice();
    host_->SetDrawHook([this] { DrawHook(); });
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// A level given on the command line is played as a shared level is.
int GameApp::StartScene() {
    if (!options_.levelCode) return options_.scene;
    host_->prefs().SetString(prefkeys::kRandomSeed, *options_.levelCode);
    return kRandomUserLevelScene;
}

bool GameApp::OpenWindow() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        engine::LogError(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    std::string error;
    window_ = GameWindow::Open(options_.size, error);
    if (!window_) {
        engine::LogError(error);
        return false;
    }
    FitWindowToScreen();
    engine::SetScreenSize(window_->drawableSize());
    renderer_ = StartFrameRenderer();
    if (!renderer_) return false;
    // The offscreen display presents without waiting, and its software renderer would queue
    // frames (and their memory) without end.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        frameFence_ = std::make_unique<engine::FrameFence>();
    return true;
}

// A small screen (1366x768, say) would leave the default window partly off it.
void GameApp::FitWindowToScreen() {
    if (options_.sizeGiven) return;
    const glm::ivec2 fitted =
        FitWindowSize(options_.size, window_->usableArea(), window_->frameSize());
    if (fitted != options_.size) window_->Resize(fitted);
}

void GameApp::OpenServices() {
    sound_ = std::make_unique<engine::SdlSoundPlayer>(SynthesiseEffects());
    engine::SetSoundPlayer(sound_.get());
    ads_ = std::make_unique<engine::TestAdService>(AdsOffline());
    engine::SetAdService(ads_.get());
    haptics_ = std::make_unique<engine::ControllerHaptics>([this] { return feeder_.controller(); });
    engine::SetHaptics(haptics_.get());
    engine::SetClipboard(&clipboard_);
}

int GameApp::Run() {
    if (options_.frames) {
        while (Frame()) {
        }
    } else {
        RunPaced();
    }
    return options_.screenshot && !WriteScreenshot() ? 1 : 0;
}

void GameApp::RunPaced() {
    paced_ = true;
    FramePacer pacer(window_->RefreshPeriod(), window_->swapWaits());
    for (;;) {
        WaitForNextFrame(pacer);
        const double start = Seconds();
        if (!Frame()) break;
        if (drewLastFrame_) {
            pacer.Drew(start);
        } else {
            pacer.Skipped();
        }
    }
    paced_ = false;
}

// Once nothing has moved for a while, sleeps until an event comes or the next resting check is
// due; an input is then drawn at once, unless the last picture was drawn less than a refresh
// ago.
void GameApp::WaitForNextFrame(const FramePacer& pacer) {
    if (quietFrames_ >= kQuietFramesBeforeRest) WaitForEvent(kRestingCheck);
    const double wait = pacer.EarliestDraw() - Seconds();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void GameApp::DrawHook() {
    renderer_->Prepare(host_->particles(), host_->uiEvents().pressedButton());
    drewLastFrame_ = !paced_ || mustDraw_ || renderer_->pictureChanged();
    if (!drewLastFrame_) return;
    renderer_->Submit();
    mustDraw_ = false;
}

void GameApp::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT) mustDraw_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN &&
        (event.key.keysym.mod & KMOD_ALT) && !event.key.repeat) {
        window_->ToggleFullscreen();
    }
    feeder_.Handle(event, host_->input());
}

float GameApp::NextFrameDuration() {
    if (options_.frameStep) return *options_.frameStep;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float elapsed =
        static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return std::clamp(elapsed, 0.0f, kLongestFrame);
}

bool GameApp::Frame() {
    engine::SetScreenSize(window_->drawableSize());
    feeder_.SetSurface(window_->drawableSize(), window_->pixelsPerPoint());
    SDL_Event event;
    bool handled = false;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        handled = true;
    }
    if (quit_) return false;
    engine::InputState& input = host_->input();
    feeder_.ApplyAxes(input);
    haptics_->Update(static_cast<std::int64_t>(SDL_GetTicks64()));
    drewLastFrame_ = !paced_;
    host_->RunFrame(NextFrameDuration());
    if (engine::QuitRequested()) return false;
    ++framesRun_;
    const bool last = options_.frames && framesRun_ >= *options_.frames;
    // The last frame stays in the back buffer for the screenshot.
    if (last && options_.screenshot) return false;
    quietFrames_ = handled || drewLastFrame_ ? 0 : quietFrames_ + 1;
    if (drewLastFrame_) {
        if (frameFence_) frameFence_->Place();
        window_->Present();
    }
    return !last;
}

bool GameApp::WriteScreenshot() {
    return engine::WritePng(renderer_->Capture(), *options_.screenshot);
}

void GameApp::Shutdown() {
    host_.reset();
    cardService_.reset();
    ReleasePlatformServices();
    haptics_.reset();
    ads_.reset();
    sound_.reset();
    feeder_.CloseController();
    frameFence_.reset();
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
    for (engine::Logger::SinkId id : logSinks_)
        engine::Logger::Global().RemoveSink(id);
    logSinks_.clear();
}

}  // namespace glissade
