/*
 * Answers the card API's requests, checking credentials, browser origin and write rates before it
 * changes a card. Start opens the write counters, registers the routes and only then listens, so
 * the handlers, which run on the server's threads, find the counters in place. A handler makes its
 * refusal and returns at the first check that fails; creating and archiving go straight to the
 * store, while list reads go through the reply cache. Two kinds of credentials share the key and
 * token fields: the service's own pair, and an upload pass, which allows new cards in the upload
 * list alone.
 */
#include "card_service/card_service.h"

#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card_service/card_form.h"
#include "card_service/card_http_server.h"
#include "card_service/card_json.h"
#include "card_service/http_caching.h"
#include "card_service/list_query.h"
#include "card_service/new_card_check.h"
#include "card_service/random_id.h"

namespace glissade::cards {

namespace {

constexpr const char* kId = "([0-9a-fA-F]{24})";
// Short enough that a card written is seen soon through a cache in front of the service.
constexpr const char* kListCaching = "public, max-age=2";

// Sets the whole reply but does not end the handler, so the caller must return at once; the void
// handlers do both with `return Refuse(...)`.
void Refuse(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(why, "text/plain");
}

// The reply's bytes go out from the shared reply itself, which the provider keeps alive.
void SendShared(httplib::Response& response, std::shared_ptr<const ListReply> reply,
                const std::string& body) {
    // The body may be asked for in several pieces, so each call writes from the given offset.
    // `body` is captured by reference and must be a string inside `reply`: one held elsewhere
    // could be gone when the provider runs, after the handler has returned.
    response.set_content_provider(
        body.size(), "application/json",
        [reply = std::move(reply), &body](std::size_t offset, std::size_t length,
                                          httplib::DataSink& sink) {
            return sink.write(body.data() + offset, length);
        });
}

// Either parameter is enough, even an empty one: half a pair is judged as credentials instead of
// passing for a request that brings none.
bool BringsCredentials(const httplib::Request& request) {
    return request.has_param("key") || request.has_param("token");
}

ServiceCredentials CredentialsInAddress(const httplib::Request& request) {
    return {request.get_param_value("key"), request.get_param_value("token")};
}

ServiceCredentials CredentialsInForm(const CardForm& form) {
    return {form.Field("key").value_or(""), form.Field("token").value_or("")};
}

// The page is reached at the address the service listens on, by name too when that is this
// machine's own.
std::vector<std::string> OwnOrigins(const std::string& address, int port) {
    const std::string at = ":" + std::to_string(port);
    std::vector<std::string> origins{"http://" + address + at};
    if (address == "127.0.0.1" || address == "::1") origins.push_back("http://localhost" + at);
    return origins;
}

}  // namespace

CardService::CardService(CardStore& store, ServiceCredentials credentials)
    : store_(store),
      lists_(store),
      credentials_(std::move(credentials)),
      passes_(store.OpenPasses()) {}

CardService::~CardService() {
    Stop();
}

std::optional<int> CardService::Start(const CardServiceOptions& options) {
    addressWrites_ = store_.OpenWriteCounts("address", options.perAddress);
    keyWrites_ = store_.OpenWriteCounts("key", options.perKey);
    refusedWrites_ = store_.OpenWriteCounts("refused", options.perAddress);
    server_ = std::make_unique<CardHttpServer>(options.connections);
    if (options.trustedProxy) server_->TrustProxy(*options.trustedProxy);
    if (options.webRoot && !server_->ServeFiles(*options.webRoot)) return std::nullopt;
    if (options.webRoot || options.pageOrigin) ServePasses(options);
    // CreateCard takes the content reader because it decides itself when the form is parsed:
    // before the credentials are judged when they may be inside it, afterwards when they are in
    // the address.
    server_->Post("/1/cards/?", [this](const auto& request, auto& response, const auto& content) {
        CreateCard(request, response, content);
    });
    server_->Get(std::string("/1/lists/") + kId + "/cards/?",
                 [this](const auto& request, auto& response) { ListCards(request, response); });
    server_->Put(std::string("/1/cards/") + kId,
                 [this](const auto& request, auto& response) { UpdateCard(request, response); });
    const auto port = server_->Listen(options.address, options.port);
    if (!port) {
        server_.reset();
        return std::nullopt;
    }
    address_ = options.address;
    port_ = *port;
    // The real port is known only after binding, since port 0 picks a free one, and the page's
    // origins must carry that number.
    ownOrigins_ = OwnOrigins(address_, port_);
    return port_;
}

// Stopping twice, or before Start, does nothing, which the destructor relies on when Stop was
// called earlier.
void CardService::Stop() {
    if (!server_) return;
    server_->Stop();
    server_.reset();
}

// Passes are for a page, so they are handed out only while there is one.
void CardService::ServePasses(const CardServiceOptions& options) {
    servesPage_ = options.webRoot.has_value();
    pageOrigin_ = options.pageOrigin;
    uploadList_ = store_.EnsureList("upload");
    playList_ = store_.EnsureList("play");
    server_->Post("/1/upload-passes/?",
                  [this](const auto& request, auto& response) { MintPass(request, response); });
    server_->Delete("/1/upload-passes/([0-9a-f]{32})",
                    [this](const auto& request, auto& response) { RevokePass(request, response); });
    if (!pageOrigin_) return;
    // A page elsewhere reads the replies only when they name its origin.
    server_->AfterRouting([this](const auto& request, auto& response) {
        if (request.get_header_value("Origin") != *pageOrigin_) return;
        response.set_header("Access-Control-Allow-Origin", *pageOrigin_);
        response.set_header("Vary", "Origin");
    });
}

// Browsers send their page's origin with every POST; a request without one is not a page's.
// The Host header is the client's to choose (a rebound name says anything), so the origin is
// checked against what the service was told and where it listens only.
bool CardService::FromOwnPage(const httplib::Request& request) const {
    if (!request.has_header("Origin")) return true;
    const std::string origin = request.get_header_value("Origin");
    if (pageOrigin_ && origin == *pageOrigin_) return true;
    // Origins are compared as whole text, scheme and port included, so a page on the same host but
    // another port is foreign. The listening address counts only while this service serves the
    // page itself.
    return servesPage_ && std::ranges::find(ownOrigins_, origin) != ownOrigins_.end();
}

bool CardService::RefusedOrigin(const httplib::Request& request,
                                httplib::Response& response) const {
    if (FromOwnPage(request)) return false;
    Refuse(response, 403, "passes are for this service's page");
    return true;
}

// Minting asks for no key; the origin check and the address's write count bound it instead. The
// origin comes first, so an attempt from a foreign page does not use up a write.
void CardService::MintPass(const httplib::Request& request, httplib::Response& response) {
    if (RefusedOrigin(request, response)) return;
    if (!TakeWrite(request, response, false)) return;
    const UploadPass pass = passes_->Mint();
    const nlohmann::json reply{{"key", pass.key},
                               {"token", pass.token},
                               {"uploadList", uploadList_},
                               {"playList", playList_}};
    response.set_header("Cache-Control", "no-store");
    response.set_content(reply.dump(), "application/json");
}

void CardService::RevokePass(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request)) return Refuse(response, 401, "unauthorized permission requested");
    if (!passes_->Revoke(request.matches[1])) return Refuse(response, 404, "model not found");
    response.set_content("{}", "application/json");
}

