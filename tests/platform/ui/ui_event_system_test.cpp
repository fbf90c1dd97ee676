/*
 * Drives the UI event system with a simulated mouse, one frame per step, and records what the
 * button, the slider and the pointer callbacks report. The callbacks append to one shared list of
 * strings, so the tests can check the order of events as well as their number. Input has to be set
 * before the frame runs, because that is when the event system reads it.
 */
#include "platform/ui/ui_event_system.h"

#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace {

// A 540 x 960 screen with a button in the middle and a slider below it.
class UiEventSystemTest : public HostTest {
protected:
    // The canvas member is initialised before this body runs, so elements can be added to it here.
    // One canvas unit is one pixel on this screen: the button covers x 170 to 370 and y 430 to
    // 530, the slider x 70 to 470 and y 160 to 200.
    UiEventSystemTest() {
        auto& buttonObject = engine::CreateUiElement(
            "Button", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        buttonObject.AddComponent<engine::Image>();
        button = &buttonObject.AddComponent<engine::Button>();
        button->AddListener([this] { calls.push_back("click"); });
        auto& sliderObject = engine::CreateUiElement(
            "Slider", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 40}});
        slider = &sliderObject.AddComponent<engine::Slider>();
        slider->onValueChanged.push_back(
            [this](float v) { calls.push_back("value " + std::to_string(v)); });
    }

    // One frame of pointer input: the host's UI events see it as the frame begins.
    void Pointer(engine::vec2 at, bool held) {
        engine::InputState& input = host.input();
        input.SetMousePosition(at);
        if (held) {
            input.PressMouseButton(0);
        } else {
            input.ReleaseMouseButton(0);
        }
        driver.Frame();
    }

    engine::GameObject& canvas = engine::CreateCanvas("Canvas");
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(UiEventSystemTest, APressAndReleaseOverTheButtonClicksIt) {
    Pointer({270, 480}, true);
    EXPECT_EQ(host.uiEvents().pressedButton(), &button->gameObject());
    // The release is 30 pixels right of and 20 above the press but still on the button, so it
    // counts as a click.
    Pointer({300, 500}, false);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"click"});
    EXPECT_EQ(host.uiEvents().pressedButton(), nullptr);
}

TEST_F(UiEventSystemTest, ReleasingElsewhereOrPressingElsewhereDoesNotClick) {
    Pointer({270, 480}, true);
    // Press and release must both hit the button. The first pair of steps leaves it before the
    // release, the second only arrives there for the release.
    Pointer({20, 20}, false);
    Pointer({20, 20}, true);
    Pointer({270, 480}, false);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiEventSystemTest, ASwitchedOffButtonIgnoresTheClick) {
    button->interactable = false;
    Pointer({270, 480}, true);
    Pointer({270, 480}, false);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiEventSystemTest, DraggingASliderSetsItsValueAlongItsWidth) {
    // The slider's left edge is at x = 70, so 100 pixels along its 400 give 0.25.
    Pointer({70 + 100, 180}, true);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // This point is 50 pixels beyond the right edge: the drag keeps hold of the slider and the
    // value is clamped to 1. Letting go at the same place reports no further value.
    Pointer({70 + 400 + 50, 180}, true);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Pointer({70 + 400 + 50, 180}, false);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"value 0.250000", "value 1.000000"}));
}

TEST_F(UiEventSystemTest, PointerNotificationsReachTheElementOrItsParent) {
    auto& events_ = button->gameObject().AddComponent<engine::PointerEvents>();
    events_.onPointerEnter.push_back([this] { calls.push_back("enter"); });
    events_.onPointerExit.push_back([this] { calls.push_back("exit"); });
    events_.onPointerDown.push_back([this] { calls.push_back("down"); });
    events_.onPointerUp.push_back([this] { calls.push_back("up"); });
    // The icon lies over the middle of the button and has no handlers of its own, so a pointer at
    // the centre hits the icon and the notifications have to travel up to the button. The click
    // does so too, and it comes after the up notification.
    auto& icon = engine::CreateUiElement("Icon", button->gameObject(),
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    icon.AddComponent<engine::Image>();

    Pointer({270, 480}, true);
    Pointer({270, 480}, false);
    Pointer({10, 10}, false);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
