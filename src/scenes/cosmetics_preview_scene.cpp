/*
 * Builds a small self-contained scene for trying the shop: a tilted camera, a game manager, and
 * one canvas holding a title panel and the cosmetics screen. Pressing Shop asks the screen
 * switcher to swap the title panel for the shop. The build order matters, because the screen needs
 * the panel and the manager, and the Shop button needs the switcher that the screen returns.
 */
#include "scenes/cosmetics_preview_scene.h"

#include "art/sprite_names.h"
#include "common/pref_keys.h"
#include "cosmetics/set_global_camera_color.h"
#include "menus/menu_transitions.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "scenes/cosmetics_screen.h"
#include "scenes/game_manager_object.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kBackground{0.33f, 0.42f, 0.55f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kButtonColor{0.98f, 0.6f, 0.2f, 1.0f};
// Looking a little down, so the preview cubes circle in view rather than edge on.
constexpr float kCameraTilt = 25.0f;

void BuildCamera() {
    engine::GameObject& object = engine::CreateObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setRotation(
        glm::angleAxis(glm::radians(kCameraTilt), engine::vec3(1, 0, 0)));
    object.AddComponent<engine::Camera>();
    object.AddComponent<SetGlobalCameraColor>().customColor = {"MenuBackground", kBackground, 0};
}

engine::GameObject& BuildMainButtons(engine::GameObject& canvas) {
    engine::GameObject& panel = engine::CreateUiElement(
        "MainButtons", canvas, Anchored({0.5f, 1.0f}, {0.0f, -33.0f}, {420.0f, 600.0f}));
    AddLabel(panel, "Title", Anchored({0.5f, 1.0f}, {0.0f, -120.0f}, {420.0f, 90.0f}), "Glissade",
             72.0f, kWhite);
    return panel;
}

// The press handler keeps a reference to the switcher, so the switcher must live as long as this
// button; both sit under the same canvas.
void AddCosmeticsButton(engine::GameObject& mainButtons, MenuTransitions& transitions) {
    engine::GameObject& button = AddButton(
        mainButtons, "CosmeticsButton", Anchored({0.5f, 0.5f}, {0.0f, -40.0f}, {280.0f, 96.0f}),
        sprites::kPill, kButtonColor, [&transitions] { transitions.TransitionSkins(); });
    AddLabel(button, "Label", engine::FillParent(), "Shop", 40.0f, kWhite);
}

}  // namespace

void BuildCosmeticsPreviewScene() {
    BuildCamera();
    GameManager& manager = BuildGameManager();
    engine::GameObject& canvas = engine::CreateCanvas("MenuCanvas");
    engine::GameObject& mainButtons = BuildMainButtons(canvas);
    CosmeticsScreenSettings settings;
    settings.mainButtons = mainButtons.GetComponent<engine::RectTransform>();
    // Passing the manager avoids the scene search that a null pointer would start. The menuCube
    // setting stays null, since no menu cube is built here.
    settings.gameManager = &manager;
    AddCosmeticsButton(mainButtons, BuildCosmeticsScreen(canvas, settings).transitions);
    // Written last, so a builder above that reads this preference still sees the value stored
    // before.
    engine::Prefs().SetInt(prefkeys::kStandardPalette, 1);
}

}  // namespace glissade
