/*
 * Builds the pause button and the hidden pause panel on a canvas of their own and wires them to
 * the game through MenuPause components. BuildPauseMenu makes the canvas, has AddPanel fill the
 * shade and its box, then adds the button. Each control carries its own MenuPause, and the state
 * they share is the shade object, to which each of them points. Presses run from a Button or
 * Slider callback into a MenuPause method. The button and the Escape handler sit outside the
 * shade, so they still work while it is hidden.
 */
#include "scenes/pause_menu_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "common/scene_ids.h"
#include "menus/escape_key.h"
#include "menus/menu_pause.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 0.94f};
constexpr engine::Color kShadeColor{0.0f, 0.0f, 0.0f, 0.35f};
// The shade reaches past the screen's edges, notches and rounding included.
constexpr float kShadeOverhang = 200.0f;
constexpr engine::Color kControlColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kLabelColor{0.78f, 0.84f, 0.95f, 1.0f};
constexpr engine::vec2 kControlSize{96.0f, 96.0f};
constexpr engine::vec2 kCentre{0.5f, 0.5f};
// Distance between icon centres: with icons 96 wide, 130 leaves a gap of 34 between neighbours.
constexpr float kColumnSpacing = 130.0f;
// Row heights are measured from the centre of the box, up being positive; the box is 640 tall, so
// they must stay within -320 to 320.
constexpr float kFirstRow = 120.0f;
constexpr float kSecondRow = -40.0f;
// A label sits this far below its icon's centre.
constexpr float kLabelDrop = 70.0f;
constexpr float kLabelSize = 24.0f;

// Anchors and pivot are all the same point, so position is the offset between matching points of
// element and parent, and size is the full size. With anchor {1, 1} and position {-24, -24}, the
// element's top right corner lies 24 in from the parent's top right corner.
engine::GameObject& AddElement(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                               engine::vec2 position, engine::vec2 size) {
    engine::GameObject& element = engine::CreateObject(std::move(name), &parent.transform());
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return element;
}

void AddText(engine::GameObject& parent, std::string name, engine::vec2 position, std::string line,
             float size, engine::Color color) {
    // The box is 12 taller than the font size, so a 24 label gets a height of 36.
    engine::GameObject& object =
        AddElement(parent, std::move(name), kCentre, position, {260.0f, size + 12.0f});
    auto& text = object.AddComponent<engine::Text>(std::move(line));
    text.color = color;
    text.fontSize = size;
}

// What the pause button shows and hides: a shade over the whole screen, which takes every
// press meant for the level behind it, and the box of controls on it.
struct PausePanel {
    // The object that is switched on and off; the box is its child and goes with it.
    engine::GameObject& shade;
    engine::GameObject& box;
};

// A control of the pause panel: its own MenuPause, an icon and a button bound to it.
MenuPause& AddControl(const PausePanel& panel, std::string name, const char* sprite,
                      engine::vec2 anchor, engine::vec2 position, engine::vec2 size,
                      void (MenuPause::*operation)()) {
    // The control hangs on the box but its MenuPause is given the shade, since hiding the box
    // alone would leave the shade up, still taking presses.
    engine::GameObject& control = AddElement(panel.box, std::move(name), anchor, position, size);
    control.AddComponent<engine::Image>(sprite, kControlColor);
    auto& pause = control.AddComponent<MenuPause>();
    pause.pausePanel = &panel.shade;
    // The listener holds the component by reference, which works because both sit on the same
    // object. It must not capture panel, a local of the code that builds the menu.
    control.AddComponent<engine::Button>().AddListener(
        [&pause, operation] { (pause.*operation)(); });
    return pause;
}

// An icon with its name written under it.
MenuPause& AddLabelledControl(const PausePanel& panel, std::string name, const char* sprite,
                              std::string label, engine::vec2 position,
                              void (MenuPause::*operation)()) {
    // The label has to come first, because name is moved away by the next call. For the first row
    // at 120 the label is centred at 50 and reaches up to 68, just below the icon's bottom edge at
    // 72.
    AddText(panel.box, name + "Label", position - engine::vec2(0.0f, kLabelDrop), std::move(label),
            kLabelSize, kLabelColor);
    return AddControl(panel, std::move(name), sprite, kCentre, position, kControlSize, operation);
}

void AddSoundToggle(const PausePanel& panel, engine::vec2 position) {
    MenuPause& toggle = AddLabelledControl(panel, "SoundToggleButton", sprites::kSoundOn, "Sound",
                                           position, &MenuPause::ToggleSound);
    toggle.soundOn = sprites::kSoundOn;
    toggle.soundOff = sprites::kSoundOff;
    // This is the Image that AddControl has already put on the button, so it can only be fetched
    // once the control is built.
    toggle.SoundIcon = toggle.GetComponent<engine::Image>();
}

