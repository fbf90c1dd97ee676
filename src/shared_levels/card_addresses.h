#pragma once

#include <string>
#include <string_view>

#include "shared_levels/trello_data.h"

namespace glissade {

// List and card identifiers are 24 hexadecimal digits; nothing else may go into an address.
bool IsCardServiceId(std::string_view id);

// The addresses of the card service's requests, the endpoint followed by the request's path.
// The writes and the count carry the credentials in the address; the card reads carry none.
// An upload pass goes in the card's form instead, and a count needs none.
struct CardAddresses {
    std::string endpoint;
    TrelloData credentials;

    std::string CreateCard() const;
    std::string ArchiveCard(std::string_view cardId) const;
    std::string CountCards(std::string_view listId) const;
    std::string ReadCards(std::string_view listId) const;
    // One page of the list by creation; `query` holds its paging parameters ("limit=20").
    std::string ReadPage(std::string_view listId, std::string_view query) const;

private:
    std::string Credentials() const;
};

}  // namespace glissade
