/*
 * Pulls single cards out of a reply by cutting its text, first between cards and then at quotes.
 * The pieces are views into the body, so it must stay alive while they are used; the returned card
 * holds its own strings. Each call cuts the body afresh and keeps no state.
 */
#include "shared_levels/card_reply.h"

#include <vector>

namespace glissade {

namespace {

// Every piece between separators, empty ones kept.
std::vector<std::string_view> Cut(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string* FieldForKey(TrelloCard& card, std::string_view token) {
    if (token == "desc") return &card.description;
    if (token == "id") return &card.id;
    if (token == "name") return &card.name;
    return nullptr;
}

}  // namespace

int CountCardPieces(std::string_view body) {
    return static_cast<int>(Cut(body, "},{").size());
}

std::optional<TrelloCard> ReadCardPiece(std::string_view body, int position) {
    const auto pieces = Cut(body, "},{");
    if (position < 0 || position >= static_cast<int>(pieces.size())) return std::nullopt;
    const auto tokens = Cut(pieces[position], "\"");
    TrelloCard card;
    // The quotes cut "id":"abc" into an empty token, id, a colon, abc and an empty token, so the
    // key at 1 has its value at 3.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string* field = FieldForKey(card, tokens[i]);
        if (!field || !field->empty()) continue;
        if (i + 2 >= tokens.size()) return std::nullopt;
        *field = tokens[i + 2];
    }
    return card;
}

}  // namespace glissade
