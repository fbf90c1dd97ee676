/*
 * Builds the level selection: a full-screen panel with one cell per built-in level, and the menu
 * button that opens it. The panel is made once and afterwards only shown and hidden. Its grid
 * component holds the cells' parts and takes the clicks, a level number from a cell and a step of
 * one from the scroll buttons.
 */
#include "scenes/level_grid_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "common/scene_ids.h"
#include "menus/level_grid.h"
#include "platform/host/host.h"
#include "platform/ui/widget_sprites.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kStarColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kSecondaryColor{0.27f, 0.45f, 0.85f, 1.0f};
// Fully opaque, so the menu behind the grid does not show through.
constexpr engine::Color kBackdropColor{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kQuietColor{1.0f, 1.0f, 1.0f, 0.16f};
constexpr engine::vec2 kTop{0.5f, 1.0f};
constexpr engine::vec2 kBottom{0.5f, 0.0f};
constexpr engine::vec2 kTopRight{1.0f, 1.0f};
constexpr engine::vec2 kCentre{0.5f, 0.5f};
constexpr float kCellSize = 100.0f;

// Makes one cell and collects pointers to the parts the grid may change later: the background,
// number, stars and lock. Every cell is created at the same point, as its place in the grid is not
// decided here.
LevelGrid::Cell AddCell(engine::GameObject& cells, LevelGrid& grid, int number) {
    LevelGrid::Cell cell;
    // The number is captured by value, so each cell keeps its own; the grid is shared by reference
    // and sits on the panel that contains the cells.
    cell.object =
        &AddButton(cells, "Level" + std::to_string(number) + "Cell",
                   Anchored(kTop, {0.0f, 0.0f}, {kCellSize, kCellSize}), engine::sprites::kPanel,
                   kQuietColor, [&grid, number] { grid.Play(number); });
    cell.background = cell.object->GetComponent<engine::Image>();
    cell.number = &AddLabel(*cell.object, "Number", Anchored(kCentre, {0.0f, 8.0f}, {90.0f, 50.0f}),
                            std::to_string(number), 38.0f, kTextColor);
    cell.stars = &AddLabel(*cell.object, "Stars", Anchored(kBottom, {0.0f, 6.0f}, {96.0f, 26.0f}),
                           "", 20.0f, kStarColor);
    cell.lock =
        &AddImageElement(*cell.object, "Lock", Anchored(kCentre, {0.0f, 6.0f}, {48.0f, 48.0f}),
                         sprites::kLock, kTextColor);
    // The parts lie on top of the button, and an image that takes the pointer would keep presses
    // from reaching it. Parts without an image are passed over.
    for (engine::GameObject* part :
         {&cell.number->gameObject(), &cell.stars->gameObject(), cell.lock}) {
        if (auto* image = part->GetComponent<engine::Image>()) image->raycastTarget = false;
    }
    return cell;
}

engine::GameObject& BuildGrid(engine::GameObject& canvas) {
    engine::GameObject& panel =
        AddImageElement(canvas, "LevelGrid", engine::FillParent(), "", kBackdropColor);
    AddLabel(panel, "Title", Anchored(kTop, {0.0f, -60.0f}, {400.0f, 80.0f}), "Levels", 56.0f,
             kTextColor);
    // Added before the cells, because their area is sized by its pitch and their clicks call it.
    auto& grid = panel.AddComponent<LevelGrid>();
    AddButton(panel, "CloseLevelsButton", Anchored(kTopRight, {-28.0f, -52.0f}, {72.0f, 72.0f}),
              sprites::kClose, kTextColor, [&panel] { panel.SetActive(false); });
    // Room for four columns and five rows: a pitch of 110 would make it 440 by 550.
    engine::GameObject& cells = engine::CreateUiElement(
        "Cells", panel,
        Anchored(kTop, {0.0f, -170.0f}, {4.0f * grid.cellPitch, 5.0f * grid.cellPitch}));
    // Levels are counted from the scene list, so the scenes must be registered first. With the
    // first level at 4 and a list end of 34 there are 30 cells, numbered 1 to 30; if no level
    // follows, the loop adds none.
    const int count = engine::Scenes().listEnd() - kFirstBuiltInLevel;
    for (int number = 1; number <= count; ++number)
        grid.cells.push_back(AddCell(cells, grid, number));
    // Up steps by -1 and down by 1.
    AddButton(panel, "LevelsUpButton", Anchored(kBottom, {-70.0f, 70.0f}, {96.0f, 96.0f}),
              sprites::kArrowUp, kTextColor, [&grid] { grid.Scroll(-1); });
    AddButton(panel, "LevelsDownButton", Anchored(kBottom, {70.0f, 70.0f}, {96.0f, 96.0f}),
              sprites::kArrowDown, kTextColor, [&grid] { grid.Scroll(1); });
    panel.SetActive(false);
    return panel;
}

}  // namespace

void AddLevelSelect(engine::GameObject& canvas, engine::GameObject& mainButtons) {
    engine::GameObject& grid = BuildGrid(canvas);
    // The button belongs to the main buttons and goes away with them, while the grid hangs
    // directly on the canvas and does not depend on them.
    engine::GameObject& button = AddButton(
        mainButtons, "LevelsButton", Anchored(kCentre, {168.0f, -90.0f}, {100.0f, 100.0f}),
        engine::sprites::kRoundButton, kSecondaryColor, [&grid] { grid.SetActive(true); });
    AddLabel(button, "Label", engine::FillParent(), "Levels", 22.0f, kTextColor);
}

}  // namespace glissade
