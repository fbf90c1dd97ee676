#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards {

inline constexpr std::size_t kLongestText = 16384;
inline constexpr std::size_t kLargestAttachment = 2 * 1024 * 1024;

// Why the service refuses a new card, as the reply says it: a title that is not a level code,
// a description too long, an attachment that is not a PNG image. Nothing for a good card.
std::optional<std::string> FindNewCardProblem(const NewCard& card);

// True when the bytes begin with the PNG signature and hold more than it.
bool IsPng(const std::string& bytes);

}  // namespace glissade::cards
