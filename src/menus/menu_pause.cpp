#include "menus/menu_pause.h"

#include "menus/scene_indices.h"
#include "platform/core/host.h"

namespace glissade {

namespace {
constexpr float kDefaultVolume = 0.5f;
}  // namespace

void MenuPause::Awake() {
    active = false;
    if (!pausePanel) pausePanel = engine::FindObject("PauseMenu");
    engine::PreferenceStore& prefs = engine::Prefs();
    if (!prefs.HasKey("Sound")) prefs.SetInt("Sound", 1);
    if (gameObject().name() == "SoundToggleButton") ShowSoundIcon(prefs.GetInt("Sound", 1) == 1);
    if (!prefs.HasKey("Volume")) prefs.SetFloat("Volume", kDefaultVolume);
    if (gameObject().name() == "VolumeSlider" && volumeSlider) {
        volumeSlider->setValue(prefs.GetFloat("Volume", kDefaultVolume));
    }
}

// The panel is shown before the flag is set: the first showing wakes the panel's own controls,
// which clear the flag as they are created.
void MenuPause::OpenPanel() {
    if (!pausePanel) return;
    const bool showing = pausePanel->activeSelf();
    pausePanel->SetActive(!showing);
    active = !showing;
}

void MenuPause::ClosePanel() {
    if (pausePanel) pausePanel->SetActive(false);
    active = false;
}

void MenuPause::ToggleSound() {
    engine::PreferenceStore& prefs = engine::Prefs();
    const bool on = prefs.GetInt("Sound", 1) == 1;
    prefs.SetInt("Sound", on ? 0 : 1);
    ShowSoundIcon(!on);
}

void MenuPause::ShowSoundIcon(bool on) {
    if (SoundIcon) SoundIcon->sprite = on ? soundOn : soundOff;
}

void MenuPause::VolumeChanged() {
    if (volumeSlider) engine::Prefs().SetFloat("Volume", volumeSlider->value());
}

void MenuPause::ResetLevel() {
    active = false;
    engine::Scenes().Load(engine::Scenes().activeIndex());
}

void MenuPause::BackToEditor() {
    engine::Scenes().Load(kLevelEditorScene);
}

void MenuPause::BacktoMenu() {
    engine::Scenes().Load(kMainMenuScene);
}

}  // namespace glissade
