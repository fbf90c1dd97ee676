#pragma once

#include <cstdint>
#include <string>

#include "menus/swipe_history.h"
#include "play/solver/solver.h"
#include "window_fixture.h"

// A level played in the real window with swipes as a player makes them.
class LevelWindowTest : public GameWindowTest {
protected:
    static glissade::SwipeHistory* History() {
        engine::GameObject* object = engine::FindObject("SwipeHistory");
        return object ? object->GetComponent<glissade::SwipeHistory>() : nullptr;
    }
    // The cube rests in the player's hands: a swipe now moves it.
    static bool CubeTakesSwipes() {
        const glissade::SwipeHistory* history = History();
        return history && history->CubeTakesSwipes();
    }
    static bool Won() { return engine::FindObject("VictoryPanel") != nullptr; }

    // Swipes once the cube takes swipes, then runs frames until the level has counted the
    // swipe and the cube rests again or the level is won.
    void PlaySwipe(glissade::Direction direction) {
        ASSERT_TRUE(FramesUntil(CubeTakesSwipes)) << "the cube never came to rest";
        const int before = History()->swipes();
        Swipe(direction);
        ASSERT_TRUE(FramesUntil([&] { return History()->swipes() > before; }))
            << "the swipe was not taken";
        ASSERT_TRUE(FramesUntil([] { return CubeTakesSwipes() || Won(); }));
    }

    // A shortest way from where the cube stands on the level of this code to its goal,
    // swiped in; returns once the victory panel shows.
    void PlayShortestSolution(const std::string& code) {
        ASSERT_TRUE(FramesUntil(CubeTakesSwipes));
        const auto board = glissade::BoardModel::FromLevelCode(code);
        ASSERT_TRUE(board) << code;
        const auto rest = glissade::FindShortestSolution(
            *board, History()->board()->ModelStateNow(), kSolverStateLimit);
        ASSERT_TRUE(rest.swipes) << code;
        for (glissade::Direction move : *rest.swipes)
            ASSERT_NO_FATAL_FAILURE(PlaySwipe(move));
        ASSERT_TRUE(FramesUntil(Won));
    }

    static constexpr std::uint32_t kSolverStateLimit = 100'000;
};
