#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_fixture.h"
#include "board/builtin_levels.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/player_movement.h"
#include "scenes/game_scene_table.h"

namespace glissade::testing {

// Three built-in levels, each won by one swipe to the right along row 4: the cube, five
// coins, then the goal; the levels differ in where the row starts.
inline std::vector<BuiltinLevelEntry> OneSwipeLevels() {
    std::vector<BuiltinLevelEntry> levels;
    for (int start : {48, 49, 50}) {
        CodeBuilder code;
        code.Put(start, 1);
        for (int coin = 1; coin <= 5; ++coin)
            code.Put(start + coin, 3);
        code.Put(start + 6, 2).Put(start + 7, 4);
        levels.push_back({code.str(), 1});
    }
    return levels;
}

// The game's scene table with those levels (scenes 4 to 6 after the main menu), driven at
// 0.02 s frames.
class SceneFlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    SceneFlowTest() : driver_(host_) { RegisterGameScenes(host_.scenes(), OneSwipeLevels()); }

    void Open(int index) {
        host_.LoadSceneNow(index);
        driver_.Frame(kFrame);
    }
    engine::GameObject& Find(const char* name) {
        engine::GameObject* object = engine::FindObject(name);
        if (!object) throw std::runtime_error(std::string("no object ") + name);
        return *object;
    }
    void Click(const char* name) { Find(name).GetComponent<engine::Button>()->Click(); }
    // The text of a label found by its path: a scene object's name, then child names.
    std::string Text(std::string_view path) {
        std::vector<std::string> names;
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            names.emplace_back(path.substr(start, end - start));
            start = end + 1;
        }
        engine::Transform* at = &Find(names.front().c_str()).transform();
        for (std::size_t i = 1; at && i < names.size(); ++i)
            at = at->Find(names[i]);
        if (!at) throw std::runtime_error("no label " + std::string(path));
        return at->gameObject().GetComponent<engine::Text>()->text;
    }
    // Runs frames until a requested scene load has happened; the scene then active.
    int AfterLoad() {
        driver_.RunUntil([this] { return !host_.scenes().loadPending(); }, 1.0f, kFrame);
        driver_.Frame(kFrame);
        return host_.scenes().activeIndex();
    }
    PlayerMovement& Cube() {
        return *engine::FindWithTag("Player")->GetComponent<PlayerMovement>();
    }
    bool CubeTakesSwipes() { return Cube().isActiveAndEnabled(); }
    void SwipeRight() { driver_.Drag({270.0f, 480.0f}, {50.0f, 0.0f}, 1, kFrame); }
    // Waits for the blocks to land, swipes the level's one move and waits for the victory panel.
    bool WinLevel() {
        if (!driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame)) return false;
        SwipeRight();
        const bool won = driver_.RunUntil(
            [] { return engine::FindObject("VictoryPanel") != nullptr; }, 10.0f, kFrame);
        // The panel's controls start in the frame after it is shown.
        driver_.Frame(kFrame);
        return won;
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
};

}  // namespace glissade::testing
