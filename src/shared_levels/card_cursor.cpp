/*
 * Picks random starting points in a list of cards and collects the pages read from there. Creation
 * times come out of the identifiers themselves, and AddNewCards drops the repeats that overlapping
 * pages bring.
 */
#include "shared_levels/card_cursor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/host/host.h"
#include "shared_levels/card_addresses.h"
#include "shared_levels/card_reply.h"

namespace glissade {

namespace {

constexpr int kFractionSteps = 1 << 30;

// Needs a checked identifier, as stoull throws on anything but digits. Eight hexadecimal digits
// can exceed a signed 32-bit integer, hence the 64 bits.
std::int64_t CreationSecond(std::string_view id) {
    return static_cast<std::int64_t>(std::stoull(std::string(id.substr(0, 8)), nullptr, 16));
}

}  // namespace

std::string RandomCursor(std::string_view oldestId, std::string_view newestId) {
    if (!IsCardServiceId(oldestId) || !IsCardServiceId(newestId)) return "";
    const std::int64_t oldest = CreationSecond(oldestId);
    // Both end seconds count: 100 and 103 give a span of 4, and a half fraction gives 102.
    // Identifiers in the wrong order give a span of 1, thus the oldest second.
    const std::int64_t span = std::max<std::int64_t>(CreationSecond(newestId) - oldest, 0) + 1;
    // The span may exceed an int: a random fraction of it instead.
    const std::int64_t second =
        oldest + span * engine::Random().Range(0, kFractionSteps) / kFractionSteps;
    char cursor[25];
    std::snprintf(cursor, sizeof cursor, "%08llx", static_cast<unsigned long long>(second));
    static constexpr char kHex[] = "0123456789abcdef";
    // Starts on the terminator that snprintf wrote after its eight digits.
    for (int digit = 8; digit < 24; ++digit)
        cursor[digit] = kHex[engine::Random().Range(0, 16)];
    cursor[24] = '\0';
    return cursor;
}

std::vector<TrelloCard> PageCards(std::string_view body) {
    std::vector<TrelloCard> cards;
    const int pieces = CountCardPieces(body);
    for (int piece = 0; piece < pieces; ++piece) {
        auto card = ReadCardPiece(body, piece);
        if (card && !card->id.empty()) cards.push_back(std::move(*card));
    }
    return cards;
}

void AddNewCards(std::vector<TrelloCard>& cards, const std::vector<TrelloCard>& more) {
    for (const auto& card : more) {
        if (std::ranges::none_of(cards, [&](const TrelloCard& held) { return held.id == card.id; }))
            cards.push_back(card);
    }
}

}  // namespace glissade
