#pragma once

#include <string_view>

namespace glissade {

// The game's scene list by build index, each with the name it is registered and loaded by.
// Every built-in level has its own index from kFirstBuiltInLevel on, in the order they are
// played; they are named "Level 1", "Level 2", ...
struct SceneId {
    int index;
    std::string_view name;
};

inline constexpr SceneId kMainMenu{0, "MainMenu"};
inline constexpr SceneId kLevelEditor{1, "LevelEditor"};
inline constexpr SceneId kTestPlay{2, "TestPlay"};
// A level made by another player; it decodes "RandomSeed".
inline constexpr SceneId kRandomUserLevel{3, "RandomUserLevel"};

// Generated levels: the day's level and the endless climb. Below the list's start, so the
// built-in levels keep their indices and the list's end stays theirs.
inline constexpr SceneId kDailyLevel{-2, "DailyLevel"};
inline constexpr SceneId kEndlessLevel{-3, "EndlessLevel"};

inline constexpr int kMainMenuScene = kMainMenu.index;
inline constexpr int kLevelEditorScene = kLevelEditor.index;
inline constexpr int kTestPlayScene = kTestPlay.index;
inline constexpr int kRandomUserLevelScene = kRandomUserLevel.index;
inline constexpr int kFirstBuiltInLevel = 4;

}  // namespace glissade
