/*
 * Builds the colour panel with its two pages: ready-made palettes, and a picker for colouring
 * single areas. One AreaHandler on the panel is shared by the area buttons, their swatches and the
 * picker's cells, and it works on the same current palette that the palette buttons point to. The
 * purchase overlay's windows are passed down to the buttons and cells that need them. The
 * components keep plain pointers to one another, so each target has to exist before it is wired
 * and stay in place afterwards.
 */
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

constexpr vec2 kPanelSize{510.0f, 560.0f};
// The panel is built 1600 units left of the canvas's centre; the returned RectTransform lets the
// caller move it.
constexpr vec2 kParkedPosition{-1600.0f, -200.0f};
constexpr engine::Color kPanelColor{0.98f, 0.98f, 0.99f, 0.96f};
constexpr engine::Color kTitleColor{0.15f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color kAreaButtonColor{0.9f, 0.91f, 0.93f, 1.0f};
constexpr engine::Color kLockColor{0.1f, 0.1f, 0.12f, 0.75f};
constexpr engine::Color kSwatchOutline{0.2f, 0.2f, 0.22f, 1.0f};
constexpr engine::Color kPickerBackground{0.84f, 0.85f, 0.88f, 1.0f};
// Four buttons of 114 with three gaps of 8 take 480 of the panel's 510, leaving 15 on either side.
constexpr int kPaletteColumns = 4;
constexpr vec2 kPaletteSize{114.0f, 104.0f};
constexpr vec2 kPaletteLock{22.0f, 22.0f};
constexpr vec2 kGap{8.0f, 8.0f};
constexpr float kAreaTop = -44.0f;
constexpr float kPickerTop = -156.0f;
// Eighteen cells of 25 with gaps of 2 come to 484, inside the 496 of the picker's background.
constexpr int kGridColumns = 18;
constexpr vec2 kCellSize{25.0f, 25.0f};
constexpr vec2 kCellSpacing{2.0f, 2.0f};
// Exactly ten rows: 10 * 27 - 2 = 268. A change of cell size, spacing or row count has to be
// carried over here.
constexpr float kPickerHeight = 268.0f;

// The index is the area number given to the buttons and swatches, so reordering the names would
// put them on the wrong areas.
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
    // Each column counts with its gap and the last gap is taken off: four columns of 114 with gaps
    // of 8 give 4 * 122 - 8 = 480. The height is not derived, so the caller must pass one that
    // fits its rows.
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
    // The lock lies over the button or cell, and without this it would take the press meant for
    // it.
    lock.GetComponent<engine::Image>()->raycastTarget = false;
    return lock;
}

