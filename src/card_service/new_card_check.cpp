/*
 * Tests a new card's name, description and attachments in turn and returns the text of the first
 * problem found.
 */
#include "card_service/new_card_check.h"

#include <string_view>

#include "common/level_code.h"

namespace glissade::cards {

bool IsPng(const std::string& bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Strictly greater, so a file of just the 8 signature bytes is refused.
    return bytes.size() > kSignature.size() && bytes.starts_with(kSignature);
}

std::optional<std::string> FindNewCardProblem(const NewCard& card) {
    // Counted in bytes, and 16384 still passes; testing this first keeps overlong names from
    // FindLevelCodeProblem.
    if (card.name.size() > kLongestText) return "invalid value for name";
    if (const auto problem = FindLevelCodeProblem(card.name)) {
        return "invalid value for name: not a level code: " + *problem;
    }
    if (card.desc.size() > kLongestText) return "invalid value for desc";
    for (const auto& attachment : card.attachments) {
        if (!IsPng(attachment.bytes)) return "invalid value for fileSource: not a PNG image";
    }
    return std::nullopt;
}

}  // namespace glissade::cards
