/*
 * Builds the text of a daily result and, on a press, copies it and lets SayForAMoment report the
 * outcome in the button's label.
 */
#include "menus/share_daily_result.h"

#include "common/calendar_date.h"
#include "common/share_link.h"
#include "menus/momentary_label.h"
#include "platform/core/log.h"
#include "platform/services/clipboard.h"
#include "play/star_rating.h"

namespace glissade {

std::string DailyShareText(std::chrono::year_month_day date, int swipes, int par,
                           std::string_view pageAddress) {
    const std::string day = DateText(date);
    std::string text = "Glissade daily " + day + ": " + std::to_string(swipes) +
                       (swipes == 1 ? " swipe" : " swipes") + ", par " + std::to_string(par) + " " +
                       StarsText(StarsForSwipes(swipes, par));
    // The link stands on a line of its own and is left out without a page address.
    if (!pageAddress.empty()) text += "\n" + DailyLinkFor(pageAddress, day);
    return text;
}

void ShareDailyResult::Share() {
    const std::string text = DailyShareText(date, swipes, par, SharePageAddress());
    const bool copied = engine::DeviceClipboard().CopyText(text);
    if (!copied) engine::LogWarning("the clipboard did not take the daily result");
    // An earlier press's task must end first, or its late reset would replace this message before
    // its two seconds are over.
    StopAllTasks();
    StartTask(
        SayForAMoment(label, copied ? "Result copied" : "Could not copy", kLabel, kMessageSeconds));
}

}  // namespace glissade
