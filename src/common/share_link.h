#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glissade {

// What the fragment of the page's address (the part after '#') asks for.
struct ShareLink {
    // The level code of a "level=" fragment that decodes fully.
    std::optional<std::string> levelCode;
    // The date of a "daily=" fragment that is a real date.
    std::optional<std::string> dailyDate;
    // Why a "level=" or "daily=" fragment cannot be played, in the player's words; empty
    // otherwise.
    std::string problem;
};

// Reads "#level=<408 digits>" or "#daily=YYYY-MM-DD" (the '#' may be left out). Anything else
// asks for nothing; a link with a bad code or date says what is wrong with it.
ShareLink ReadShareLink(std::string_view fragment);

// Reads what a player pastes or passes on the command line: a share link (anything with a
// "#level=" fragment) or a bare level code, with blanks around it ignored. Any other text asks
// for nothing; a bad code says what is wrong with it.
ShareLink ReadLevelText(std::string_view text);

// The address that opens the level: the page's address without its fragment, then
// "#level=" and the code.
std::string ShareLinkFor(std::string_view pageAddress, std::string_view levelCode);

// The address that opens the daily level of a date: "#daily=" and the date.
std::string DailyLinkFor(std::string_view pageAddress, std::string_view date);

// The page that share links open: the web page's own address, or the desktop's setting;
// empty when there is none.
void SetSharePageAddress(std::string address);
const std::string& SharePageAddress();

// What "Copy link" puts on the clipboard for a level, and the words that tell the player.
struct LevelCopy {
    std::string text;
    std::string message;
};
// The level's link when there is a page to open it; otherwise its code alone.
LevelCopy CopyForLevel(std::string_view levelCode);

}  // namespace glissade
