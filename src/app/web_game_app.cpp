#include "app/web_game_app.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <optional>

#include "ads_haptics/test_ad_service.h"
#include "app/game_scenes.h"
#include "app/log_setting.h"
#include "app/platform_hookup.h"
#include "art/install_art.h"
#include "art/sound_effects.h"
#include "board/slot_callbacks.h"
#include "common/calendar_date.h"
#include "common/game_enums.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "common/share_link.h"
#include "menus/generated_level_play.h"
#include "platform/backends/web/browser_console_log.h"
#include "platform/backends/web/browser_preference_store.h"
#include "platform/core/game_object.h"
#include "platform/core/random_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/ad_service.h"
#include "platform/services/clipboard.h"
#include "platform/services/haptics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "play/player_movement.h"
#include "scenes/menu_notice_ui.h"
#include "shared_levels/card_service_reach.h"
#include "shared_levels/level_queue_object.h"

// The page's side lives in glissade-page.js.
// clang-format off
EM_JS(void, glissade_page_frame, (int scene, double frameMs, double workMs, int drawn), {
    glissade.frame(scene, frameMs, workMs, drawn !== 0);
});
EM_JS(char*, glissade_take_fragment, (), {
    const fragment = location.hash;
    if (!fragment) return 0;
    // Taken once: a reload later goes on from the saves, not from the link again.
    history.replaceState(null, "", location.pathname + location.search);
    const size = lengthBytesUTF8(fragment) + 1;
    const copy = _malloc(size);
    stringToUTF8(fragment, copy, size);
    return copy;
});
EM_JS(char*, glissade_page_address, (), {
    const address = location.origin + location.pathname + location.search;
    const size = lengthBytesUTF8(address) + 1;
    const copy = _malloc(size);
    stringToUTF8(address, copy, size);
    return copy;
});
// "log" of the address's query: glissade/?log=debug shows the debug lines in the console.
EM_JS(char*, glissade_log_setting, (), {
    const value = new URLSearchParams(location.search).get("log");
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});
EM_JS(void, glissade_shared_levels_on, (), {
    glissade.sharedLevels = true;
});
// clang-format on

namespace glissade {

namespace {

// A long stall (a hidden tab, a debugger) must not become one huge game step.
constexpr float kLongestFrame = 0.1f;
// As on the desktop: frames without input or a changed picture before the page rests, and
// how often a resting page runs a frame to see whether a timer or a reply changed anything.
constexpr int kQuietFramesBeforeRest = 10;
constexpr double kRestingCheckMs = 100.0;

void CheckFromTimer(void* app) {
    static_cast<WebGameApp*>(app)->RunAgain();
}

EM_BOOL WakeOnResize(int, const EmscriptenUiEvent*, void* app) {
    static_cast<WebGameApp*>(app)->Wake();
    return EM_FALSE;
}

// A hidden page may be discarded or reloaded without another word, so what the player has
// drawn in the editor is kept as it is (as a test play keeps it).
EM_BOOL KeepWorkWhenHidden(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && engine::Scenes().activeIndex() == kLevelEditorScene)
        SlotCallbacks::StoreSeed();
    return EM_FALSE;
}

// The keys two tabs may both change: counters add up and progress only goes forward, so a tab
// opened earlier never writes back an older wallet, level or best result.
engine::RecordMerge MergeFor(std::string_view key) {
    if (key == prefkeys::kCoinWallet || key == prefkeys::kGamesTotal ||
        key == prefkeys::kTimeTotal) {
        return engine::RecordMerge::sum;
    }
    if (key == prefkeys::kLevel || key.starts_with(prefkeys::kStarsPrefix) ||
        key == PrefKey(GameEnums::Prefs::HighestStreak) ||
        key.starts_with(prefkeys::kDailyStarsPrefix) || key == prefkeys::kEndlessBest) {
        return engine::RecordMerge::most;
    }
    if (key.starts_with(prefkeys::kDailySwipesPrefix)) return engine::RecordMerge::least;
    return engine::RecordMerge::latest;
}

}  // namespace

WebGameApp::WebGameApp() = default;

// The order matters. The feeder was built on the canvas and the host's input, so it goes before
// the host, and the host goes while the services are still hooked. The hooks are then cleared
// before the members they point to are destroyed. The log sinks go last, so messages logged during
// this shutdown still reach the console.
WebGameApp::~WebGameApp() {
    feeder_.reset();
    host_.reset();
    ReleasePlatformServices();
    for (engine::Logger::SinkId id : logSinks_)
        engine::Logger::Global().RemoveSink(id);
}

