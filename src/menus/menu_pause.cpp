#include "menus/menu_pause.h"

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"

namespace glissade {

void MenuPause::Awake() {
    active = false;
    engine::PreferenceStore& prefs = engine::Prefs();
    if (!prefs.HasKey(prefkeys::kSound)) prefs.SetInt(prefkeys::kSound, prefkeys::kDefaultSound);
    if (gameObject().name() == "SoundToggleButton")
        ShowSoundIcon(prefs.GetInt(prefkeys::kSound, prefkeys::kDefaultSound) == 1);
    if (!prefs.HasKey(prefkeys::kVolume))
        prefs.SetFloat(prefkeys::kVolume, prefkeys::kDefaultVolume);
    if (gameObject().name() == "VolumeSlider" && volumeSlider) {
        volumeSlider->setValue(prefs.GetFloat(prefkeys::kVolume, prefkeys::kDefaultVolume));
    }
}

// The panel is shown before the flag is set: the first showing wakes the panel's own controls,
// which clear the flag as they are created.
void MenuPause::OpenPanel() {
    if (!pausePanel) return;
    const bool showing = pausePanel->activeSelf();
    // Over a won level the victory panel's buttons are the way on.
    if (!showing && victoryPanel && victoryPanel->activeInHierarchy()) return;
    pausePanel->SetActive(!showing);
    active = !showing;
}

void MenuPause::ClosePanel() {
    if (pausePanel) pausePanel->SetActive(false);
    active = false;
}

void MenuPause::ToggleSound() {
    engine::PreferenceStore& prefs = engine::Prefs();
    const bool on = prefs.GetInt(prefkeys::kSound, prefkeys::kDefaultSound) == 1;
    prefs.SetInt(prefkeys::kSound, on ? 0 : 1);
    ShowSoundIcon(!on);
}

void MenuPause::ShowSoundIcon(bool on) {
    if (SoundIcon) SoundIcon->sprite = on ? soundOn : soundOff;
}

void MenuPause::VolumeChanged() {
    if (volumeSlider) engine::Prefs().SetFloat(prefkeys::kVolume, volumeSlider->value());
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
