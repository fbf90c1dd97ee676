// Level codes as typed, pasted or received: the check that the decoder relies on, and the level
// tool's pictures, whose every result must be a code that the check accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/level_code.h"
#include "common/level_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    glissade::FindLevelCodeProblem(text);

    std::vector<std::string_view> rows;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (const auto code = glissade::LevelCodeFromPicture(rows)) {
        if (glissade::FindLevelCodeProblem(*code)) std::abort();
    }
    return 0;
}