// The price sits low in the middle, under the lock it shows with.
void AddPaletteLock(engine::GameObject& button, MenuSelectPalette& select, int cost,
                    engine::Color text) {
    engine::GameObject& lock = AddLock(button, kPaletteLock);
    auto* rect = lock.GetComponent<engine::RectTransform>();
    // AddLock centres the lock, so it is moved here to the button's top right corner, 16 in from
    // both edges.
    rect->anchorMin = {1.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->anchoredPosition = {-16.0f, -16.0f};
    select.unlockIcon = &lock;
    // The label is a child of the lock, so that it hides with it, and must be placed relative to
    // the lock's centre. In button coordinates the lock is at (98, 88) and the price at (57, 22),
    // which gives an offset of (-41, -66).
    const vec2 lockCentre = kPaletteSize - vec2(16.0f);
    const vec2 priceCentre{kPaletteSize.x / 2.0f, 22.0f};
    AddLabel(lock, "Price", Anchored({0.5f, 0.5f}, priceCentre - lockCentre, {110.0f, 24.0f}),
             std::to_string(cost) + " coins", 16.0f, text);
}

void AddPaletteButton(engine::GameObject& grid, const ScriptableColorPalette& preset,
                      const PurchaseOverlay& overlay, GameManager* gameManager) {
    engine::GameObject& button =
        engine::CreateUiElement("Palette " + preset.name, grid, engine::UiPlacement{});
    button.AddComponent<engine::Image>(sprites::kPanel, preset.cubeMain);
    auto& select = button.AddComponent<MenuSelectPalette>();
    // The listener holds a reference to select, which sits on the same object as the button.
    button.AddComponent<engine::Button>().AddListener([&select] { select.Clicked(); });
    select.buySkinWindow = &overlay.window;
    select.gm = gameManager;
    select.current = &CurrentPalette();
    // Kept by address, so the preset must be the stored one and not a copy.
    select.representedPalette = &preset;
    // The button's face is the palette's main cube colour, so the text colour is chosen against it
    // and reused for the label, the price and the check mark.
    const engine::Color text = ReadableOn(preset.cubeMain);
    select.buttonLabel = &AddLabel(
        button, "Label", Anchored({0.5f, 0.5f}, {0.0f, 8.0f}, {110.0f, 32.0f}), "", 19.0f, text);
    AddPaletteLock(button, select, preset.cost, text);
    engine::GameObject& inUse =
        AddImageElement(button, "InUse", Anchored({0.0f, 1.0f}, {6.0f, -6.0f}, {24.0f, 24.0f}),
                        sprites::kCheck, text);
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
    // The one picker serves all the areas, so every area button points to the same object.
    select.colorArea = &picker;
    select.handler = &handler;
    button.AddComponent<engine::Button>().AddListener([&select] { select.Pressed(); });
    AddLabel(button, "Label", Anchored({0.0f, 0.5f}, {30.0f, 0.0f}, {80.0f, 40.0f}),
             kAreaNames[area], 15.0f, kTitleColor);
    engine::GameObject& swatch =
        AddImageElement(button, "Swatch", Anchored({0.0f, 0.5f}, {7.0f, 0.0f}, {20.0f, 20.0f}),
                        sprites::kRoundButton, kSwatchOutline);
    // A press on the swatch should reach the area button under it.
    swatch.GetComponent<engine::Image>()->raycastTarget = false;
    auto& shows = swatch.AddComponent<AreaColorSwatch>();
    // The swatch gets the handler and area number rather than a colour, so it is tied to the area
    // and not to what the area looked like when built.
    shows.handler = &handler;
    shows.area = area;
}

// A picker cell: the swatch is its own image, the lock a child over it.
void BuildColorCell(engine::GameObject& root) {
    // A template's root does not come from CreateUiElement, so the recipe adds the RectTransform
    // itself, ahead of the UI components.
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
        // Place has run BuildColorCell by the time it returns, so the ColorNode below is there to
        // be wired.
        engine::GameObject& free = engine::Host::current().Place(cell, &picker.transform());
        free.setName(kFreeColors[i].name);
        auto* node = free.GetComponent<ColorNode>();
        node->customColor = {kFreeColors[i].name, kFreeColors[i].color, 0};
        node->handler = &handler;
        node->buySkinWindow = &overlay.window;
        // Wired by hand to the same handler and windows that SpawnColors is given, so free cells
        // and spawned ones work alike.
        node->sameColorErrorWindow = &overlay.sameColorMessage;
        node->_index = i;
    }
}

engine::GameObject& AddPicker(engine::GameObject& page, AreaHandler& handler,
                              const PurchaseOverlay& overlay) {
    // A darker ground, so the white and light cells keep their edges.
    AddImageElement(
        page, "PickerBackground",
        Anchored({0.5f, 1.0f}, {0.0f, kPickerTop + 6.0f}, {496.0f, kPickerHeight + 12.0f}),
        sprites::kPanel, kPickerBackground)
        .GetComponent<engine::Image>()
        ->raycastTarget = false;
    // Added after the background, so the cells are drawn over it. The background starts 6 above
    // the picker and is 12 taller, which leaves a border of 6 at top and bottom.
    engine::GameObject& picker = AddGrid(page, "ColorPicker", kPickerTop, kPickerHeight,
                                         kGridColumns, kCellSize, kCellSpacing);
    // Placed before SpawnColors is added, so the free colours come first among the picker's
    // children.
    AddFreeCells(picker, handler, overlay);
    auto& spawn = picker.AddComponent<SpawnColors>();
    spawn.colorNodeTemplate = {"ColorNode", BuildColorCell};
    spawn.handler = &handler;
    spawn.buyWindow = &overlay.window;
    spawn.sameColorErrorWindow = &overlay.sameColorMessage;
    return picker;
}