bool WebGameApp::StartStep(int step) {
    using Step = bool (WebGameApp::*)();
    static constexpr std::array<Step, kStartSteps> kSteps{
        &WebGameApp::OpenCanvas, &WebGameApp::StartRenderer, &WebGameApp::OpenServices,
        &WebGameApp::OpenScenes};
    return (this->*kSteps.at(static_cast<std::size_t>(step)))();
}

void WebGameApp::OpenConsole() {
    char* logValue = glissade_log_setting();
    const LogSetting console = ReadLogSetting(logValue ? logValue : "", "The address's \"log\"");
    std::free(logValue);
    logSinks_.push_back(engine::AddBrowserConsole(console.level));
    if (!console.problem.empty()) engine::LogWarning(console.problem);
}

bool WebGameApp::OpenCanvas() {
    OpenConsole();
    std::string error;
    canvas_ = engine::WebCanvas::Open("#game", error);
    if (!canvas_) engine::LogError(error);
    return canvas_ != nullptr;
}

bool WebGameApp::StartRenderer() {
    engine::SetScreenSize(canvas_->drawableSize());
    renderer_ = StartFrameRenderer();
    InstallArt();
    return renderer_ != nullptr;
}

bool WebGameApp::OpenScenes() {
    host_ = std::make_unique<engine::Host>(
        engine::HostOptions{.prefs = engine::OpenBrowserPreferenceStore(&MergeFor),
                            .randomSeed = engine::EntropySeed()});
    RegisterScenes(host_->scenes());
    feeder_ = std::make_unique<engine::WebInputFeeder>(*canvas_, host_->input());
    feeder_->OnAnyInput([this] { Wake(); });
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WakeOnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &KeepWorkWhenHidden);
    char* address = glissade_page_address();
    cards_ = std::make_unique<PageCardService>(address);
    cardServiceReachable = false;
    SetSharePageAddress(address);
    std::free(address);
    const int scene = StartScene();
    if (!host_->scenes().Load(scene)) return false;
    host_->LoadSceneNow(scene);
    host_->SetDrawHook([this] { DrawIfChanged(); });
    lastFrameMs_ = emscripten_get_now();
    return true;
}

bool WebGameApp::OpenServices() {
    sound_ = std::make_unique<engine::BrowserSoundPlayer>(SynthesiseEffects());
    engine::SetSoundPlayer(sound_.get());
    ads_ = std::make_unique<engine::TestAdService>();
    engine::SetAdService(ads_.get());
    haptics_ = std::make_unique<engine::BrowserHaptics>();
    engine::SetHaptics(haptics_.get());
    engine::SetClipboard(&clipboard_);
    return true;
}

// The main menu, or the level of a share link the page was opened with.
int WebGameApp::StartScene() {
    char* fragment = glissade_take_fragment();
    if (!fragment) return kMainMenuScene;
    const ShareLink link = ReadShareLink(fragment);
    std::free(fragment);
    return SceneOfLink(link).value_or(kMainMenuScene);
}

// A link opened in the running page (pasted into its address) opens its level too.
void WebGameApp::FollowShareLink() {
    char* fragment = glissade_take_fragment();
    if (!fragment) return;
    const ShareLink link = ReadShareLink(fragment);
    std::free(fragment);
    if (const std::optional<int> scene = SceneOfLink(link)) host_->scenes().Load(*scene);
}

// The scene a share link opens, with its level made ready: the day's level, a level code, or
// the main menu that says what is wrong with the link. None for a link that asks nothing.
std::optional<int> WebGameApp::SceneOfLink(const ShareLink& link) {
    if (!link.problem.empty()) {
        engine::LogWarning(link.problem);
        NoticeOnNextMenu(link.problem);
        return kMainMenuScene;
    }
    if (link.dailyDate) {
        const auto date = *ParseDate(*link.dailyDate);
        GeneratedLevelPlay::dailyChoice =
            DailyChoice{date, date == UtcDate(std::chrono::system_clock::now())};
        return kDailyLevel.index;
    }
    if (!link.levelCode) return std::nullopt;
    host_->prefs().SetString(prefkeys::kRandomSeed, *link.levelCode);
    return kRandomUserLevel.index;
}

// Shared levels are off until the card service answers; then the queue gets its client.
void WebGameApp::JoinCardService() {
    if (!cards_->Poll(emscripten_get_now() / 1000.0)) return;
    cardServiceReachable = true;
    ConnectLevelQueue();
    glissade_shared_levels_on();
}

