/*
 * Copies the level's text to the clipboard and reports success or failure on the button's own
 * label.
 */
#include "editor/copy_level_link.h"

#include "common/share_link.h"
#include "menus/momentary_label.h"
#include "platform/core/log.h"
#include "platform/services/clipboard.h"

namespace glissade {

void CopyLevelLink::Copy() {
    const LevelCopy copy = CopyForLevel(levelCode);
    const bool copied = engine::DeviceClipboard().CopyText(copy.text);
    if (!copied) engine::LogWarning("the clipboard did not take the level's link");
    // An earlier message still running would otherwise reset the label in the middle of this one.
    StopAllTasks();
    StartTask(
        SayForAMoment(label, copied ? copy.message : "Could not copy", kLabel, kMessageSeconds));
}

}  // namespace glissade
