#pragma once

#include <string>

#include "common/pause_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace glissade {

// The pause button, the pause panel and its controls: each control carries its own copy, and
// all share whether a pause panel is open.
class MenuPause : public engine::Behaviour {
public:
    // True while a pause panel is open: no swipe is raised and no new move starts.
    static inline engine::RunStatic<bool>& active = pausePanelOpen;
    // The panel this control opens or closes; set with the scene.
    engine::Ref<engine::GameObject> pausePanel;
    // While it shows, the level is won and the pause panel stays shut; set with the scene.
    engine::Ref<engine::GameObject> victoryPanel;
    // The sprites of the sound icon.
    std::string soundOn;
    std::string soundOff;
    engine::Image* SoundIcon = nullptr;
    engine::Slider* volumeSlider = nullptr;

    void Awake() override;

    void OpenPanel();
    void ClosePanel();
    void ToggleSound();
    void VolumeChanged();
    void ResetLevel();
    void BackToEditor();
    void BacktoMenu();

private:
    void ShowSoundIcon(bool on);
};

}  // namespace glissade
