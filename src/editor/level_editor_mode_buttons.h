#pragma once

#include "board/slot_callbacks.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace glissade {

class ButtonLinks;
class CustomButton;
class RaycastSpawn;

// A tool button of the level editor, and the owner of the board-reset window.
class LevelEditorModeButtons : public engine::Behaviour {
public:
    // The editor's tools.
    enum class mode { none = 0, place = 1, remove = 2, rotate = 3 };

    // Every slot of the board subscribes its clear operation while it exists.
    static inline engine::Event<>& ClearAll = SlotCallbacks::ClearAll;

    ButtonLinks* buttonLinks = nullptr;
    RaycastSpawn* spawnScript = nullptr;
    // The button image's colour while this tool is active.
    engine::Color color{1.0f};
    mode myMode = mode::none;
    engine::GameObject* confirmWindow = nullptr;
    // The pressed look on the same object; looked up when the object is created.
    CustomButton* button = nullptr;

    void Awake() override;
    // Keeps the buttons showing the active tool, also after other code changed it.
    void Update() override;

    void Pressed();
    void Unpressed();
    void OpenConfirm();
    void HideConfirm();
    void ResetLevel();
};

}  // namespace glissade
