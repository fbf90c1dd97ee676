#include "editor/copy_level_link.h"

#include "common/share_link.h"
#include "platform/core/log.h"
#include "platform/services/clipboard.h"

namespace glissade {

void CopyLevelLink::Copy() {
    const LevelCopy copy = CopyForLevel(levelCode);
    const bool copied = engine::DeviceClipboard().CopyText(copy.text);
    if (!copied) engine::LogWarning("the clipboard did not take the level's link");
    StopAllTasks();
    StartTask(ShowMessage(copied ? copy.message : "Could not copy"));
}

engine::Task CopyLevelLink::ShowMessage(std::string message) {
    if (!label) co_return;
    label->text = std::move(message);
    co_await engine::WaitForSeconds{kMessageSeconds};
    label->text = kLabel;
}

}  // namespace glissade
