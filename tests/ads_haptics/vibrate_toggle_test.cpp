/*
 * Checks that the vibration switch stays the same in three places: the stored preference, the
 * static SwipeEvents::vibration and the sprite on the button. Menu builds a fresh host, stores a
 * starting value and loads a scene in which SwipeEvents reads it and VibrateToggle shows it.
 */
#include "ads_haptics/vibrate_toggle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/image.h"
#include "play/swipe_events.h"

namespace glissade {
namespace {

// A run of the game showing a menu with the swipe detector, which reads the stored switch,
// and the toggle button.
class Menu {
public:
    explicit Menu(std::optional<int> stored) {
        // Must come before the scene load, where the switch is read. With no value the key stays
        // absent, as on a first run.
        if (stored) host_.prefs().SetInt("vibrate", *stored);
        host_.scenes().Register(0, "Menu", [] {
            engine::CreateObject("SwipeEvents").AddComponent<SwipeEvents>();
            engine::GameObject& button = engine::CreateObject("VibrateButton");
            button.AddComponent<engine::Image>();
            VibrateToggle& toggle = button.AddComponent<VibrateToggle>();
            toggle.on = "vibrate_on";
            toggle.off = "vibrate_off";
        });
        host_.LoadSceneNow(0);
        driver_.Frame();
        toggle_ = host_.FindObjectOfType<VibrateToggle>();
    }

    VibrateToggle& toggle() { return *toggle_; }
    const std::string& shown() const { return toggle_->image->sprite; }
    // The fallback of -1 is neither on nor off, so a key that was never written shows up as such.
    int stored() { return host_.prefs().GetInt("vibrate", -1); }

private:
    engine::Host host_;
    engine::HeadlessDriver driver_{host_};
    // Owned by the host's scene, not by Menu.
    VibrateToggle* toggle_ = nullptr;
};

TEST(VibrateToggle, ShowsTheStoredSwitch) {
    // A missing value becomes 1, on. Just 1 counts as on among stored values: 2 shows as off and
    // is written back as 0.
    const struct {
        std::optional<int> stored;
        const char* shown;
        int storedAfter;
    } cases[] = {
        {std::nullopt, "vibrate_on", 1},
        {1, "vibrate_on", 1},
        {0, "vibrate_off", 0},
        {2, "vibrate_off", 0},
    };
    for (const auto& c : cases) {
        Menu menu(c.stored);
        EXPECT_EQ(menu.shown(), c.shown) << c.stored.value_or(-1);
        EXPECT_EQ(menu.stored(), c.storedAfter) << c.stored.value_or(-1);
    }
}

TEST(VibrateToggle, PressingFlipsAndStoresTheSwitch) {
    Menu menu(0);
    menu.toggle().Toggle();
    EXPECT_EQ(menu.shown(), "vibrate_on");
    // The flag is static and outlives a Menu, so it is checked after both presses, in both
    // directions.
    EXPECT_TRUE(SwipeEvents::vibration);
    EXPECT_EQ(menu.stored(), 1);
    menu.toggle().Toggle();
    EXPECT_EQ(menu.shown(), "vibrate_off");
    EXPECT_FALSE(SwipeEvents::vibration);
    EXPECT_EQ(menu.stored(), 0);
}

}  // namespace
}  // namespace glissade
