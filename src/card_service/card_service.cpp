#include "card_service/card_service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

#include "card_service/card_json.h"
#include "card_service/random_id.h"

namespace glissade::cards {

namespace {

constexpr std::size_t kLargestBody = 10 * 1024 * 1024;
constexpr std::size_t kLongestText = 16384;
constexpr const char* kId = "([0-9a-fA-F]{24})";

void Refuse(httplib::Response& response, int status, const char* why) {
    response.status = status;
    response.set_content(why, "text/plain");
}

// A text field of either form: url-encoded values arrive as parameters, multipart ones as
// parts without a file name.
std::optional<std::string> FormValue(const httplib::Request& request, const std::string& name) {
    if (request.has_param(name)) return request.get_param_value(name);
    const auto [first, last] = request.files.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (it->second.filename.empty()) return it->second.content;
    }
    return std::nullopt;
}

std::vector<Attachment> FileParts(const httplib::Request& request) {
    std::vector<Attachment> attachments;
    const auto [first, last] = request.files.equal_range("fileSource");
    for (auto it = first; it != last; ++it) {
        if (it->second.filename.empty()) continue;
        attachments.push_back({it->second.filename, it->second.content_type, it->second.content});
    }
    return attachments;
}

}  // namespace

CardService::CardService(CardStore& store, ServiceCredentials credentials)
    : store_(store), lists_(store), credentials_(std::move(credentials)) {}

CardService::~CardService() {
    Stop();
}

std::optional<int> CardService::Start(const CardServiceOptions& options) {
    server_ = std::make_unique<httplib::Server>();
    const int threads = options.workerThreads;
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server_->set_payload_max_length(kLargestBody);
    // The library's own options share the port with any other process of the user
    // (SO_REUSEPORT); only a restart's lingering port may be reused here.
    int listening = -1;
    server_->set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    // Replies go out in several writes; without this each waits for the client's delayed ACK.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(100);
    // An idle connection holds a worker until it times out, and stopping waits for it.
    server_->set_keep_alive_timeout(1);
    server_->Post("/1/cards/?",
                  [this](const auto& request, auto& response) { CreateCard(request, response); });
    server_->Get(std::string("/1/lists/") + kId + "/cards/?",
                 [this](const auto& request, auto& response) { ListCards(request, response); });
    server_->Put(std::string("/1/cards/") + kId,
                 [this](const auto& request, auto& response) { UpdateCard(request, response); });
    const int port = options.port == 0 ? server_->bind_to_any_port(options.address)
                     : server_->bind_to_port(options.address, options.port) ? options.port
                                                                            : -1;
    if (port < 0) return std::nullopt;
    // The library listens with a backlog of 5; a burst of clients would overflow it and lose
    // connections, so the queue is widened on the bound socket.
    ::listen(listening, SOMAXCONN);
    address_ = options.address;
    port_ = port;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void CardService::Stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

bool CardService::Authorised(const httplib::Request& request) const {
    return SameSecret(request.get_param_value("key"), credentials_.key) &&
           SameSecret(request.get_param_value("token"), credentials_.token);
}

bool CardService::BringsWrongCredentials(const httplib::Request& request) const {
    const bool brings = request.has_param("key") || request.has_param("token");
    return brings && !Authorised(request);
}

void CardService::CreateCard(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request))
        return Refuse(response, 401, "unauthorized card permission requested");
    NewCard card{FormValue(request, "idList").value_or(""), FormValue(request, "name").value_or(""),
                 FormValue(request, "desc").value_or(""), false, FileParts(request)};
    if (!store_.HasList(card.listId)) return Refuse(response, 400, "invalid value for idList");
    if (card.name.size() > kLongestText) return Refuse(response, 400, "invalid value for name");
    if (card.desc.size() > kLongestText) return Refuse(response, 400, "invalid value for desc");
    const std::string pos = FormValue(request, "pos").value_or("bottom");
    if (pos != "top" && pos != "bottom") return Refuse(response, 400, "invalid value for pos");
    card.onTop = pos == "top";
    response.set_content(CardJson(store_.Create(card)), "application/json");
}

void CardService::ListCards(const httplib::Request& request, httplib::Response& response) {
    if (BringsWrongCredentials(request)) return Refuse(response, 401, "invalid key");
    const auto json = lists_.ListJson(request.matches[1]);
    if (!json) return Refuse(response, 404, "model not found");
    response.set_content(*json, "application/json");
}

void CardService::UpdateCard(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request))
        return Refuse(response, 401, "unauthorized card permission requested");
    const std::string closed = request.get_param_value("closed");
    if (closed != "true" && closed != "false")
        return Refuse(response, 400, "invalid value for closed");
    const auto card = store_.SetClosed(request.matches[1], closed == "true");
    if (!card) return Refuse(response, 404, "model not found");
    response.set_content(CardJson(*card), "application/json");
}

}  // namespace glissade::cards
