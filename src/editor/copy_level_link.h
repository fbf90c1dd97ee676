#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

// "Copy link" for the level just made: puts its share link (or its code alone, with no page to
// open it) on the clipboard, and its label says for a moment what was copied.
class CopyLevelLink : public engine::Behaviour {
public:
    static constexpr float kMessageSeconds = 2.0f;
    static constexpr const char* kLabel = "Copy link";

    // Kept from when the test play began: an upload clears the editor's board.
    std::string levelCode;
    engine::Text* label = nullptr;

    void Copy();
};

}  // namespace glissade
