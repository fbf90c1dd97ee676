#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card_service/card_list_cache.h"
#include "card_service/card_store.h"
#include "card_service/connection_limits.h"
#include "card_service/service_credentials.h"
#include "card_service/upload_passes.h"
#include "card_service/write_limiter.h"

namespace httplib {
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace glissade::cards {

class CardHttpServer;

struct CardServiceOptions {
    std::string address = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    ConnectionLimits connections;
    // Writes one client address may make, whatever key it brings, and writes made with the
    // service's key from all addresses together. Writes refused for their credentials count
    // apart, at the address's rate, so that guesses are slowed but never spend the writes of
    // a client that holds the key.
    WriteRate perAddress{10, 20};
    WriteRate perKey{200, 600};
    // When set, the files of this folder are served at / beside the API (the web build's
    // page), so the page talks to its own origin. Paths that climb out of it are refused.
    std::optional<std::filesystem::path> webRoot;
    // The origin ("https://host[:port]") of a copy of the page served from another web server,
    // or of this service behind a proxy: the only origin, beside the address the service
    // listens on, that may ask for and use upload passes and read the replies.
    std::optional<std::string> pageOrigin;
    // The address of a proxy in front (nginx): its requests count as coming from the client
    // its X-Forwarded-For names last. Any other peer's X-Forwarded-For is ignored.
    std::optional<std::string> trustedProxy;
};

// The subset of the card REST API the game speaks, over the store, on its own threads:
//   POST /1/cards            create a card from a url-encoded or multipart form (write)
//   GET  /1/lists/ID/cards   the open cards of a list, top first (no credentials needed)
//   PUT  /1/cards/ID         archive (closed=true) or reopen a card (write)
//   POST /1/upload-passes    a browser's upload pass and the list identifiers (only while a
//                            page is served or a page origin is set; a write)
//   DELETE /1/upload-passes/KEY   revoke a pass (with the service's key and token)
// Writes without the service's key and token get 401, except a new card in the upload list
// made with a live upload pass; a read that brings wrong credentials gets 401 too. Writes
// past their rate get 429. A list read is answered from one reply made per change of
// the cards, compressed when the client takes gzip, with an entity tag for revalidation; a
// read that names `limit`, `before` or `since` gets one page of the list by creation, newest
// first, and `fields` picks what each card shows. While the store cannot be reached, reads
// get the last good reply, marked stale, and everything else 503 with Retry-After.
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
    void CreateCard(const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& content);
    void ListCards(const httplib::Request& request, httplib::Response& response);
    void UpdateCard(const httplib::Request& request, httplib::Response& response);
    void MintPass(const httplib::Request& request, httplib::Response& response);
    void RevokePass(const httplib::Request& request, httplib::Response& response);
    void ServePasses(const CardServiceOptions& options);
    // True for the service's own page, the configured page origin, and requests that come from
    // no browser page at all.
    bool FromOwnPage(const httplib::Request& request) const;
    // A request that brings a pass from another site's page gets 403.
    bool RefusedOrigin(const httplib::Request& request, httplib::Response& response) const;
    // Counts a write refused for its credentials; false (with the reply made) past its rate.
    bool RefuseCredentials(const httplib::Request& request, httplib::Response& response);
    bool Authorised(const httplib::Request& request) const;
    bool Authorised(const ServiceCredentials& offered) const;
    bool BringsPass(const httplib::Request& request) const;
    bool BringsPass(const ServiceCredentials& offered) const;
    bool BringsWrongCredentials(const httplib::Request& request) const;
    // Takes a write from the client's address, and from the key when `authorised`; false
    // (with the reply made) when either is past its rate.
    bool TakeWrite(const httplib::Request& request, httplib::Response& response, bool authorised);

    CardStore& store_;
    CardListCache lists_;
    ServiceCredentials credentials_;
    std::unique_ptr<UploadPassBook> passes_;
    std::optional<std::string> pageOrigin_;
    // The origins the service's own page has where it listens.
    std::vector<std::string> ownOrigins_;
    bool servesPage_ = false;
    std::string uploadList_;
    std::string playList_;
    std::unique_ptr<WriteCounter> addressWrites_;
    std::unique_ptr<WriteCounter> keyWrites_;
    std::unique_ptr<WriteCounter> refusedWrites_;
    std::unique_ptr<CardHttpServer> server_;
    std::string address_;
    int port_ = 0;
};

}  // namespace glissade::cards
