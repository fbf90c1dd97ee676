#include "scenes/color_panel_ui.h"

#include <array>

#include "art/sprite_names.h"
#include "cosmetics/area_color_swatch.h"
#include "cosmetics/area_handler.h"
#include "cosmetics/color_node.h"
#include "cosmetics/color_select_button.h"
#include "cosmetics/menu_select_palette.h"
#include "cosmetics/palettes.h"
#include "cosmetics/preset_palettes.h"
#include "cosmetics/spawn_colors.h"
#include "platform/host/host.h"
#include "platform/ui/grid_layout.h"
#include "scenes/purchase_window_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

using engine::vec2;

constexpr vec2 kPanelSize{308.0f, 690.0f};
constexpr vec2 kParkedPosition{-642.0f, 12.0f};
constexpr engine::Color kPanelColor{0.98f, 0.98f, 0.99f, 0.96f};
constexpr engine::Color kTitleColor{0.15f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color kAreaButtonColor{0.9f, 0.91f, 0.93f, 1.0f};
constexpr engine::Color kLockColor{0.1f, 0.1f, 0.12f, 0.75f};
constexpr engine::Color kSwatchOutline{0.2f, 0.2f, 0.22f, 1.0f};
constexpr engine::Color kPickerBackground{0.84f, 0.85f, 0.88f, 1.0f};
constexpr float kPickerTop = -262.0f;
constexpr int kGridColumns = 11;
constexpr vec2 kCellSize{24.0f, 24.0f};
constexpr vec2 kCellSpacing{2.0f, 2.0f};

constexpr std::array<const char*, 7> kAreaNames{
    "Blocks", "Block edge", "Cube", "Cube edge", "Cube accent", "Ground", "Ground edge"};

struct FreeColor {
    const char* name;
    engine::Color color;
};
// Owned from the start and kept in the picker's first three cells.
constexpr std::array<FreeColor, 3> kFreeColors{{{"Black", {0.0f, 0.0f, 0.0f, 1.0f}},
                                                {"White", {1.0f, 1.0f, 1.0f, 1.0f}},
                                                {"Grey", {0.5f, 0.5f, 0.5f, 1.0f}}}};

engine::GameObject& AddGrid(engine::GameObject& panel, const char* name, float top, float height,
                            int columns, vec2 cellSize, vec2 spacing) {
    engine::GameObject& grid =
        engine::CreateUiElement(name, panel, Anchored({0.5f, 1.0f}, {0.0f, top}, {0.0f, height}));
    const float width = static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
    grid.GetComponent<engine::RectTransform>()->sizeDelta.x = width;
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    return grid;
}

engine::GameObject& AddLock(engine::GameObject& parent, vec2 size) {
    engine::GameObject& lock = AddImageElement(
        parent, "Lock", Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, size), sprites::kLock, kLockColor);
    lock.GetComponent<engine::Image>()->raycastTarget = false;
    return lock;
}

void AddPaletteButton(engine::GameObject& grid, const ScriptableColorPalette& preset,
                      const PurchaseOverlay& overlay, GameManager* gameManager) {
    engine::GameObject& button =
        engine::CreateUiElement("Palette " + preset.name, grid, engine::UiPlacement{});
    button.AddComponent<engine::Image>(sprites::kPanel, preset.cubeMain);
    auto& select = button.AddComponent<MenuSelectPalette>();
    button.AddComponent<engine::Button>().AddListener([&select] { select.Clicked(); });
    select.buySkinWindow = &overlay.window;
    select.gm = gameManager;
    select.current = &CurrentPalette();
    select.representedPalette = &preset;
    select.buttonLabel =
        &AddLabel(button, "Label", engine::FillParent(), "", 13.0f, ReadableOn(preset.cubeMain));
    engine::GameObject& lock = AddLock(button, {18.0f, 18.0f});
    lock.GetComponent<engine::RectTransform>()->anchorMin = {1.0f, 1.0f};
    lock.GetComponent<engine::RectTransform>()->anchorMax = {1.0f, 1.0f};
    lock.GetComponent<engine::RectTransform>()->anchoredPosition = {-10.0f, -10.0f};
    select.unlockIcon = &lock;
    AddLabel(lock, "Price", Anchored({0.5f, 0.5f}, {-18.0f, -24.0f}, {36.0f, 14.0f}),
             std::to_string(preset.cost), 11.0f, ReadableOn(preset.cubeMain));
    engine::GameObject& inUse =
        AddImageElement(button, "InUse", Anchored({0.0f, 1.0f}, {3.0f, -3.0f}, {16.0f, 16.0f}),
                        sprites::kCheck, ReadableOn(preset.cubeMain));
    inUse.GetComponent<engine::Image>()->raycastTarget = false;
    select.inUseMark = &inUse;
}

