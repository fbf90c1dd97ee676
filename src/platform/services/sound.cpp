/*
 * Routes sound effects to one replaceable player, a silent one unless another is installed, so the
 * pointer is never null.
 */
#include "platform/services/sound.h"

namespace engine {

namespace {

class SilentPlayer : public SoundPlayer {
public:
    void Play(std::string_view, float) override {}
};

SilentPlayer silent;
SoundPlayer* installed = &silent;

}  // namespace

SoundPlayer& Sound() {
    return *installed;
}

void SetSoundPlayer(SoundPlayer* player) {
    installed = player ? player : &silent;
}

}  // namespace engine
