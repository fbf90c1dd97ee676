/*
 * Carries out the moderator's commands on a card store, printing results to one stream and
 * refusals to the other, with exit status 1 for a refusal. Listing, showing and unforced promotion
 * judge the card afresh through JudgeCard, so each may run a solver search per card. Rejecting and
 * promoting first pass through OpenCard, which turns away missing and archived cards alike.
 */
#include "moderation.h"

#include <ctime>
#include <iomanip>

#include "board_snapshot.h"
#include "common/level_picture.h"
#include "level_verdict.h"

namespace glissade::cards {

namespace {

// Formats seconds since the epoch in UTC: 86400 gives "1970-01-02_00:00", 16 characters, the width
// ListPending sets for the column. Zero and negative times count as unknown.
std::string DateText(std::int64_t seconds) {
    if (seconds <= 0) return "unknown";
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H:%M", &utc);
    return text;
}

const char* YesNo(bool yes) {
    return yes ? "yes" : "no";
}

std::string ListName(const StoredCard& card, const CardLists& lists) {
    if (card.idList == lists.upload) return "the upload list";
    if (card.idList == lists.play) return "the play list";
    return "list " + card.idList;
}

std::string DescriptionText(const LevelVerdict& verdict) {
    // This test must come first: JudgeCard stops at a bad title, leaving descriptionProblem empty
    // and descriptionWins false, which would read as "does not win the level".
    if (verdict.codeProblem) return "not played: the title is not a level code";
    if (verdict.descriptionProblem)
        return "not a recorded solution: " + *verdict.descriptionProblem;
    return verdict.descriptionWins ? "wins the level" : "does not win the level";
}

std::optional<StoredCard> OpenCard(CardStore& store, const std::string& cardId, std::ostream& err) {
    auto card = store.Card(cardId);
    if (card && !card->closed) return card;
    err << "glissade-cards: no open card " << cardId << "\n";
    return std::nullopt;
}

}  // namespace

int ListPending(CardStore& store, const CardLists& lists, std::ostream& out) {
    const auto cards = store.OpenCards(lists.upload);
    const auto columns = [&](const std::string& id, const std::string& date,
                             const std::string& screenshot, const std::string& wins,
                             const std::string& shortest) {
        // setw holds for the next field only, so each padded column sets its own; the last needs
        // none.
        out << std::left << std::setw(24) << id << "  " << std::setw(16) << date << "  "
            << std::setw(10) << screenshot << "  " << std::setw(4) << wins << "  " << shortest
            << "\n";
    };
    columns("id", "made (UTC)", "screenshot", "wins", "shortest");
    for (const auto& card : cards) {
        const auto verdict = JudgeCard(store, card);
        // The last column tries the found length first and falls to "unwinnable" only when the
        // search finished on a readable board. A card can show "yes" under wins and still be
        // "undecided", as the replay does not depend on the search.
        columns(card.id, DateText(card.created), YesNo(verdict.hasScreenshot),
                YesNo(verdict.descriptionWins),
                verdict.shortest      ? std::to_string(*verdict.shortest)
                : verdict.undecided   ? "undecided"
                : verdict.codeProblem ? "bad-code"
                                      : "unwinnable");
    }
    out << cards.size() << " pending\n";
    return 0;
}

int ShowCard(CardStore& store, const std::string& cardId, std::ostream& out, std::ostream& err) {
    // Read straight from the store rather than through OpenCard, so archived cards can be shown
    // too.
    const auto card = store.Card(cardId);
    if (!card) {
        err << "glissade-cards: no card " << cardId << "\n";
        return 1;
    }
    const CardLists lists{store.ListId("upload").value_or(""), store.ListId("play").value_or("")};
    const auto verdict = JudgeCard(store, *card);
    out << "card " << card->id << " in " << ListName(*card, lists)
        << (card->closed ? " (archived)" : "") << ", made " << DateText(card->created) << "\n";
    // DecodeBoard is reached only once the title has been read as a level code.
    if (!verdict.codeProblem) out << PictureOfBoard(DecodeBoard(card->name));
    out << "title: "
        << (verdict.codeProblem ? "not a level code: " + *verdict.codeProblem
                                : std::string("a level code"))
        << "\n"
        << "description: " << DescriptionText(verdict) << "\n"
        << "shortest win: " << ShortestText(verdict) << "\n"
        << "screenshot: " << YesNo(verdict.hasScreenshot) << "\n"
        << "verdict: " << (verdict.Winnable() ? "can be promoted" : "needs --force to promote")
        << "\n";
    return 0;
}

int RejectCard(CardStore& store, const std::string& cardId, std::ostream& out, std::ostream& err) {
    // OpenCard has already printed the reason; rejecting a card a second time therefore fails with
    // status 1.
    if (!OpenCard(store, cardId, err)) return 1;
    store.SetClosed(cardId, true);
    out << "rejected " << cardId << "\n";
    return 0;
}

int PromoteCard(CardStore& store, const CardLists& lists, const std::string& cardId, bool force,
                std::ostream& out, std::ostream& err) {
    const auto card = OpenCard(store, cardId, err);
    if (!card) return 1;
    // Force does not lift this rule: it skips only the judgement below, and with it the solver's
    // search.
    if (card->idList != lists.upload) {
        err << "glissade-cards: card " << cardId << " is not in the upload list\n";
        return 1;
    }
    if (!force) {
        const auto verdict = JudgeCard(store, *card);
        // A winning description is enough here even when the search gave up.
        if (!verdict.Winnable()) {
            err << "glissade-cards: not promoted: "
                << (verdict.codeProblem ? "the title is not a level code: " + *verdict.codeProblem
                                        : "the level cannot be shown winnable (shortest win: " +
                                              ShortestText(verdict) + ")")
                << "; --force promotes it anyway\n";
            return 1;
        }
    }
    // The card may have been moved or archived since it was read above, as judging takes time and
    // other instances can share the store, so the result of the move is checked as well.
    const auto moved = store.Move(cardId, lists.upload, lists.play);
    if (!moved) {
        err << "glissade-cards: no open card " << cardId << " in the upload list\n";
        return 1;
    }
    out << "promoted " << moved->id << "\n";
    return 0;
}

}  // namespace glissade::cards