void AddAreaButton(engine::GameObject& grid, int area, AreaHandler& handler,
                   engine::GameObject& picker) {
    engine::GameObject& button =
        engine::CreateUiElement(std::string("Area ") + kAreaNames[area], grid, {});
    button.AddComponent<engine::Image>(sprites::kPanel, kAreaButtonColor);
    auto& select = button.AddComponent<ColorSelectButton>();
    select.representedArea = area;
    select.colorArea = &picker;
    select.handler = &handler;
    button.AddComponent<engine::Button>().AddListener([&select] { select.Pressed(); });
    AddLabel(button, "Label", Anchored({0.0f, 0.5f}, {22.0f, 0.0f}, {48.0f, 30.0f}),
             kAreaNames[area], 11.0f, kTitleColor);
    engine::GameObject& swatch =
        AddImageElement(button, "Swatch", Anchored({0.0f, 0.5f}, {5.0f, 0.0f}, {16.0f, 16.0f}),
                        sprites::kRoundButton, kSwatchOutline);
    swatch.GetComponent<engine::Image>()->raycastTarget = false;
    auto& shows = swatch.AddComponent<AreaColorSwatch>();
    shows.handler = &handler;
    shows.area = area;
}

// A picker cell: the swatch is its own image, the lock a child over it.
void BuildColorCell(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& node = root.AddComponent<ColorNode>();
    node.colorImage = &root.AddComponent<engine::Image>(sprites::kPanel, engine::Color{1.0f});
    node.lockImage = AddLock(root, {14.0f, 14.0f}).GetComponent<engine::Image>();
    root.AddComponent<engine::Button>().AddListener([&node] { node.SelectColor(); });
}

void AddFreeCells(engine::GameObject& picker, AreaHandler& handler,
                  const PurchaseOverlay& overlay) {
    const engine::Template cell{"ColorNode", BuildColorCell};
    for (int i = 0; i < static_cast<int>(kFreeColors.size()); ++i) {
        engine::GameObject& free = engine::Host::current().Place(cell, &picker.transform());
        free.setName(kFreeColors[i].name);
        auto* node = free.GetComponent<ColorNode>();
        node->customColor = {kFreeColors[i].name, kFreeColors[i].color, 0};
        node->handler = &handler;
        node->buySkinWindow = &overlay.window;
        node->sameColorErrorWindow = &overlay.sameColorMessage;
        node->_index = i;
    }
}

engine::GameObject& AddPicker(engine::GameObject& panel, AreaHandler& handler,
                              const PurchaseOverlay& overlay) {
    // A darker ground, so the white and light cells keep their edges.
    AddImageElement(panel, "PickerBackground",
                    Anchored({0.5f, 1.0f}, {0.0f, kPickerTop + 4.0f}, {296.0f, 424.0f}),
                    sprites::kPanel, kPickerBackground)
        .GetComponent<engine::Image>()
        ->raycastTarget = false;
    engine::GameObject& picker =
        AddGrid(panel, "ColorPicker", kPickerTop, 416.0f, kGridColumns, kCellSize, kCellSpacing);
    AddFreeCells(picker, handler, overlay);
    auto& spawn = picker.AddComponent<SpawnColors>();
    spawn.colorNodeTemplate = {"ColorNode", BuildColorCell};
    spawn.handler = &handler;
    spawn.buyWindow = &overlay.window;
    spawn.sameColorErrorWindow = &overlay.sameColorMessage;
    return picker;
}

void AddTitle(engine::GameObject& panel, const char* text, float top) {
    AddLabel(panel, std::string(text) + "Title",
             Anchored({0.5f, 1.0f}, {0.0f, top}, {280.0f, 26.0f}), text, 20.0f, kTitleColor);
}

}  // namespace

engine::RectTransform& BuildColorPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                                       GameManager* gameManager) {
    engine::GameObject& panel = AddImageElement(canvas, "ColorPalettePanel",
                                                Anchored({0.0f, 0.5f}, kParkedPosition, kPanelSize),
                                                sprites::kPanel, kPanelColor);
    auto& handler = panel.AddComponent<AreaHandler>();
    handler.customPalette = &CurrentPalette();
    handler.gm = gameManager;
    AddTitle(panel, "Palettes", -8.0f);
    engine::GameObject& palettes =
        AddGrid(panel, "PaletteButtons", -38.0f, 102.0f, 4, {70.0f, 48.0f}, {6.0f, 6.0f});
    for (const ScriptableColorPalette& preset : PresetPalettes())
        AddPaletteButton(palettes, preset, overlay, gameManager);
    AddTitle(panel, "Colours", -148.0f);
    // Prices show before a colour is tapped.
    engine::Text& prices =
        AddLabel(panel, "ColourPrices", Anchored({1.0f, 1.0f}, {-10.0f, -152.0f}, {90.0f, 20.0f}),
                 "20 coins\ngreys 5", 11.0f, kTitleColor);
    prices.alignment = engine::TextAlignment::right;
    engine::GameObject& areas =
        AddGrid(panel, "AreaButtons", -178.0f, 74.0f, 4, {70.0f, 34.0f}, {6.0f, 6.0f});
    engine::GameObject& picker = AddPicker(panel, handler, overlay);
    for (int area = 0; area < static_cast<int>(kAreaNames.size()); ++area)
        AddAreaButton(areas, area, handler, picker);
    return *panel.GetComponent<engine::RectTransform>();
}

}  // namespace glissade
