#include <algorithm>
#include <cstdint>

#include "platform/render/screen_capture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "window_fixture.h"

namespace {

// A scene number the game's own table leaves free.
constexpr int kTextScene = 91;
constexpr const char* kLetters = "ABCDEFG HIJKLMN OPQRSTU VWXYZ abcdefg hijklmn opqrstu vwxyz";

// Two labels on an empty screen: a title that stays as it is in the top third, and lines of
// every letter in the bottom half that is shown at a new size each frame, so that the glyphs
// outgrow the texture they are kept in, several times over.
void BuildTextScene() {
    engine::GameObject& canvas = engine::CreateCanvas("Canvas");
    auto& title =
        engine::CreateUiElement(
            "Title", canvas,
            {.anchorMin = {0.0f, 0.75f}, .anchorMax = {1.0f, 0.75f}, .sizeDelta = {0.0f, 200.0f}})
            .AddComponent<engine::Text>("Glissade");
    title.color = {1.0f, 1.0f, 1.0f, 1.0f};
    title.fontSize = 90.0f;
    auto& letters =
        engine::CreateUiElement(
            "Letters", canvas,
            {.anchorMin = {0.0f, 0.25f}, .anchorMax = {1.0f, 0.25f}, .sizeDelta = {0.0f, 900.0f}})
            .AddComponent<engine::Text>(kLetters);
    letters.color = {1.0f, 1.0f, 1.0f, 1.0f};
}

class TextAtlasWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.host().scenes().Register(kTextScene, "TextAtlas", BuildTextScene);
        app.host().scenes().Load(kTextScene);
        Frames(2);
    }

    // The top third of the screen as last drawn, where the title is.
    static std::vector<std::uint8_t> TopThird() {
        const engine::CapturedImage image = engine::CaptureScreen();
        const auto third = image.rgba.size() / 3;
        return {image.rgba.begin(), image.rgba.begin() + static_cast<std::ptrdiff_t>(third)};
    }

    // The share of the bottom half's pixels that are light: the drawn letters.
    static double LightShareOfBottomHalf() {
        const engine::CapturedImage image = engine::CaptureScreen();
        std::size_t light = 0;
        const std::size_t first = image.rgba.size() / 2;
        for (std::size_t i = first; i + 3 < image.rgba.size(); i += 4)
            light += std::min({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]}) > 200;
        return static_cast<double>(light) / static_cast<double>((image.rgba.size() - first) / 4);
    }
};

// Text laid out before its glyphs moved in a grown texture must not show for a frame with
// the old places, and glyphs that came after must still be drawn.
TEST_F(TextAtlasWindowTest, TextStaysTheSameWhileNewGlyphsOutgrowTheAtlas) {
    const std::vector<std::uint8_t> title = TopThird();
    ASSERT_FALSE(title.empty());
    auto* letters = engine::FindObject("Letters")->GetComponent<engine::Text>();
    for (int size = 20; size <= 56; ++size) {
        letters->fontSize = static_cast<float>(size);
        Frames(1);
        ASSERT_TRUE(TopThird() == title) << "the title changed when the letters were " << size;
        ASSERT_GT(LightShareOfBottomHalf(), 0.002) << "no letters drawn at " << size;
    }
}

}  // namespace
