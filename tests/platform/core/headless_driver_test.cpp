/*
 * Checks the pointer input that the driver's Drag produces, as a behaviour sees it frame by frame.
 * PointerLog samples the input in each Update, and the test compares the whole sequence at once.
 */
#include <ostream>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/host_fixture.h"

namespace {

using engine::vec2;

// What the primary pointer looked like in one frame.
struct PointerFrame {
    bool down;
    bool held;
    bool up;
    vec2 position;
    bool operator==(const PointerFrame&) const = default;
};

// Lets a failed comparison print readable frames.
std::ostream& operator<<(std::ostream& out, const PointerFrame& f) {
    return out << "{down " << f.down << " held " << f.held << " up " << f.up << " at "
               << f.position.x << "," << f.position.y << "}";
}

class PointerLog : public engine::Behaviour {
public:
    std::vector<PointerFrame> frames;
    void Update() override {
        const engine::InputState& in = engine::Input();
        frames.push_back({in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0),
                          in.mousePosition()});
    }
};

TEST_F(HostTest, DragPressesMovesAndReleasesInConsecutiveFrames) {
    auto& log = engine::CreateObject("Pointer").AddComponent<PointerLog>();
    // The movement is split into three steps of (-20, 10), which run from (100, 50) to (40, 80).
    // The press takes a frame before them and the release one after, at the final position.
    driver.Drag({100, 50}, {-60, 30}, 3);
    // One idle frame more shows that the up flag lasts a single frame.
    driver.Frame();
    const std::vector<PointerFrame> expected{
        {true, true, false, {100, 50}}, {false, true, false, {80, 60}},
        {false, true, false, {60, 70}}, {false, true, false, {40, 80}},
        {false, false, true, {40, 80}}, {false, false, false, {40, 80}},
    };
    EXPECT_EQ(log.frames, expected);
}

}  // namespace
