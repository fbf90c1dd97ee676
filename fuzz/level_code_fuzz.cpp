// Level codes as typed, pasted or received, read by the board model: a code that reads fully
// is written back exactly as it came, and the reading agrees with the check that callers use.
// The level tool's pictures, too, whose every result must read fully.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/level_code.h"
#include "common/level_picture.h"

namespace {

void ReadCode(std::string_view text) {
    const glissade::LevelCodeReading reading = glissade::ReadLevelCode(text);
    if (reading.problem.has_value() != glissade::FindLevelCodeProblem(text).has_value())
        std::abort();
    if (!reading.problem && reading.board.LevelCode() != text) std::abort();
}

void ReadPicture(std::string_view text) {
    std::vector<std::string_view> rows;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (const auto code = glissade::LevelCodeFromPicture(rows)) {
        if (glissade::FindLevelCodeProblem(*code)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadCode(text);
    ReadPicture(text);
    return 0;
}
