/*
 * Runs the client's writes, reads, counts and page draws against the card service, each as a
 * coroutine that outlives the call that started it. A task sends its request, then looks once a
 * frame at a local optional, which a callback fills when Update polls the HTTP client. Writes end
 * silently, while reads and counts report through CardUpdated and AmountUpdated. A random draw
 * stores its page in pages_, from which single cards are later served without a request, so the
 * draw has to come first. Every request passes the Usable check before it is sent.
 */
#include "shared_levels/trello_functions.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/render/screen_capture.h"
#include "shared_levels/card_cursor.h"
#include "shared_levels/card_reply.h"
#include "shared_levels/card_settings.h"

namespace glissade {

namespace {

constexpr const char* kReadFailed = "error getting cards";

// Counts a read from its start to its end, however the task ends.
class ReadInFlight {
public:
    explicit ReadInFlight(int& count) : count_(count) { ++count_; }
    ~ReadInFlight() { --count_; }
    // A copy would count down a second time for a single count up, so copying is ruled out.
    ReadInFlight(const ReadInFlight&) = delete;
    ReadInFlight& operator=(const ReadInFlight&) = delete;

private:
    int& count_;
};

// Both queries ask for one card and only its id, which is all that RandomCursor needs to know the
// two ends of a list's span.
constexpr const char* kNewestCard = "limit=1&fields=id";
constexpr const char* kOldestCard = "limit=1&fields=id&since=000000000000000000000000";

// With direction "before" and cursor "abc" this gives "limit=50&fields=name&before=abc". An empty
// cursor leaves the bound out, so the read is not tied to any point of the list.
std::string PageQuery(const char* direction, const std::string& cursor) {
    std::string query = "limit=" + std::to_string(TrelloFunctions::kDrawPage) + "&fields=name";
    if (!cursor.empty()) query += std::string("&") + direction + "=" + cursor;
    return query;
}

void LogRefusedWrite() {
    engine::LogWarning("card not sent: the card service or an identifier is not usable");
}

}  // namespace

TrelloFunctions::TrelloFunctions() {
    // Without active settings the pointer stays null and the endpoint empty. Usable then refuses
    // every identifier: writes are logged and dropped, reads are answered as failed.
    if (const CardSettings* settings = ActiveCardSettings()) {
        // This points into the settings and copies nothing, so the settings must outlive the
        // client. The endpoint below is a copy.
        trelloData = &settings->credentials;
        endpoint = settings->endpoint;
    }
}

void TrelloFunctions::Update() {
    // Waiting tasks get their replies from this call; if it stopped, their loops would go round
    // for ever.
    http_.Poll();
}

void TrelloFunctions::PostCard(const std::string& name, const std::string& description,
                               const std::string& listID) {
    // The tasks take their arguments by value because they go on in later frames, when the
    // references given here may no longer be valid.
    StartTask(PostTrelloCard(name, description, listID));
}

void TrelloFunctions::PostCard(const TrelloCard& card, const std::string& listID,
                               bool takeScreenshot) {
    StartTask(takeScreenshot ? PostTrelloCardWithScreenshot(card, listID)
                             : PostTrelloCard(card, listID));
}

void TrelloFunctions::ArchiveCard(const std::string& cardID) {
    StartTask(ArchiveFirstCard(cardID));
}

void TrelloFunctions::QueueFirstCard(const std::string& listID) {
    StartTask(GetCards(listID));
}

void TrelloFunctions::QueueNumCard(const std::string& listID, int cardNumToFetch) {
    StartTask(GetCardsNum(listID, cardNumToFetch));
}

void TrelloFunctions::QueueCardAmount(const std::string& listID) {
    StartTask(GetCardAmount(listID));
}

void TrelloFunctions::QueueRandomPage(const std::string& listID) {
    StartTask(GetRandomPage(listID));
}

void TrelloFunctions::QueuePageCard(const std::string& listID, int position) {
    StartTask(GetPageCard(listID, position));
}

CardAddresses TrelloFunctions::Addresses() const {
    return {endpoint, trelloData ? *trelloData : TrelloData{}};
}

// Writes and the count pass true for withCredentials, card and page reads pass false. With an
// endpoint but no credentials, a list can therefore still be read while a post is refused.
bool TrelloFunctions::Usable(const std::string& id, bool withCredentials) const {
    return !endpoint.empty() && (trelloData || !withCredentials) && IsCardServiceId(id);
}

engine::HttpTransfer TrelloFunctions::Send(const engine::HttpRequest& request,
                                           std::optional<engine::HttpReply>& reply) {
    // The callback keeps a reference to the caller's optional, which must live as long as the
    // transfer. Callers declare reply before transfer, so the transfer is destroyed first.
    return http_.Send(request, [&reply](const engine::HttpReply& r) { reply = r; });
}

engine::HttpTransfer TrelloFunctions::SendRead(const std::string& address, bool withCredentials,
                                               const std::string& listID,
                                               std::optional<engine::HttpReply>& reply) {
    if (Usable(listID, withCredentials)) return Send({engine::HttpMethod::get, address, {}}, reply);
    // Filling the optional ends the caller's wait loop. The address was already built from the
    // identifier before the check, but here it is dropped unsent.
    reply = engine::HttpReply{};
    return {};
}

engine::HttpRequest TrelloFunctions::CreateCardRequest(const TrelloCard& card,
                                                       const std::string& listID) const {
    engine::HttpRequest request{engine::HttpMethod::post, Addresses().CreateCard(),
                                card.GetPostBody()};
    request.form.AddField("idList", listID);
    if (trelloData && trelloData->uploadPass) {
        request.form.AddField("key", trelloData->key);
        request.form.AddField("token", trelloData->token);
    }
    return request;
}

engine::Task TrelloFunctions::PostTrelloCard(std::string name, std::string description,
                                             std::string listID) {
    // This overload is no coroutine itself: it builds the card and hands back the task of the
    // overload below.
    return PostTrelloCard(TrelloCard(std::move(name), std::move(description)), std::move(listID));
}

engine::Task TrelloFunctions::PostTrelloCard(TrelloCard card, std::string listID) {
    if (!Usable(listID, true)) {
        LogRefusedWrite();
        co_return;
    }
    std::optional<engine::HttpReply> reply;
    const auto transfer = Send(CreateCardRequest(card, listID), reply);
    // The loop keeps the coroutine's frame, and with it reply and transfer, alive until the
    // callback has run.
    while (!reply)
        co_await engine::WaitOneFrame{};
}

engine::Task TrelloFunctions::PostTrelloCardWithScreenshot(TrelloCard card, std::string listID) {
    // The capture has to wait until the frame is drawn. The check follows the wait but precedes
    // the capture, so a refused card costs no PNG encoding.
    co_await engine::WaitForEndOfFrame{};
    if (!Usable(listID, true)) {
        LogRefusedWrite();
        co_return;
    }
    const auto capture = engine::EncodePng(engine::CaptureScreen());
    auto request = CreateCardRequest(card, listID);
    AddAttachment(request.form, capture);
    std::optional<engine::HttpReply> reply;
    const auto transfer = Send(request, reply);
    while (!reply)
        co_await engine::WaitOneFrame{};
}

engine::Task TrelloFunctions::ArchiveFirstCard(std::string cardID) {
    // The order matters: trelloData is read on the right only after Usable, asked for credentials,
    // has ruled out a null pointer.
    if (!Usable(cardID, true) || trelloData->uploadPass) {
        LogRefusedWrite();
        co_return;
    }
    std::optional<engine::HttpReply> reply;
    const auto transfer =
        Send({engine::HttpMethod::put, Addresses().ArchiveCard(cardID), {}}, reply);
    while (!reply)
        co_await engine::WaitOneFrame{};
}

engine::Task TrelloFunctions::GetCards(std::string listID) {
    return GetCardsNum(std::move(listID), 0);
}

engine::Task TrelloFunctions::GetCardsNum(std::string listID, int cardNumToFetch) {
    const ReadInFlight counted(readsInFlight_);
    TrelloCard card;
    std::optional<engine::HttpReply> reply;
    const auto transfer = SendRead(Addresses().ReadCards(listID), false, listID, reply);
    // The wait comes before the test, so even a read that SendRead answered at once raises its
    // event in a later frame and not inside the Queue call.
    do {
        co_await engine::WaitOneFrame{};
    } while (!reply);
    if (reply->transportOk) {
        auto read = ReadCardPiece(reply->body, cardNumToFetch);
        // When the reply yields no card for this number, the task ends without an event and the
        // handlers stay registered. A failed transfer does raise the event, with a blank card.
        if (!read) co_return;
        card = std::move(*read);
    } else {
        engine::DebugLog(kReadFailed);
    }
    CardUpdated.Raise(card);
}

engine::Task TrelloFunctions::GetCardAmount(std::string listID) {
    const ReadInFlight counted(readsInFlight_);
    // Stays 0 when the transfer fails, which is how a handler tells a failure from an empty list,
    // counted as 1.
    int count = 0;
    std::optional<engine::HttpReply> reply;
    const auto transfer = SendRead(Addresses().CountCards(listID), true, listID, reply);
    do {
        co_await engine::WaitOneFrame{};
    } while (!reply);
    if (reply->transportOk) {
        count = CountCardPieces(reply->body);
    } else {
        engine::DebugLog(kReadFailed);
    }
    AmountUpdated.Raise(count);
}

// Each read waits for the one before: the cursor needs the list's span, the second page the
// first. Any transport failure ends the draw as a failed count.
engine::Task TrelloFunctions::GetRandomPage(std::string listID) {
    const ReadInFlight counted(readsInFlight_);
    // The old page goes first, so a card asked for during the draw or after a failed one is blank
    // and not from an earlier draw.
    pages_.erase(listID);
    std::optional<engine::HttpReply> reply;
    engine::HttpTransfer transfer;
    const auto send = [&](const std::string& query) {
        // Without the reset the next wait loop would end on the reply of the previous request.
        reply.reset();
        transfer = SendRead(Addresses().ReadPage(listID, query), false, listID, reply);
    };
    const auto firstId = [&reply] {
        const auto cards = PageCards(reply->body);
        return cards.empty() ? std::string() : cards.front().id;
    };
    send(kNewestCard);
    do {
        co_await engine::WaitOneFrame{};
    } while (!reply);
    bool failed = !reply->transportOk;
    const std::string newest = failed ? "" : firstId();
    if (!failed && !newest.empty() && !oldestIds_.contains(listID)) {
        send(kOldestCard);
        do {
            co_await engine::WaitOneFrame{};
        } while (!reply);
        failed = !reply->transportOk;
        // A failed read stores nothing here, so the next draw asks for the oldest card again.
        if (!failed) oldestIds_[listID] = firstId();
    }
    const std::string cursor = failed ? "" : RandomCursor(oldestIds_[listID], newest);
    std::vector<TrelloCard> page;
    if (!failed) {
        send(PageQuery("before", cursor));
        do {
            co_await engine::WaitOneFrame{};
        } while (!reply);
        failed = !reply->transportOk;
        if (!failed) page = PageCards(reply->body);
    }
    // Take a list of 30 cards with 12 before the cursor: 12 is below 50, so a second read fetches
    // the 18 on the other side. With an empty cursor the first read had no bound, and a short page
    // is already the whole list.
    if (!failed && !cursor.empty() && static_cast<int>(page.size()) < kDrawPage) {
        send(PageQuery("since", cursor));
        do {
            co_await engine::WaitOneFrame{};
        } while (!reply);
        failed = !reply->transportOk;
        if (!failed) AddNewCards(page, PageCards(reply->body));
    }
    // The two reads split the list at a random point; sorting by descending id removes any trace
    // of that split, so a position means the same card in every draw of an unchanged whole list.
    std::ranges::sort(page, std::greater<>(), &TrelloCard::id);
    if (failed) engine::DebugLog(kReadFailed);
    // Taken before the page is moved away below: 30 cards give 30, an empty page 1, a failure 0.
    const int count = failed ? 0 : std::max(static_cast<int>(page.size()), 1);
    if (!failed) pages_[listID] = std::move(page);
    // Raised after the page is stored, so a handler can ask for one of its cards straight away.
    AmountUpdated.Raise(count);
}

engine::Task TrelloFunctions::GetPageCard(std::string listID, int position) {
    const ReadInFlight counted(readsInFlight_);
    // No request is made, but the frame's wait keeps the event out of the Queue call. The page is
    // looked up afterwards, so the one held by then is used.
    co_await engine::WaitOneFrame{};
    TrelloCard card;
    if (const auto held = pages_.find(listID); held != pages_.end()) {
        const auto& cards = held->second;
        // Matches the count raised by the draw. With 3 cards, positions 0 to 2 are served and 3
        // ends without an event; an empty page has the single position 0, which gives a blank
        // card.
        const int size = std::max(static_cast<int>(cards.size()), 1);
        if (position < 0 || position >= size) co_return;
        if (position < static_cast<int>(cards.size())) card = cards[position];
    }
    CardUpdated.Raise(card);
}

}  // namespace glissade
