#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/ground_slot.h"
#include "common/drawn_tile.h"
#include "common/level_code_builder.h"
#include "common/scene_ids.h"
#include "common/work_wait.h"
#include "editor/raycast_spawn.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"
#include "scenes/board_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/test_play_scene.h"

namespace glissade::testing {

// The editor (scene 1) and its test play (scene 2) in a headless host, with the UI's pointer
// handling run before every frame as the window runs it.
class EditorTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EditorTest() : driver_(host_) {
        host_.scenes().Register(kLevelEditorScene, "LevelEditor", BuildEditorScene);
        host_.scenes().Register(kTestPlayScene, "TestPlay", BuildTestPlayScene);
        // Over the board, clear of the menu.
        input().SetMousePosition({270.0f, 900.0f});
    }

    // Loads the editor (with "Seed" set first when a code is given) and runs its first frame.
    void OpenEditor(const std::optional<std::string>& seed = std::nullopt) {
        if (seed) host_.prefs().SetString("Seed", *seed);
        host_.LoadSceneNow(kLevelEditorScene);
        Frame();
    }

    void Frame(float duration = kFrame) { driver_.Frame(duration); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void RunFor(float seconds) {
        const double end = host_.clock().timeExact() + seconds - 1e-6;
        while (host_.clock().timeExact() < end)
            Frame();
    }
    // Frames until done() holds, for work that finishes beside the main thread (the solver).
    bool FramesUntil(const std::function<bool()>& done) {
        return FramesUntilWorkDone(driver_, done, kFrame);
    }

    // Where the centre of a slot's tile shows on screen: where a player clicks.
    static engine::vec2 PixelOf(int slot) {
        return DrawnTilePoint(*engine::Camera::main(), slot, engine::ScreenSize());
    }
    static engine::vec2 PixelOf(const char* element) {
        engine::GameObject* object = engine::FindObject(element);
        if (!object) throw std::out_of_range(std::string("no element ") + element);
        return engine::ScreenRectOf(*object->GetComponent<engine::RectTransform>()).centre();
    }

    // Mouse: one frame with the button held down at the point, and the release frame.
    void MouseDown(engine::vec2 at, int button = 0) {
        input().SetMousePosition(at);
        input().PressMouseButton(button);
        Frame();
    }
    void MouseUp(int button = 0) {
        input().ReleaseMouseButton(button);
        Frame();
    }
    void Click(const char* element) {
        MouseDown(PixelOf(element));
        MouseUp();
    }
    // One finger in the given phase at the point for one frame. As on a touch screen, the
    // first finger also drives the primary pointer.
    void Finger(engine::vec2 at, engine::TouchPhase phase) {
        input().SetTouches({{0, at, {}, phase}});
        DrivePointer(at, phase);
        Frame();
    }
    void Fingers(engine::vec2 a, engine::vec2 b, engine::TouchPhase phase) {
        input().SetTouches({{0, a, {}, phase}, {1, b, {}, phase}});
        DrivePointer(a, phase);
        Frame();
    }
    void NoFingers() {
        input().SetTouches({});
        Frame();
    }
    // A finger put down on one slot and lifted on another, moving one frame per slot between.
    void FingerAcross(std::initializer_list<int> slots) {
        auto it = slots.begin();
        Finger(PixelOf(*it), engine::TouchPhase::began);
        for (++it; it != slots.end(); ++it)
            Finger(PixelOf(*it), engine::TouchPhase::moved);
        Finger(PixelOf(*std::prev(slots.end())), engine::TouchPhase::ended);
    }

    GroundSlot& Slot(int index) {
        for (const auto& object : host_.objects()) {
            auto* slot = object->GetComponent<GroundSlot>();
            if (slot && slot->index == index && !object->destroying()) return *slot;
        }
        throw std::out_of_range("no slot " + std::to_string(index));
    }
    int Kind(int slot) { return Slot(slot).holdingIndex; }
    RaycastSpawn& Spawn() { return *engine::FindObjectOfType<RaycastSpawn>(); }

    engine::InputState& input() { return host_.input(); }

    void DrivePointer(engine::vec2 at, engine::TouchPhase phase) {
        input().SetMousePosition(at);
        if (phase == engine::TouchPhase::ended) {
            input().ReleaseMouseButton(0);
        } else {
            input().PressMouseButton(0);
        }
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    engine::LogCapture log_;
};

// Row 4 of the board: column c is slot 48 + c.
inline constexpr int kRow4 = 48;

// Row 4: the cube, five coins and the goal in a line, one swipe right wins.
inline std::string OneSwipeLevel(int row = kRow4) {
    return CodeWith({{row, kCube},
                     {row + 1, kCoin},
                     {row + 2, kCoin},
                     {row + 3, kCoin},
                     {row + 4, kCoin},
                     {row + 5, kCoin},
                     {row + 6, kGoal},
                     {row + 7, kWall}});
}

}  // namespace glissade::testing
