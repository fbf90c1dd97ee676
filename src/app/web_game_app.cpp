#include "app/web_game_app.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "ads_haptics/test_ad_service.h"
#include "app/game_scenes.h"
#include "app/log_setting.h"
#include "app/platform_hookup.h"
#include "art/install_art.h"
#include "art/sound_effects.h"
#include "common/calendar_date.h"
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
#include "shared_levels/level_queue_object.h"

// The page's side lives in glissade-page.js.
// clang-format off
EM_JS(void, glissade_page_drawn, (int scene, double frameMs, double workMs), {
    glissade.drawn(scene, frameMs, workMs);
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

}  // namespace

WebGameApp::WebGameApp() = default;

WebGameApp::~WebGameApp() {
    feeder_.reset();
    host_.reset();
    ReleasePlatformServices();
    for (engine::Logger::SinkId id : logSinks_)
        engine::Logger::Global().RemoveSink(id);
}

bool WebGameApp::Start() {
    char* logValue = glissade_log_setting();
    const LogSetting console = ReadLogSetting(logValue ? logValue : "", "The address's \"log\"");
    std::free(logValue);
    logSinks_.push_back(engine::AddBrowserConsole(console.level));
    if (!console.problem.empty()) engine::LogWarning(console.problem);
    if (!OpenCanvas()) return false;
    InstallArt();
    OpenServices();
    host_ = std::make_unique<engine::Host>(engine::HostOptions{
        .prefs = engine::OpenBrowserPreferenceStore(), .randomSeed = engine::EntropySeed()});
    RegisterScenes(host_->scenes());
    feeder_ = std::make_unique<engine::WebInputFeeder>(*canvas_, host_->input());
    char* address = glissade_page_address();
    cards_ = std::make_unique<PageCardService>(address);
    SetSharePageAddress(address);
    std::free(address);
    const int scene = StartScene();
    if (!host_->scenes().Load(scene)) return false;
    host_->LoadSceneNow(scene);
    host_->SetDrawHook(
        [this] { renderer_->Draw(host_->particles(), host_->uiEvents().pressedButton()); });
    lastFrameMs_ = emscripten_get_now();
    return true;
}

bool WebGameApp::OpenCanvas() {
    std::string error;
    canvas_ = engine::WebCanvas::Open("#game", error);
    if (!canvas_) {
        engine::LogError(error);
        return false;
    }
    engine::SetScreenSize(canvas_->drawableSize());
    renderer_ = StartFrameRenderer();
    if (!renderer_) return false;
    return true;
}

void WebGameApp::OpenServices() {
    sound_ = std::make_unique<engine::BrowserSoundPlayer>(SynthesiseEffects());
    engine::SetSoundPlayer(sound_.get());
    ads_ = std::make_unique<engine::TestAdService>();
    engine::SetAdService(ads_.get());
    haptics_ = std::make_unique<engine::BrowserHaptics>();
    engine::SetHaptics(haptics_.get());
    engine::SetClipboard(&clipboard_);
}

// The main menu, or the level of a share link the page was opened with.
int WebGameApp::StartScene() {
    char* fragment = glissade_take_fragment();
    if (!fragment) return kMainMenuScene;
    const ShareLink link = ReadShareLink(fragment);
    std::free(fragment);
    if (!link.problem.empty()) {
        engine::LogWarning(link.problem);
        NoticeOnNextMenu(link.problem);
    }
    if (!link.levelCode) return kMainMenuScene;
    host_->prefs().SetString(prefkeys::kRandomSeed, *link.levelCode);
    return kRandomUserLevel.index;
}

// A link opened in the running page (pasted into its address) opens its level too.
void WebGameApp::FollowShareLink() {
    char* fragment = glissade_take_fragment();
    if (!fragment) return;
    const ShareLink link = ReadShareLink(fragment);
    std::free(fragment);
    if (!link.problem.empty()) {
        engine::LogWarning(link.problem);
        NoticeOnNextMenu(link.problem);
        host_->scenes().Load(kMainMenuScene);
    }
    if (link.dailyDate) {
        const auto date = *ParseDate(*link.dailyDate);
        GeneratedLevelPlay::dailyChoice =
            DailyChoice{date, date == UtcDate(std::chrono::system_clock::now())};
        host_->scenes().Load(kDailyLevel.index);
    }
    if (!link.levelCode) return;
    host_->prefs().SetString(prefkeys::kRandomSeed, *link.levelCode);
    host_->scenes().Load(kRandomUserLevel.index);
}

// Shared levels are off until the card service answers; then the queue gets its client.
void WebGameApp::JoinCardService() {
    if (!cards_->Poll(emscripten_get_now() / 1000.0)) return;
    ConnectLevelQueue();
    glissade_shared_levels_on();
}

float WebGameApp::NextFrameDuration() {
    const double now = emscripten_get_now();
    const float elapsed = static_cast<float>((now - lastFrameMs_) / 1000.0);
    lastFrameMs_ = now;
    return std::clamp(elapsed, 0.0f, kLongestFrame);
}

void WebGameApp::Frame() {
    const double started = emscripten_get_now();
    canvas_->FollowPageSize();
    engine::SetScreenSize(canvas_->drawableSize());
    FollowShareLink();
    JoinCardService();
    feeder_->ApplyAxes();
    const float duration = NextFrameDuration();
    host_->RunFrame(duration);
    glissade_page_drawn(host_->scenes().activeIndex(), static_cast<double>(duration) * 1000.0,
                        emscripten_get_now() - started);
}

std::vector<float> WebGameApp::PageRectOf(const std::string& name) const {
    engine::GameObject* object = engine::FindObject(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    const engine::ScreenRect screen = engine::ScreenRectOf(*rect);
    const glm::vec2 ratio = canvas_->pixelsPerPoint();
    const float height = static_cast<float>(canvas_->drawableSize().y);
    return {screen.min.x / ratio.x, (height - screen.max.y) / ratio.y,
            (screen.max.x - screen.min.x) / ratio.x, (screen.max.y - screen.min.y) / ratio.y};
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
    return movement && movement->isActiveAndEnabled() && movement->rb &&
           glm::length(movement->rb->velocity()) == 0.0f;
}

}  // namespace glissade
