/*
 * Folds single finger events into the touch list that InputState holds for the frame. It copies
 * the list, changes or adds the entry with the finger's id, and puts the whole list back.
 */
#include "platform/input/finger_tracking.h"

#include <algorithm>
#include <vector>

namespace engine {

void TrackFinger(InputState& input, int fingerId, vec2 position, FingerChange change) {
    std::vector<Touch> touches;
    touches.reserve(static_cast<std::size_t>(input.touchCount()) + 1);
    for (int i = 0; i < input.touchCount(); ++i)
        touches.push_back(input.GetTouch(i));
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (change == FingerChange::down) {
        if (it == touches.end()) it = touches.insert(touches.end(), Touch{fingerId});
        *it = {fingerId, position, vec2(0.0f), TouchPhase::began};
    } else if (it != touches.end()) {
        // Added up because several moves may arrive within one frame: x going 10, 14, 17 gives a
        // delta of 7. InputState::EndFrame sets it back to zero.
        it->deltaPosition += position - it->position;
        it->position = position;
        if (change == FingerChange::up) {
            it->phase = TouchPhase::ended;
        } else if (change == FingerChange::canceled) {
            it->phase = TouchPhase::canceled;
        } else if (it->phase != TouchPhase::began) {
            // A touch that began this frame stays began, so a move arriving before the frame runs
            // does not hide its start.
            it->phase = TouchPhase::moved;
        }
    }
    input.SetTouches(std::move(touches));
}

}  // namespace engine
