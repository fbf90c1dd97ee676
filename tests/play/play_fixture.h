#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/board_fixture.h"
#include "board/ground_slot.h"
#include "common/swipe_drag.h"
#include "menus/menu_pause.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "play/player_movement.h"
#include "scenes/board_scene.h"
#include "scenes/play_scene.h"

namespace glissade::testing {

// A play scene (index 2) built from a level code, driven at 0.02 s frames, one fixed step each.
class PlayTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr int kPlayScene = 2;

    PlayTest() : driver_(host_) {
        host_.scenes().Register(kPlayScene, "TestPlay", [] { BuildPlayScene(WinMode::testPlay); });
    }

    // Loads the level and lets the board settle, as a player's first look at it would.
    void Start(const CodeBuilder& code, float settleSeconds = 0.1f) {
        host_.prefs().SetString("Seed", code.str());
        host_.LoadSceneNow(kPlayScene);
        driver_.RunFor(settleSeconds, kFrame);
    }

    PlayerMovement& Cube() {
        return *engine::FindWithTag("Player")->GetComponent<PlayerMovement>();
    }
    engine::vec3 CubePosition() { return Cube().transform().position(); }
    int CubeSlot() { return SlotIndexAt(CubePosition()); }
    bool CubeAtRest() { return glm::length(Cube().rb->velocity()) <= Cube().maxVelocityToMove; }

    // A 50-pixel drag of the primary pointer; the swipe is raised in its second frame.
    void Swipe(Direction direction) {
        driver_.Drag({270.0f, 480.0f}, SwipeDrag(direction, 50.0f), 1, kFrame);
    }
    // Swipes, each once the cube is at rest, and waits until it rests again and has been
    // snapped onto its cell.
    void Play(std::string_view swipes) {
        for (char c : swipes) {
            Settle();
            Swipe(DirectionOf(c));
        }
        Settle();
        driver_.Frame(kFrame);
    }
    // False when the cube still moves after 30 s.
    bool Settle() {
        return driver_.RunUntil([this] { return CubeAtRest(); }, 30.0f, kFrame);
    }

    engine::GameObject* Block(int slot) { return SlotAt(slot).holding.get(); }
    GroundSlot& SlotAt(int index) {
        for (const auto& object : host_.objects()) {
            if (auto* slot = object->GetComponent<GroundSlot>(); slot && slot->index == index) {
                return *slot;
            }
        }
        throw std::out_of_range("no slot " + std::to_string(index));
    }

    static Direction DirectionOf(char c) { return DirectionOfLetter(c).value_or(Direction::none); }

    engine::Host host_;
    engine::HeadlessDriver driver_;
};

// Slots of row 4, the row most scenarios play in: column c is slot 48 + c; swiping right
// moves the cube to higher columns.
inline int Row4(int column) {
    return 48 + column;
}

}  // namespace glissade::testing
