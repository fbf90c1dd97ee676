// The game's libraries started as the game starts them, with none of its content: the sound
// device, the preference store, the in-process card service with one answered request, and
// the font with one glyph drawn. What the game holds beyond this window is its own.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "card_service/local_card_service.h"
#include "platform/backends/gl/font_face.h"
#include "platform/backends/gl/ui_renderer.h"
#include "platform/backends/sdl/sdl_sound_player.h"
#include "platform/net/http_client.h"
#include "platform/prefs/open_preference_store.h"
#include "window_libraries.h"

namespace {

struct GameLibraries {
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "glissade-bench-window-libraries";
    engine::SdlSoundPlayer sound{{}};
    std::unique_ptr<engine::PreferenceStore> prefs =
        engine::OpenPreferenceStore(dataDir / "prefs.sqlite3");
    std::unique_ptr<glissade::cards::LocalCardService> cards =
        glissade::cards::LocalCardService::Start(dataDir);
    engine::FontFace font{engine::UiRenderer::kFontFile};

    GameLibraries() {
        prefs->SetString("Bench", "window");
        font.Render(U'G', 48);
        if (cards) AskCardService();
    }

    // One request answered, so the client and the service have both done their first work.
    void AskCardService() {
        engine::HttpClient client;
        bool answered = false;
        engine::HttpRequest request;
        request.url = cards->settings().endpoint + "/1/lists";
        const auto transfer =
            client.Send(request, [&answered](const engine::HttpReply&) { answered = true; });
        while (!answered) {
            client.Poll();
            SDL_Delay(1);
        }
    }
};

}  // namespace

std::shared_ptr<void> StartLibraries() {
    return std::make_shared<GameLibraries>();
}
