#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/ground_slot.h"
#include "common/direction.h"
#include "common/swipe_drag.h"
#include "menus/swipe_history.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "play/solver/solver.h"
#include "play/solver/solver_fixtures.h"
#include "scene_flow_fixture.h"
#include "scenes/board_scene.h"

namespace glissade::testing {

// Built-in levels drawn as pictures (scenes 4 on), played through the game's own screens:
// swipes are mouse drags in the middle of the screen, buttons are clicked where they show.
class LevelAidsTest : public SceneFlowTest {
protected:
    void UseLevels(const std::vector<std::vector<std::string_view>>& pictures) {
        std::vector<BuiltinLevelEntry> levels;
        for (const auto& picture : pictures) {
            const std::string code = CodeFromPicture(picture);
            const auto board = BoardModel::FromLevelCode(code);
            const auto solution = board ? FindShortestSolution(*board) : std::nullopt;
            levels.push_back({code, solution ? static_cast<int>(solution->size()) : 0});
        }
        RegisterGameScenes(host_.scenes(), levels);
    }
    // Opens the level and waits until the cube has landed and takes swipes.
    void Play(int scene) {
        Open(scene);
        ASSERT_TRUE(driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame));
    }
    // One swipe, then frames until the cube rests again (or the level is over).
    void Swipe(Direction swipe) {
        driver_.Drag({270.0f, 480.0f}, SwipeDrag(swipe), 1, kFrame);
        driver_.Frames(3, kFrame);
        driver_.RunUntil([this] { return History().CanUndo() || !Cube().playerHasControl; }, 10.0f,
                         kFrame);
        driver_.Frame(kFrame);
    }
    void Swipes(std::string_view letters) {
        for (Direction swipe : glissade::testing::Swipes(letters))
            Swipe(swipe);
    }
    // The mouse pressed and released over the centre of the named element, as a player
    // clicks it: the host's UI hit test decides what is clicked, as in the game.
    void ClickOn(const char* name) {
        const auto* rect = Find(name).GetComponent<engine::RectTransform>();
        driver_.input().SetMousePosition(engine::ScreenRectOf(*rect).centre());
        driver_.input().PressMouseButton(0);
        driver_.Frame(kFrame);
        driver_.input().ReleaseMouseButton(0);
        driver_.Frame(kFrame);
    }
    SwipeHistory& History() { return *Find("SwipeHistory").GetComponent<SwipeHistory>(); }
    int CubeSlot() { return SlotIndexAt(Cube().transform().position()); }
    GroundSlot& Slot(int index) {
        for (GroundSlot* slot : Find("Board").GetComponentsInChildren<GroundSlot>(true)) {
            if (slot->index == index) return *slot;
        }
        throw std::out_of_range("no slot " + std::to_string(index));
    }
};

}  // namespace glissade::testing
