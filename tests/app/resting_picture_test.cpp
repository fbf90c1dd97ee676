#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "art/mesh_names.h"
#include "common/scene_ids.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "play/player_movement.h"
#include "window_fixture.h"

namespace {

// Whether a frame's picture differs from the one before decides whether a paced game draws it
// or sleeps; a picture wrongly taken as unchanged would freeze the screen.
class RestingPictureTest : public GameWindowTest {
protected:
    RestingPictureTest()
        : GameWindowTest([](glissade::AppOptions& options) {
              options.scene = glissade::kFirstBuiltInLevel;
          }) {}

    void SetUp() override { ASSERT_TRUE(app.Start()); }

    // Frames until a second's worth in a row show nothing new; false when that never comes.
    bool Settle() {
        int unchanged = 0;
        for (int i = 0; i < 900 && unchanged < 60; ++i) {
            if (!app.Frame()) return false;
            unchanged = Changed() ? 0 : unchanged + 1;
        }
        return unchanged == 60;
    }

    bool Changed() { return app.renderer().pictureChanged(); }
};

// The colour drawn at a screen position (pixels, y up).
engine::Color PixelAt(engine::vec2 pixel) {
    const engine::CapturedImage image = engine::CaptureScreen();
    const int x = static_cast<int>(pixel.x);
    const int y = image.height - 1 - static_cast<int>(pixel.y);
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
            1.0f};
}

float Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

engine::GameObject* FirstWall() {
    for (engine::MeshRenderer* renderer : engine::MeshRenderer::existing()) {
        if (renderer->mesh() == glissade::meshes::kWall) return &renderer->gameObject();
    }
    return nullptr;
}

// What stands still is drawn from a picture kept between frames; a wall that goes and comes back
// on a board at rest must go and come back on the screen, at once and in the frames after.
TEST_F(RestingPictureTest, AWallThatGoesAndComesBackOnAStillBoardIsDrawnAsItIs) {
    ASSERT_TRUE(Settle());
    engine::GameObject* wall = FirstWall();
    ASSERT_NE(wall, nullptr);
    const engine::vec3 onScreen =
        engine::Camera::main()->WorldToScreenPoint(wall->transform().position());
    const engine::vec2 pixel{onScreen.x, onScreen.y};
    const engine::Color shown = PixelAt(pixel);
    constexpr float kRounding = 2.0f / 255.0f;

    wall->SetActive(false);
    Frames(1);
    const engine::Color gone = PixelAt(pixel);
    EXPECT_GT(Distance(gone, shown), 0.1f) << "the frame the wall went";
    Frames(3);
    EXPECT_LE(Distance(PixelAt(pixel), gone), kRounding) << "the frames after";

    wall->SetActive(true);
    Frames(1);
    EXPECT_LE(Distance(PixelAt(pixel), shown), kRounding) << "the frame it came back";
    Frames(3);
    EXPECT_LE(Distance(PixelAt(pixel), shown), kRounding) << "the frames after";
}

TEST_F(RestingPictureTest, ALevelAtRestStaysUnchangedUntilASwipeMovesTheCube) {
    engine::GameObject* cube = engine::FindWithTag("Player");
    ASSERT_NE(cube, nullptr);
    auto* movement = cube->GetComponent<glissade::PlayerMovement>();
    for (int i = 0; i < 600 && !movement->isActiveAndEnabled(); ++i)
        Frames(1);
    ASSERT_TRUE(Settle());
    Mouse(SDL_MOUSEBUTTONDOWN, {270.0f, 480.0f});
    Mouse(SDL_MOUSEMOTION, {420.0f, 480.0f});
    Mouse(SDL_MOUSEBUTTONUP, {420.0f, 480.0f});
    const engine::vec3 start = cube->transform().position();
    for (int i = 0; i < 200 && cube->transform().position() == start; ++i)
        Frames(1);
    ASSERT_NE(cube->transform().position(), start);
    EXPECT_TRUE(Changed()) << "the sliding cube";
}

TEST_F(RestingPictureTest, APaletteChangeOnAStillBoardIsANewPicture) {
    ASSERT_TRUE(Settle());
    engine::GameObject* cube = engine::FindWithTag("Player");
    ASSERT_NE(cube, nullptr);
    // The cube's body colour, as the palette sets it.
    for (engine::MeshRenderer* renderer : cube->GetComponents<engine::MeshRenderer>()) {
        if (renderer->mesh() == glissade::meshes::kCube)
            renderer->material().SetColor("_Color2", {0.1f, 0.9f, 0.2f, 1.0f});
    }
    Frames(1);
    EXPECT_TRUE(Changed());
    Frames(1);
    EXPECT_FALSE(Changed());
}

// The shop's preview cube and the menu's cube are two objects with one material and one mesh;
// each must be drawn where it stands.
TEST_F(RestingPictureTest, TwoObjectsWithOneMaterialAndMeshAreBothDrawn) {
    ASSERT_TRUE(Settle());
    engine::GameObject* cube = engine::FindWithTag("Player");
    ASSERT_NE(cube, nullptr);
    const engine::vec3 cubeCentre = cube->transform().position();
    const engine::vec3 copyCentre = cubeCentre + engine::vec3(0.0f, 0.0f, 2.0f);
    const auto pixelOf = [](engine::vec3 world) {
        const engine::vec3 onScreen = engine::Camera::main()->WorldToScreenPoint(world);
        return engine::vec2{onScreen.x, onScreen.y};
    };
    const engine::Color cubeShown = PixelAt(pixelOf(cubeCentre));
    const engine::Color emptyShown = PixelAt(pixelOf(copyCentre));
    ASSERT_GT(Distance(cubeShown, emptyShown), 0.1f) << "the copy's place shows something else";

    engine::GameObject& copy = engine::CreateObject("CubeCopy");
    copy.transform().setPosition(copyCentre);
    for (engine::MeshRenderer* renderer : cube->GetComponentsInChildren<engine::MeshRenderer>())
        copy.AddComponent<engine::MeshRenderer>(renderer->mesh(), renderer->sharedMaterial());
    Frames(2);
    Screenshot("two_cubes_one_material.png");
    constexpr float kShading = 0.1f;
    EXPECT_LE(Distance(PixelAt(pixelOf(cubeCentre)), cubeShown), kShading) << "the first cube";
    EXPECT_LE(Distance(PixelAt(pixelOf(copyCentre)), cubeShown), kShading) << "the copy";
}

}  // namespace