bool CardService::Authorised(const httplib::Request& request) const {
    return Authorised(CredentialsInAddress(request));
}

bool CardService::Authorised(const ServiceCredentials& offered) const {
    return SameSecret(offered.key, credentials_.key) &&
           SameSecret(offered.token, credentials_.token);
}

bool CardService::BringsPass(const httplib::Request& request) const {
    return BringsCredentials(request) && BringsPass(CredentialsInAddress(request));
}

bool CardService::BringsPass(const ServiceCredentials& offered) const {
    return !(offered.key.empty() && offered.token.empty()) &&
           passes_->Accepts(offered.key, offered.token);
}

bool CardService::BringsWrongCredentials(const httplib::Request& request) const {
    return BringsCredentials(request) && !Authorised(request) && !BringsPass(request);
}

// The address is charged first, and one past its rate never reaches the key's count, so it cannot
// use up the allowance all holders of the key share. The reverse does not hold: when the key's
// count refuses, the address's write is already taken. `wait` is empty when the write is granted;
// a wait of 7 gives "Retry-After: 7" and "try again in 7 s".
bool CardService::TakeWrite(const httplib::Request& request, httplib::Response& response,
                            bool authorised) {
    auto wait = addressWrites_->Take(request.remote_addr);
    const char* who = "this address";
    if (!wait && authorised) {
        wait = keyWrites_->Take(credentials_.key);
        who = "this key";
    }
    if (!wait) return true;
    response.set_header("Retry-After", std::to_string(wait->count()));
    Refuse(response, 429,
           std::string("too many writes from ") + who + "; try again in " +
               std::to_string(wait->count()) + " s");
    return false;
}

// Each refused attempt takes from a count of its own: while that lasts the reply is 401, past it
// 429 with the time to wait. A reply is made on both paths, so callers return without looking at
// the result.
bool CardService::RefuseCredentials(const httplib::Request& request, httplib::Response& response) {
    if (const auto wait = refusedWrites_->Take(request.remote_addr)) {
        response.set_header("Retry-After", std::to_string(wait->count()));
        Refuse(response, 429,
               "too many refused writes from this address; try again in " +
                   std::to_string(wait->count()) + " s");
        return false;
    }
    Refuse(response, 401, "unauthorized card permission requested");
    return false;
}