// Seconds since the previous call, kept within 0 and kLongestFrame. A gap of 16 ms gives 0.016, a
// stall of 5 s gives 0.1, and a clock that stepped back gives 0. The time cut off is dropped, not
// caught up later.
float WebGameApp::NextFrameDuration() {
    const double now = emscripten_get_now();
    const float elapsed = static_cast<float>((now - lastFrameMs_) / 1000.0);
    lastFrameMs_ = now;
    return std::clamp(elapsed, 0.0f, kLongestFrame);
}

// A picture like the last one is not sent again: the page keeps showing the last one.
void WebGameApp::DrawIfChanged() {
    renderer_->Prepare(host_->particles(), host_->uiEvents().pressedButton());
    drewLastFrame_ = renderer_->pictureChanged();
    if (drewLastFrame_) renderer_->Submit();
}

void WebGameApp::Frame() {
    const double started = emscripten_get_now();
    canvas_->FollowPageSize();
    engine::SetScreenSize(canvas_->drawableSize());
    host_->input().SetPixelsPerPoint(canvas_->pixelsPerPoint().x);
    FollowShareLink();
    JoinCardService();
    feeder_->ApplyAxes();
    const float duration = NextFrameDuration();
    drewLastFrame_ = false;
    host_->RunFrame(duration);
    glissade_page_frame(host_->scenes().activeIndex(), static_cast<double>(duration) * 1000.0,
                        emscripten_get_now() - started, drewLastFrame_ ? 1 : 0);
    quietFrames_ = inputSinceFrame_ || drewLastFrame_ ? 0 : quietFrames_ + 1;
    inputSinceFrame_ = false;
    if (quietFrames_ >= kQuietFramesBeforeRest) Rest();
}

// Stops asking the browser for frames until input comes or the resting check is due.
void WebGameApp::Rest() {
    if (resting_) return;
    resting_ = true;
    emscripten_pause_main_loop();
    emscripten_set_timeout(&CheckFromTimer, kRestingCheckMs, this);
}

void WebGameApp::Wake() {
    inputSinceFrame_ = true;
    RunAgain();
}

void WebGameApp::RunAgain() {
    if (!resting_) return;
    resting_ = false;
    emscripten_resume_main_loop();
}

std::vector<float> WebGameApp::PageRectOf(const std::string& name) const {
    engine::GameObject* object = engine::FindObject(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    // Screen rectangles count y upwards in canvas pixels, the page counts downwards in its own.
    // With a ratio of 2 and a canvas height of 1600, a rectangle from (100, 200) to (300, 500)
    // becomes x 50, y (1600 - 500) / 2 = 550, width 100, height 150.
    const engine::ScreenRect screen = engine::ScreenRectOf(*rect);
    const glm::vec2 ratio = canvas_->pixelsPerPoint();
    const float height = static_cast<float>(canvas_->drawableSize().y);
    return {screen.min.x / ratio.x, (height - screen.max.y) / ratio.y,
            (screen.max.x - screen.min.x) / ratio.x, (screen.max.y - screen.min.y) / ratio.y};
}

std::vector<float> WebGameApp::BoardPageRect() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    glm::vec2 low(1e9f), high(-1e9f);
    for (float x : {-6.0f, 6.0f})
        for (float z : {-8.5f, 8.5f})
            for (float y : {0.0f, 1.0f}) {
                const glm::vec2 at = glm::vec2(camera->WorldToScreenPoint({x, y, z}));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
    const glm::vec2 ratio = canvas_->pixelsPerPoint();
    const float height = static_cast<float>(canvas_->drawableSize().y);
    return {low.x / ratio.x, (height - high.y) / ratio.y, (high.x - low.x) / ratio.x,
            (high.y - low.y) / ratio.y};
}

std::vector<float> WebGameApp::CameraPosition() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::vec3 position = camera->transform().position();
    return {position.x, position.y, position.z};
}

std::vector<float> WebGameApp::CubePosition() {
    const engine::GameObject* cube = engine::FindWithTag("Player");
    if (!cube) return {};
    const engine::vec3 position = cube->transform().position();
    return {position.x, position.y, position.z};
}

bool WebGameApp::CubeResting() {
    engine::GameObject* cube = engine::FindWithTag("Player");
    auto* movement = cube ? cube->GetComponent<PlayerMovement>() : nullptr;
    // The comparison with zero is exact, so even the slightest drift counts as moving. A missing
    // cube, a disabled movement component or an absent body also gives false.
    return movement && movement->isActiveAndEnabled() && movement->rb &&
           glm::length(movement->rb->velocity()) == 0.0f;
}

}  // namespace glissade
