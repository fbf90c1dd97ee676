#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "card_service/card_list_cache.h"
#include "card_service/card_store.h"
#include "card_service/service_credentials.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace glissade::cards {

struct CardServiceOptions {
    std::string address = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    int workerThreads = 8;
};

// The subset of the card REST API the game speaks, over the store, on its own threads:
//   POST /1/cards            create a card from a url-encoded or multipart form (write)
//   GET  /1/lists/ID/cards   the open cards of a list, top first (no credentials needed)
//   PUT  /1/cards/ID         archive (closed=true) or reopen a card (write)
// Writes without the service's key and token get 401; a read that brings wrong ones too.
class CardService {
public:
    CardService(CardStore& store, ServiceCredentials credentials);
    ~CardService();
    CardService(const CardService&) = delete;
    CardService& operator=(const CardService&) = delete;

    // Binds and starts serving; the bound port, or nothing when binding failed.
    std::optional<int> Start(const CardServiceOptions& options);
    void Stop();
    std::string address() const { return address_; }
    int port() const { return port_; }

private:
    void CreateCard(const httplib::Request& request, httplib::Response& response);
    void ListCards(const httplib::Request& request, httplib::Response& response);
    void UpdateCard(const httplib::Request& request, httplib::Response& response);
    bool Authorised(const httplib::Request& request) const;
    bool BringsWrongCredentials(const httplib::Request& request) const;

    CardStore& store_;
    CardListCache lists_;
    ServiceCredentials credentials_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string address_;
    int port_ = 0;
};

}  // namespace glissade::cards