// A page of the panel on its own light ground, as tall as what it holds.
engine::GameObject& AddPage(engine::GameObject& panel, const char* name, float height) {
    engine::GameObject& page = engine::CreateUiElement(name, panel, engine::FillParent());
    AddImageElement(page, "Background",
                    Anchored({0.5f, 1.0f}, {0.0f, 0.0f}, {kPanelSize.x, height}), sprites::kPanel,
                    kPanelColor);
    return page;
}

engine::GameObject& AddPalettesPage(engine::GameObject& panel, const PurchaseOverlay& overlay,
                                    GameManager* gameManager) {
    // Rounds up, so a part-filled last row still counts: nine presets give (9 + 3) / 4 = 3 rows, a
    // grid height of 3 * 112 - 8 = 328 and a page height of 356.
    const int rows =
        (static_cast<int>(PresetPalettes().size()) + kPaletteColumns - 1) / kPaletteColumns;
    const float height = static_cast<float>(rows) * (kPaletteSize.y + kGap.y) - kGap.y;
    engine::GameObject& page = AddPage(panel, "PalettesPage", height + 2.0f * 14.0f);
    engine::GameObject& palettes =
        AddGrid(page, "PaletteButtons", -14.0f, height, kPaletteColumns, kPaletteSize, kGap);
    for (const ScriptableColorPalette& preset : PresetPalettes())
        AddPaletteButton(palettes, preset, overlay, gameManager);
    return page;
}

engine::GameObject& AddColoursPage(engine::GameObject& panel, AreaHandler& handler,
                                   const PurchaseOverlay& overlay) {
    // kPickerTop is negative, so this adds the picker's depth, its height and a margin: 156 + 268
    // + 20 = 444.
    engine::GameObject& page = AddPage(panel, "ColoursPage", -kPickerTop + kPickerHeight + 20.0f);
    // Prices show before a colour is tapped.
    AddLabel(page, "ColourPrices", Anchored({0.5f, 1.0f}, {0.0f, -10.0f}, {480.0f, 26.0f}),
             "A colour costs 20 coins, a grey 5", 17.0f, kTitleColor);
    // Seven areas in four columns need two rows, and 2 * 44 + 8 = 96. The grid ends at -140, 10
    // above the picker's background.
    engine::GameObject& areas = AddGrid(page, "AreaButtons", kAreaTop, 96.0f, kPaletteColumns,
                                        {kPaletteSize.x, 44.0f}, kGap);
    // Made before the area buttons, because each of them keeps its address.
    engine::GameObject& picker = AddPicker(page, handler, overlay);
    for (int area = 0; area < static_cast<int>(kAreaNames.size()); ++area)
        AddAreaButton(areas, area, handler, picker);
    return page;
}

}  // namespace

ColorPanel BuildColorPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                           GameManager* gameManager) {
    engine::GameObject& panel = engine::CreateUiElement(
        "ColorPalettePanel", canvas, Anchored({0.5f, 1.0f}, kParkedPosition, kPanelSize));
    auto& handler = panel.AddComponent<AreaHandler>();
    // The palette buttons hold this same palette as their current one, so both pages act on a
    // single object.
    handler.customPalette = &CurrentPalette();
    handler.gm = gameManager;
    // The members are initialised in order, so the palettes page is built first. Both pages fill
    // the same panel and neither is hidden here; the returned pointers let the caller choose which
    // one shows.
    return {.panel = panel.GetComponent<engine::RectTransform>(),
            .palettes = &AddPalettesPage(panel, overlay, gameManager),
            .colours = &AddColoursPage(panel, handler, overlay)};
}

}  // namespace glissade
