#include <SDL.h>

#include "art/mesh_names.h"
#include "common/scene_ids.h"
#include "platform/render/mesh_renderer.h"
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

}  // namespace
