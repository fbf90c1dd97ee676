#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared_levels/trello_card.h"

namespace glissade {

// Replies are taken apart as text, never parsed as JSON: the body is cut at every "},{"
// and counting and picking by position both rest on that one cut, so they agree.

// The number of pieces of the body; a body without the separator counts 1.
int CountCardPieces(std::string_view body);

// The card in the piece at the position: each of "desc", "id" and "name" takes the first
// non-empty quoted value two tokens after its key. Nothing when the position is out of
// range or a key stands too near the end of the piece.
std::optional<TrelloCard> ReadCardPiece(std::string_view body, int position);

}  // namespace glissade
