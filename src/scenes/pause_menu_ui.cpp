#include "scenes/pause_menu_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "menus/menu_pause.h"
#include "platform/core/host.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace glissade {

namespace {

constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 0.94f};
constexpr engine::Color kControlColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::vec2 kControlSize{96.0f, 96.0f};
constexpr float kRowSpacing = 120.0f;

engine::GameObject& AddElement(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                               engine::vec2 position, engine::vec2 size) {
    engine::GameObject& element = engine::CreateObject(std::move(name), &parent.transform());
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return element;
}

// A control of the pause panel: its own MenuPause, an icon and a button bound to it.
MenuPause& AddControl(engine::GameObject& parent, std::string name, const char* sprite,
                      engine::vec2 position, engine::GameObject& panel,
                      void (MenuPause::*operation)()) {
    engine::GameObject& control =
        AddElement(parent, std::move(name), {0.5f, 0.5f}, position, kControlSize);
    control.AddComponent<engine::Image>(sprite, kControlColor);
    auto& pause = control.AddComponent<MenuPause>();
    pause.pausePanel = &panel;
    control.AddComponent<engine::Button>().AddListener(
        [&pause, operation] { (pause.*operation)(); });
    return pause;
}

void AddSoundToggle(engine::GameObject& panel, engine::vec2 position) {
    MenuPause& toggle = AddControl(panel, "SoundToggleButton", engine::sprites::kSoundOn, position,
                                   panel, &MenuPause::ToggleSound);
    toggle.soundOn = engine::sprites::kSoundOn;
    toggle.soundOff = engine::sprites::kSoundOff;
    toggle.SoundIcon = toggle.GetComponent<engine::Image>();
}

void AddVolumeSlider(engine::GameObject& panel, engine::vec2 position) {
    engine::GameObject& object =
        AddElement(panel, "VolumeSlider", {0.5f, 0.5f}, position, {320.0f, 48.0f});
    object.AddComponent<engine::Image>(engine::sprites::kPill, kControlColor);
    auto& slider = object.AddComponent<engine::Slider>();
    auto& pause = object.AddComponent<MenuPause>();
    pause.pausePanel = &panel;
    pause.volumeSlider = &slider;
    slider.onValueChanged.push_back([&pause](float) { pause.VolumeChanged(); });
}

engine::GameObject& AddPanel(engine::GameObject& canvas) {
    engine::GameObject& panel =
        AddElement(canvas, "PauseMenu", {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 640.0f});
    panel.AddComponent<engine::Image>(engine::sprites::kPanel, kPanelColor);
    engine::GameObject& title =
        AddElement(panel, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {400.0f, 60.0f});
    auto& text = title.AddComponent<engine::Text>("Paused");
    text.color = kControlColor;
    text.fontSize = 44.0f;
    const float left = -kRowSpacing / 2.0f;
    const float right = kRowSpacing / 2.0f;
    AddControl(panel, "CloseButton", engine::sprites::kClose, {0.0f, 2 * kRowSpacing}, panel,
               &MenuPause::ClosePanel);
    AddControl(panel, "RestartButton", engine::sprites::kRestart, {left, kRowSpacing}, panel,
               &MenuPause::ResetLevel);
    AddControl(panel, "EditorButton", engine::sprites::kArrowLeft, {right, kRowSpacing}, panel,
               &MenuPause::BackToEditor);
    AddControl(panel, "MenuButton", engine::sprites::kHome, {left, 0.0f}, panel,
               &MenuPause::BacktoMenu);
    AddSoundToggle(panel, {right, 0.0f});
    AddVolumeSlider(panel, {0.0f, -kRowSpacing});
    return panel;
}

}  // namespace

engine::GameObject& BuildPauseMenu() {
    engine::GameObject& canvas = engine::CreateObject("PauseCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    canvas.AddComponent<engine::RectTransform>();
    engine::GameObject& panel = AddPanel(canvas);
    engine::GameObject& pauseButton =
        AddElement(canvas, "PauseButton", {1.0f, 1.0f}, {-24.0f, -24.0f}, {88.0f, 88.0f});
    pauseButton.AddComponent<engine::Image>(engine::sprites::kPause, kControlColor);
    auto& pause = pauseButton.AddComponent<MenuPause>();
    pause.pausePanel = &panel;
    pauseButton.AddComponent<engine::Button>().AddListener([&pause] { pause.OpenPanel(); });
    panel.SetActive(false);
    return canvas;
}

}  // namespace glissade
