#pragma once

#include <optional>
#include <string>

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

    void PostCard(const std::string& name, const std::string& description,
                  const std::string& listID);
    void PostCard(const TrelloCard& card, const std::string& listID, bool takeScreenshot);
    void ArchiveCard(const std::string& cardID);
    void QueueFirstCard(const std::string& listID);
    void QueueNumCard(const std::string& listID, int cardNumToFetch);
    void QueueCardAmount(const std::string& listID);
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
};

}  // namespace glissade
