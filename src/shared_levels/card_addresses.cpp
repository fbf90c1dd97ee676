/*
 * Joins the endpoint, a path and, where needed, the credentials into request addresses. Parts are
 * inserted without escaping, so identifiers must pass IsCardServiceId first and the endpoint must
 * not end in a slash.
 */
#include "shared_levels/card_addresses.h"

#include <algorithm>
#include <cctype>

namespace glissade {

// Digits of either case pass. The unsigned char matters: isxdigit is undefined for negative
// values.
bool IsCardServiceId(std::string_view id) {
    return id.size() == 24 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string CardAddresses::Credentials() const {
    return "key=" + credentials.key + "&token=" + credentials.token;
}

std::string CardAddresses::CreateCard() const {
    if (credentials.uploadPass) return endpoint + "/1/cards/";
    return endpoint + "/1/cards/?" + Credentials();
}

std::string CardAddresses::ArchiveCard(std::string_view cardId) const {
    return endpoint + "/1/cards/" + std::string(cardId) + "?closed=true&" + Credentials();
}

// With an upload pass this is the plain read address, without key or token in it.
std::string CardAddresses::CountCards(std::string_view listId) const {
    if (credentials.uploadPass) return ReadCards(listId);
    return endpoint + "/1/lists/" + std::string(listId) + "/cards/?" + Credentials();
}

std::string CardAddresses::ReadCards(std::string_view listId) const {
    return endpoint + "/1/lists/" + std::string(listId) + "/cards/";
}

std::string CardAddresses::ReadPage(std::string_view listId, std::string_view query) const {
    return ReadCards(listId) + "?" + std::string(query);
}

}  // namespace glissade
