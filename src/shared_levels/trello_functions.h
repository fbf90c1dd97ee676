#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/net/http_client.h"
#include "shared_levels/card_addresses.h"
#include "shared_levels/trello_card.h"

namespace glissade {

// The card client. Every operation returns at once; its request runs as a timed task on
// this object, and the reply is handled in a later frame. Reads and counts reach their users
// through the two global one-shot events: a raise calls every handler registered so far and
// then empties the list, so a user registers again before every request. If this object is
// destroyed or switched off first, the reply is never handled.
class TrelloFunctions : public engine::Behaviour {
public:
    TrelloFunctions();

    // Credentials of every request that carries them; the base address of every request.
    const TrelloData* trelloData = nullptr;
    std::string endpoint;

    inline static engine::OneShotEvent<const TrelloCard&> CardUpdated;
    inline static engine::OneShotEvent<int> AmountUpdated;

    // Cards of a drawn page: with titles of 408 digits a draw stays under 25 KB, and a list of
    // up to this many is drawn from whole, as one deck.
    static constexpr int kDrawPage = 50;

    void PostCard(const std::string& name, const std::string& description,
                  const std::string& listID);
    void PostCard(const TrelloCard& card, const std::string& listID, bool takeScreenshot);
    void ArchiveCard(const std::string& cardID);
    void QueueFirstCard(const std::string& listID);
    void QueueNumCard(const std::string& listID, int cardNumToFetch);
    void QueueCardAmount(const std::string& listID);
    // A draw from a list of any size: reads one page of at most kDrawPage cards (their titles)
    // just before a random point of the list's span, and a second one after that point when
    // the first is short, so that a short list is drawn from whole. The page, newest card
    // first (a whole list always in the same order), is held for the
    // list and AmountUpdated raised with its number of cards (an empty page counts 1, as an
    // empty list does; a failed read 0).
    void QueueRandomPage(const std::string& listID);
    // CardUpdated, in a later frame, with the card at the position of the page held for the
    // list (a blank card when none is held); nothing for a position out of range.
    void QueuePageCard(const std::string& listID, int position);
    // Counts and reads sent and not yet handled.
    int ReadsInFlight() const { return readsInFlight_; }

    void Update() override;

private:
    engine::Task PostTrelloCard(std::string name, std::string description, std::string listID);
    engine::Task PostTrelloCard(TrelloCard card, std::string listID);
    engine::Task PostTrelloCardWithScreenshot(TrelloCard card, std::string listID);
    engine::Task ArchiveFirstCard(std::string cardID);
    engine::Task GetCards(std::string listID);
    engine::Task GetCardsNum(std::string listID, int cardNumToFetch);
    engine::Task GetCardAmount(std::string listID);
    engine::Task GetRandomPage(std::string listID);
    engine::Task GetPageCard(std::string listID, int position);

    CardAddresses Addresses() const;
    // An identifier goes into an address only when it is well formed and the client is set up.
    bool Usable(const std::string& id, bool withCredentials) const;
    engine::HttpRequest CreateCardRequest(const TrelloCard& card, const std::string& listID) const;
    // Sends the request; the reply lands in reply once Update has polled it in.
    engine::HttpTransfer Send(const engine::HttpRequest& request,
                              std::optional<engine::HttpReply>& reply);
    // A read that cannot be sent is answered at once as a failed transfer.
    engine::HttpTransfer SendRead(const std::string& address, bool withCredentials,
                                  const std::string& listID,
                                  std::optional<engine::HttpReply>& reply);

    engine::HttpClient http_;
    int readsInFlight_ = 0;
    // The list's oldest card changes seldom: it is read once per list.
    std::map<std::string, std::string> oldestIds_;
    std::map<std::string, std::vector<TrelloCard>> pages_;
};

}  // namespace glissade
