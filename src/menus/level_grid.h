#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace glissade {

// The grid of the built-in levels the main menu's Levels button opens: each cell shows the
// level's number, whether it is finished and its best stars. Finished levels and the next
// unplayed one start when clicked; later ones are locked. A few rows show at a time; the
// wheel, a drag or the arrow buttons scroll.
class LevelGrid : public engine::Behaviour {
public:
    struct Cell {
        engine::GameObject* object = nullptr;
        engine::Image* background = nullptr;
        engine::Text* number = nullptr;
        engine::Text* stars = nullptr;
        engine::GameObject* lock = nullptr;
    };

    int columns = 4;
    int visibleRows = 5;
    float cellPitch = 112.0f;
    // One per built-in level, in play order.
    std::vector<Cell> cells;

    void OnEnable() override;
    void Update() override;

    enum class State { finished, next, locked };
    // By the level's number, from 1; the stored "Level" decides.
    State StateOf(int number) const;
    // Starts the level unless it is locked; true when it starts.
    bool Play(int number);
    void Scroll(int rows);
    int topRow() const { return topRow_; }

private:
    void Refresh();
    void Place();
    int rowCount() const;

    int topRow_ = 0;
    float dragStartY_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace glissade
