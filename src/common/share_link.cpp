/*
 * Turns a link fragment or pasted text into a level code, a date or a message for the player, and
 * builds the links in the other direction. ReadLevelText trims its input and passes a link on to
 * ReadShareLink, so both accept a code only when FindLevelCodeProblem finds nothing. The page
 * address is shared state: until SetSharePageAddress stores one, CopyForLevel hands out the bare
 * code.
 */
#include "common/share_link.h"

#include "common/calendar_date.h"
#include "common/level_code.h"

namespace glissade {

namespace {

constexpr std::string_view kLevelKey = "level=";
constexpr std::string_view kDailyKey = "daily=";

std::string& PageAddress() {
    static std::string address;
    return address;
}

ShareLink ReadDailyLink(std::string_view date) {
    if (!ParseDate(date)) {
        return {.problem = "This link's daily level cannot be played: '" + std::string(date) +
                           "' is not a date"};
    }
    return {.dailyDate = std::string(date)};
}

std::string_view PageOf(std::string_view pageAddress) {
    // Without a '#', find gives npos and substr keeps the whole address. Cutting here stops a page
    // opened from a link from gaining a second fragment.
    return pageAddress.substr(0, pageAddress.find('#'));
}

}  // namespace

ShareLink ReadShareLink(std::string_view fragment) {
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    if (fragment.starts_with(kDailyKey)) return ReadDailyLink(fragment.substr(kDailyKey.size()));
    if (!fragment.starts_with(kLevelKey)) return {};
    const std::string_view code = fragment.substr(kLevelKey.size());
    if (const auto problem = FindLevelCodeProblem(code)) {
        return {.problem = "This link's level cannot be played: " + *problem};
    }
    return {.levelCode = std::string(code)};
}

ShareLink ReadLevelText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A non-blank character exists by now, so the last search succeeds too: " 123\n" has first 1
    // and last 3, which keeps 3 characters.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (const std::size_t fragment = text.find("#level="); fragment != std::string_view::npos)
        return ReadShareLink(text.substr(fragment));
    // Text that does not start with a digit is no attempt at a code, so it gets no message.
    if (!IsDecimalDigit(text.front())) return {};
    if (const auto problem = FindLevelCodeProblem(text)) {
        return {.problem = "This level code cannot be played: " + *problem};
    }
    return {.levelCode = std::string(text)};
}

std::string ShareLinkFor(std::string_view pageAddress, std::string_view levelCode) {
    return std::string(PageOf(pageAddress)) + "#" + std::string(kLevelKey) + std::string(levelCode);
}

std::string DailyLinkFor(std::string_view pageAddress, std::string_view date) {
    return std::string(PageOf(pageAddress)) + "#" + std::string(kDailyKey) + std::string(date);
}

void SetSharePageAddress(std::string address) {
    PageAddress() = std::move(address);
}

const std::string& SharePageAddress() {
    return PageAddress();
}

LevelCopy CopyForLevel(std::string_view levelCode) {
    if (PageAddress().empty()) return {std::string(levelCode), "Code copied"};
    return {ShareLinkFor(PageAddress(), levelCode), "Link copied"};
}

}  // namespace glissade