void AddVolumeSlider(const PausePanel& panel, engine::vec2 position) {
    // Here the text goes above its control: with the slider at -220 the label is centred at -170,
    // 8 clear of the slider's top edge at -196.
    AddText(panel.box, "VolumeLabel", position + engine::vec2(0.0f, 50.0f), "Volume", kLabelSize,
            kLabelColor);
    engine::GameObject& object =
        AddElement(panel.box, "VolumeSlider", kCentre, position, {320.0f, 48.0f});
    object.AddComponent<engine::Image>(sprites::kPill, kControlColor);
    auto& slider = object.AddComponent<engine::Slider>();
    auto& pause = object.AddComponent<MenuPause>();
    pause.pausePanel = &panel.shade;
    pause.volumeSlider = &slider;
    // The value passed in is dropped, as VolumeChanged takes no argument; the component has the
    // slider itself through volumeSlider, which is therefore set before the callback is added.
    slider.onValueChanged.push_back([&pause](float) { pause.VolumeChanged(); });
}

// The way back to the editor is offered only in the editor's own test play; everywhere else
// the panel leads to the main menu.
void AddFirstRow(const PausePanel& panel, bool backToEditor) {
    const float step = kColumnSpacing;
    // Keeps the row centred with two or three icons: the test play puts them at -130, 0 and 130,
    // other scenes at -65 and 65. The menu button mirrors this value, so both ends move together.
    const float left = backToEditor ? -step : -step / 2.0f;
    AddLabelledControl(panel, "RestartButton", sprites::kRestart, "Restart", {left, kFirstRow},
                       &MenuPause::ResetLevel);
    if (backToEditor) {
        AddLabelledControl(panel, "EditorButton", sprites::kArrowLeft, "Editor", {0.0f, kFirstRow},
                           &MenuPause::BackToEditor);
    }
    AddLabelledControl(panel, "MenuButton", sprites::kHome, "Menu", {-left, kFirstRow},
                       &MenuPause::BacktoMenu);
}

engine::GameObject& AddPanel(engine::GameObject& canvas, bool backToEditor) {
    engine::UiPlacement beyondScreen = engine::FillParent();
    // On an element stretched over its parent this is added to the parent's size, making the shade
    // 200 wider and taller than the canvas.
    beyondScreen.sizeDelta = {kShadeOverhang, kShadeOverhang};
    engine::GameObject& shade = AddImageElement(canvas, "PauseMenu", beyondScreen, "", kShadeColor);
    engine::GameObject& box =
        AddElement(shade, "PausePanel", kCentre, {0.0f, 0.0f}, {440.0f, 640.0f});
    box.AddComponent<engine::Image>(sprites::kPanel, kPanelColor);
    const PausePanel panel{shade, box};
    engine::GameObject& title =
        AddElement(box, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {300.0f, 60.0f});
    auto& text = title.AddComponent<engine::Text>("Paused");
    text.color = kControlColor;
    text.fontSize = 44.0f;
    // In the corner, clear of the title.
    AddControl(panel, "CloseButton", sprites::kClose, {1.0f, 1.0f}, {-20.0f, -20.0f},
               {64.0f, 64.0f}, &MenuPause::ClosePanel);
    AddFirstRow(panel, backToEditor);
    AddSoundToggle(panel, {0.0f, kSecondRow});
    AddVolumeSlider(panel, {0.0f, -220.0f});
    return shade;
}

}  // namespace

engine::GameObject& BuildPauseMenu(engine::GameObject& victoryPanel) {
    engine::GameObject& canvas = engine::CreateObject("PauseCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    canvas.AddComponent<engine::RectTransform>();
    // The scene is looked up once, while building, so the test play scene must already be the
    // active one for the editor button to appear.
    engine::GameObject& panel = AddPanel(canvas, engine::Scenes().activeIndex() == kTestPlayScene);
    // Added after the panel, so that it is drawn over the shade and can still be pressed while the
    // panel is open.
    engine::GameObject& pauseButton =
        AddElement(canvas, "PauseButton", {1.0f, 1.0f}, {-24.0f, -24.0f}, {88.0f, 88.0f});
    pauseButton.AddComponent<engine::Image>(sprites::kPause, kControlColor);
    auto& pause = pauseButton.AddComponent<MenuPause>();
    pause.pausePanel = &panel;
    // Of the MenuPause components built here only this one gets the victory panel, so whatever
    // opens the pause panel has to go through it.
    pause.victoryPanel = &victoryPanel;
    pauseButton.AddComponent<engine::Button>().AddListener([&pause] { pause.OpenPanel(); });
    // Escape shares the button's component, and with it the victory panel. The handler sits on the
    // canvas, which stays active when the shade is hidden.
    canvas.AddComponent<EscapeKey>().onEscape = [&pause] { pause.OpenPanel(); };
    panel.SetActive(false);
    return canvas;
}

}  // namespace glissade
