/*
 * Drives the swipe detector with a simulated mouse on a headless host and checks which directions
 * it raises. Loading scene 0 creates the detector, a recorder subscribed to the swipe event
 * collects what is raised, and the tests compare its list after stepping frames. They cover
 * direction, threshold, one swipe per touch, pausing, the stored vibration setting and repeated
 * scene loads. Fixture tests must call Start first, because the recorder pointer is null until
 * then.
 */
#include "play/swipe_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "menus/menu_pause.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace glissade::testing {
namespace {

// Records every swipe raised.
class SwipeRecorder : public engine::Behaviour {
public:
    std::vector<Direction> swipes;
    void Awake() override { SwipeEvents::SwipeInitiated.Subscribe(*this, &SwipeRecorder::Heard); }
    void Heard(Direction d) { swipes.push_back(d); }
};

class SwipeEventsTest : public ::testing::Test {
protected:
    SwipeEventsTest() : driver_(host_) {
        // Registering only stores the builder. It runs on each load of scene 0, so a reload
        // creates another detector object.
        host_.scenes().Register(0, "Detector", [] {
            engine::CreateObject("SwipeDetector").AddComponent<SwipeEvents>();
        });
    }
    void Start() {
        host_.LoadSceneNow(0);
        recorder_ = &engine::CreateObject("Recorder").AddComponent<SwipeRecorder>();
        // Keeps the recorder, and so recorder_, alive when a test loads the scene again.
        engine::DontDestroyOnLoad(recorder_->gameObject());
        driver_.Frame();
    }
    // Calling this again without Release moves the held pointer, so the same touch goes on.
    void Press(engine::vec2 at) {
        host_.input().SetMousePosition(at);
        host_.input().PressMouseButton(0);
        driver_.Frame();
    }
    void Release() {
        host_.input().ReleaseMouseButton(0);
        driver_.Frame();
    }
    const std::vector<Direction>& swipes() const { return recorder_->swipes; }

    // Declared before driver_, which is constructed from it and must be destroyed first.
    engine::Host host_;
    engine::HeadlessDriver driver_;
    SwipeRecorder* recorder_ = nullptr;
};

// Positive y is up. The drag (6, 7) is about 9.2 long, under the threshold of 10, so it raises
// nothing.
TEST_F(SwipeEventsTest, TheLongerAxisDecidesTiesGoVertical) {
    Start();
    const std::pair<engine::vec2, std::vector<Direction>> cases[] = {
        {{9.0f, 0.0f}, {}},
        {{10.0f, 0.0f}, {Direction::right}},
        {{0.0f, -10.0f}, {Direction::down}},
        {{10.0f, 10.0f}, {Direction::up}},
        {{-10.0f, -10.0f}, {Direction::down}},
        {{11.0f, 10.0f}, {Direction::right}},
        {{-11.0f, 10.0f}, {Direction::left}},
        {{6.0f, 7.0f}, {}},
    };
    for (const auto& [delta, expected] : cases) {
        recorder_->swipes.clear();
        driver_.Drag({100.0f, 100.0f}, delta);
        EXPECT_EQ(swipes(), expected) << delta.x << ", " << delta.y;
    }
}

TEST_F(SwipeEventsTest, TheThresholdIsInPointsAtEveryPixelDensity) {
    Start();
    // A shaky 4-point tap must not cost a swipe on a phone of ratio 3; a 20-point one swipes.
    const struct {
        float ratio;
        float points;
        std::size_t swipes;
    } cases[] = {
        {1.0f, 9.0f, 0}, {1.0f, 10.0f, 1}, {2.0f, 9.0f, 0},   {2.0f, 10.0f, 1},   {3.0f, 4.0f, 0},
        {3.0f, 9.0f, 0}, {3.0f, 20.0f, 1}, {2.625f, 4.0f, 0}, {2.625f, 20.0f, 1},
    };
    for (const auto& c : cases) {
        recorder_->swipes.clear();
        host_.input().SetPixelsPerPoint(c.ratio);
        // Converts points to pixels: 4 points at ratio 3 is a 12-pixel drag, which would count as
        // a swipe if the threshold of 10 were in pixels.
        driver_.Drag({300.0f, 300.0f}, {c.points * c.ratio, 0.0f});
        EXPECT_EQ(swipes().size(), c.swipes) << c.points << " points at ratio " << c.ratio;
    }
    host_.input().SetPixelsPerPoint(1.0f);
}

TEST_F(SwipeEventsTest, ASwipeFiresWhileTheFingerIsDownAndOnlyOncePerTouch) {
    Start();
    Press({0.0f, 0.0f});
    Press({0.0f, 12.0f});
    EXPECT_EQ(swipes(), std::vector{Direction::up});
    // Measured from where the touch began, in any direction: nothing more until lifted.
    Press({-40.0f, 12.0f});
    Press({0.0f, -30.0f});
    EXPECT_EQ(swipes().size(), 1u);
    Release();
    driver_.Drag({0.0f, 0.0f}, {-20.0f, 0.0f});
    EXPECT_EQ(swipes(), (std::vector{Direction::up, Direction::left}));
}

TEST_F(SwipeEventsTest, WhilePausedNothingIsRaisedAndTheTouchStaysArmed) {
    Start();
    MenuPause::active = true;
    Press({0.0f, 0.0f});
    Press({30.0f, 0.0f});
    EXPECT_TRUE(swipes().empty());
    MenuPause::active = false;
    // The pointer does not move in this frame, so the swipe comes from the 30 units between it and
    // the touch's start, which was kept through the pause.
    Press({30.0f, 0.0f});
    EXPECT_EQ(swipes(), std::vector{Direction::right});
}

TEST_F(SwipeEventsTest, VibrationIsAllowedUntilTheStoreSaysOtherwise) {
    Start();
    EXPECT_TRUE(SwipeEvents::vibration.get());
    // The fallback of -1 tells a missing key from a stored one, so reading 1 shows that the
    // default was written to the store.
    EXPECT_EQ(host_.prefs().GetInt("vibrate", -1), 1);
    SwipeEvents::SetVibration(false);
    EXPECT_EQ(host_.prefs().GetInt("vibrate", -1), 0);
}

// Uses its own host instead of the fixture because the zero must be stored before the detector is
// created.
TEST(SwipeEventsStore, AStoredZeroKeepsVibrationOffOnTheNextStart) {
    engine::Host host;
    host.prefs().SetInt("vibrate", 0);
    engine::CreateObject("SwipeDetector").AddComponent<SwipeEvents>();
    EXPECT_FALSE(SwipeEvents::vibration.get());
    EXPECT_EQ(host.prefs().GetInt("vibrate", -1), 0);
}

TEST_F(SwipeEventsTest, ASceneWithAnotherDetectorLeavesOneWorking) {
    Start();
    SwipeEvents* first = SwipeEvents::instance->get();
    for (int load = 0; load < 2; ++load) {
        host_.scenes().Load(0);
        driver_.Frames(2);
    }
    EXPECT_EQ(SwipeEvents::instance->get(), first);
    int detectors = 0;
    for (const auto& object : host_.objects())
        detectors += object->GetComponent<SwipeEvents>() ? 1 : 0;
    // Three scene loads ran the builder three times, yet one detector remains, and the check above
    // shows it is the first.
    EXPECT_EQ(detectors, 1);
    driver_.Drag({0.0f, 0.0f}, {0.0f, -50.0f});
    EXPECT_EQ(swipes(), std::vector{Direction::down});
}

}  // namespace
}  // namespace glissade::testing