void CardService::CreateCard(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& content) {
    // A page sends its pass in the form, out of the address that caches and logs keep; the
    // form is bounded like every body, so it may be read before the credentials are known.
    std::optional<CardForm> form;
    if (!BringsCredentials(request)) {
        form = ReadCardForm(request, content);
        if (!form) return Refuse(response, 400, "the form could not be read");
    }
    const ServiceCredentials offered =
        form ? CredentialsInForm(*form) : CredentialsInAddress(request);
    const bool authorised = Authorised(offered);
    // The service's key comes before a pass: an authorised caller skips the origin check and the
    // upload-list restriction below, but its write also counts against the key.
    const bool withPass = !authorised && BringsPass(offered);
    if (!authorised && !withPass) {
        RefuseCredentials(request, response);
        return;
    }
    if (withPass && RefusedOrigin(request, response)) return;
    // Taken before the card's fields are checked, so a card refused below for its content still
    // costs a write.
    if (!TakeWrite(request, response, authorised)) return;
    if (!form) form = ReadCardForm(request, content);
    if (!form) return Refuse(response, 400, "the form could not be read");
    for (const auto& file : form->files) {
        if (file.bytes.size() > kLargestAttachment) {
            return Refuse(response, 413, "an attachment may hold at most 2 MiB");
        }
    }
    NewCard card{form->Field("idList").value_or(""), form->Field("name").value_or(""),
                 form->Field("desc").value_or(""), false, form->files};
    // This comes before HasList, so a pass gets the same answer for another list whether or not
    // that list exists.
    if (withPass && card.listId != uploadList_)
        return Refuse(response, 401, "unauthorized card permission requested");
    if (!store_.HasList(card.listId)) return Refuse(response, 400, "invalid value for idList");
    if (const auto problem = FindNewCardProblem(card)) return Refuse(response, 400, *problem);
    const std::string pos = form->Field("pos").value_or("bottom");
    if (pos != "top" && pos != "bottom") return Refuse(response, 400, "invalid value for pos");
    card.onTop = pos == "top";
    response.set_content(CardJson(store_.Create(card)), "application/json");
}

void CardService::ListCards(const httplib::Request& request, httplib::Response& response) {
    if (BringsWrongCredentials(request)) return Refuse(response, 401, "invalid key");
    // A read needs no credentials, but those it brings must be right. A valid pass must also come
    // from an accepted origin, while the service's key is taken from any.
    if (!Authorised(request) && BringsPass(request) && RefusedOrigin(request, response)) return;
    const auto query = ParseListQuery(request.params);
    if (const auto* problem = std::get_if<std::string>(&query))
        return Refuse(response, 400, *problem);
    ListRead read;
    // Only the list that is too long is answered here; StoreUnavailable leaves this handler
    // uncaught.
    try {
        read = lists_.Read(request.matches[1], std::get<ListQuery>(query));
    } catch (const ListTooLong&) {
        return Refuse(response, 400,
                      "too many cards requested; read the list with limit and before");
    }
    auto& [reply, stale] = read;
    if (!reply) return Refuse(response, 404, "model not found");
    if (stale) response.set_header("Warning", "110 - \"Response is Stale\"");
    const bool gzip = AcceptsGzip(request.get_header_value("Accept-Encoding"));
    response.set_header("ETag", gzip ? reply->gzipEtag : reply->etag);
    // An address that carries credentials must not be kept by a cache, a browser's included.
    response.set_header("Cache-Control", BringsCredentials(request) ? "no-store" : kListCaching);
    response.set_header("Vary", "Accept-Encoding");
    const std::string asked = request.get_header_value("If-None-Match");
    // The tag and caching headers are set before this test so that a 304 carries them too. Either
    // tag will do, because both name the same list content, whichever encoding the client holds.
    if (NamesTag(asked, reply->etag) || NamesTag(asked, reply->gzipEtag)) {
        response.status = 304;
        return;
    }
    if (gzip) response.set_header("Content-Encoding", "gzip");
    // Binds to the string inside the shared ListReply, which stays where it is when the pointer to
    // it is moved into SendShared.
    const std::string& body = gzip ? reply->gzip : reply->json;
    SendShared(response, std::move(reply), body);
}

// Takes the service's key only: a pass is refused and counted here like a wrong key. `closed` is
// checked after the write is taken, so a bad value costs one as well.
void CardService::UpdateCard(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request)) {
        RefuseCredentials(request, response);
        return;
    }
    if (!TakeWrite(request, response, true)) return;
    const std::string closed = request.get_param_value("closed");
    if (closed != "true" && closed != "false")
        return Refuse(response, 400, "invalid value for closed");
    const auto card = store_.SetClosed(request.matches[1], closed == "true");
    if (!card) return Refuse(response, 404, "model not found");
    response.set_content(CardJson(*card), "application/json");
}

}  // namespace glissade::cards
