#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/ground_slot.h"
#include "common/level_code_builder.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "scenes/board_scene.h"

namespace glissade::testing {

// A headless host with the board scenes the level code cares about: 0 a played board,
// 2 the test play, 3 the random user level, 5 a board without slot colliders.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() : driver_(host_) {
        Register(0, "Board", {.isGeneratedLevel = false});
        Register(2, "TestPlay", {.isGeneratedLevel = true});
        Register(3, "RandomUserLevel", {.isGeneratedLevel = true});
    }

    void Register(int index, std::string name, const BoardSceneSettings& settings) {
        host_.scenes().Register(index, std::move(name), [this, settings] {
            BuildBoardScene(settings);
            if (sceneExtras_) sceneExtras_();
        });
    }

    // Loads the scene and runs its first frame, in which the stored code is decoded.
    void Start(int index) {
        host_.LoadSceneNow(index);
        driver_.Frame();
    }

    GroundSlot& Slot(int index) {
        for (const auto& object : host_.objects()) {
            if (auto* slot = object->GetComponent<GroundSlot>(); slot && slot->index == index) {
                return *slot;
            }
        }
        throw std::out_of_range("no slot " + std::to_string(index));
    }

    int CountKind(int kind) {
        int n = 0;
        for (int i = 0; i < kSlotCount; ++i)
            n += Slot(i).holdingIndex == kind ? 1 : 0;
        return n;
    }

    engine::PreferenceStore& prefs() { return host_.prefs(); }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    engine::LogCapture log_;
    // Runs inside every scene build, after the board.
    std::function<void()> sceneExtras_;
};

}  // namespace glissade::testing
