/*
 * Derives the look of each cell from the stored level and star preferences, and lays the cells out
 * as a window of rows that starts at topRow_. Showing the grid refreshes the cells and scrolls to
 * the next level; after that the wheel and drags go through Scroll, which clamps the top row and
 * has Place move and hide cells. Colours and locks are read again only when the grid is enabled.
 */
#include "menus/level_grid.h"

#include <algorithm>

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "platform/ui/rect_transform.h"
#include "play/replayed_levels.h"
#include "play/star_rating.h"

namespace glissade {

namespace {

constexpr engine::Color kFinishedColor{0.35f, 0.78f, 0.45f, 1.0f};
constexpr engine::Color kNextColor{0.27f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kLockedColor{1.0f, 1.0f, 1.0f, 0.12f};
// Pixels of vertical drag that scroll one row.
constexpr float kDragPerRow = 60.0f;

// Levels count from 1, so level 1 is the scene kFirstBuiltInLevel itself.
int SceneOf(int number) {
    return kFirstBuiltInLevel + number - 1;
}

}  // namespace

void LevelGrid::OnEnable() {
    Refresh();
    // The next level to play in view.
    const int next =
        engine::Prefs().GetInt(prefkeys::kLevel, kFirstBuiltInLevel) - kFirstBuiltInLevel;
    topRow_ = 0;
    // Puts the next level's row last in the view: index 22 in 4 columns is row 5, so with 5
    // visible rows the top row becomes 1. Early levels give a negative value, which Scroll clamps
    // to 0.
    Scroll(next / columns - visibleRows + 1);
}

LevelGrid::State LevelGrid::StateOf(int number) const {
    const int stored = engine::Prefs().GetInt(prefkeys::kLevel, kFirstBuiltInLevel);
    const int scene = SceneOf(number);
    if (scene < stored) return State::finished;
    return scene == stored ? State::next : State::locked;
}

bool LevelGrid::Play(int number) {
    const State state = StateOf(number);
    if (state == State::locked) return false;
    // Written on every start, so a flag left by an earlier replay does not carry over to the next
    // unplayed level.
    ReplayedLevels::active = state == State::finished;
    engine::Scenes().Load(SceneOf(number));
    return true;
}

void LevelGrid::Refresh() {
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const int number = static_cast<int>(n) + 1;
        const Cell& cell = cells[n];
        const State state = StateOf(number);
        cell.background->color = state == State::finished ? kFinishedColor
                                 : state == State::next   ? kNextColor
                                                          : kLockedColor;
        const int stars = engine::Prefs().GetInt(StarsKey(number), 0);
        cell.stars->text = stars > 0 ? StarsText(stars) : "";
        cell.lock->SetActive(state == State::locked);
        cell.number->gameObject().SetActive(state != State::locked);
    }
}

int LevelGrid::rowCount() const {
    // Rounds up so a partly filled last row counts: 9 cells in 4 columns make 3 rows.
    return (static_cast<int>(cells.size()) + columns - 1) / columns;
}

void LevelGrid::Scroll(int rows) {
    // The inner max keeps the upper bound from going below 0 when all rows fit in the view.
    topRow_ = std::clamp(topRow_ + rows, 0, std::max(0, rowCount() - visibleRows));
    Place();
}

// Rows outside the view are hidden; the rest stand from the top down.
void LevelGrid::Place() {
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const int row = static_cast<int>(n) / columns - topRow_;
        const int column = static_cast<int>(n) % columns;
        engine::GameObject& object = *cells[n].object;
        object.SetActive(row >= 0 && row < visibleRows);
        auto* rect = object.GetComponent<engine::RectTransform>();
        // Centres the columns around 0: four columns at a pitch of 112 stand at -168, -56, 56 and
        // 168.
        rect->anchoredPosition = {(static_cast<float>(column) - (columns - 1) / 2.0f) * cellPitch,
                                  -static_cast<float>(row) * cellPitch};
    }
}

void LevelGrid::Update() {
    const engine::InputState& input = engine::Input();
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    if (wheel > 0.0f) Scroll(-1);
    if (wheel < 0.0f) Scroll(1);
    const float y = input.mousePosition().y;
    if (input.GetMouseButtonDown(engine::InputState::kPrimaryButton)) {
        dragging_ = true;
        dragStartY_ = y;
    }
    if (!input.GetMouseButton(engine::InputState::kPrimaryButton)) dragging_ = false;
    if (!dragging_) return;
    // Dragging up (y grows upwards) brings later rows into view.
    const int rows = static_cast<int>((y - dragStartY_) / kDragPerRow);
    if (rows == 0) return;
    Scroll(rows);
    // Uses up only the whole rows: a drag of 150 pixels scrolls two and leaves 30 towards the
    // next.
    dragStartY_ += static_cast<float>(rows) * kDragPerRow;
}

}  // namespace glissade
