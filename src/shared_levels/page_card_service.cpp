/*
 * Finds the card service for a web page and makes its settings the active ones. Poll drives a
 * small state machine: from idle it asks the page's own origin for an upload pass, and a reply
 * that means no service leads to the config file and a second request to the endpoint named there.
 * Failed requests return to idle with a growing delay, while a config that names no usable service
 * ends in off for good. Replies arrive through callbacks that move the state on, so Poll has to be
 * called regularly.
 */
#include "shared_levels/page_card_service.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "shared_levels/card_addresses.h"

namespace glissade {

namespace {

constexpr long kOk = 200;

// What a plain web server answers a request for an upload pass: there is no service here.
bool IsNoService(long status) {
    return status == 404 || status == 405 || status == 501;
}

// The cast to unsigned char matters, because isalnum is undefined for negative char values.
bool IsPlainToken(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsId(const nlohmann::json& value) {
    return value.is_string() && IsCardServiceId(value.get<std::string>());
}

// The folder of the page's address: what its own files are named from.
std::string FolderOf(const std::string& address) {
    const std::string path = address.substr(0, address.find_first_of("?#"));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

std::optional<std::string> ReadPageConfig(const std::string& body) {
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the
    // is_object test and ends in the warning below.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_object() && document.contains("cardService") &&
        document["cardService"].is_string()) {
        std::string service = document["cardService"];
        // Request paths are appended with their own leading slash, so trailing ones are removed
        // before the check.
        while (service.ends_with('/'))
            service.pop_back();
        if (IsAllowedCardEndpoint(service)) return service;
    }
    engine::LogWarning(std::string("shared levels are off: ") + kPageConfigFile +
                       " must name \"cardService\", an https address (http only on a loopback "
                       "address)");
    return std::nullopt;
}

std::optional<CardSettings> ReadUploadPassReply(const std::string& endpoint,
                                                const std::string& body) {
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    // The object test has to come first, because value() throws on any other JSON type. A missing
    // member reads as null, which the checks refuse.
    if (!reply.is_object() || !IsPlainToken(reply.value("key", nlohmann::json()))) return {};
    if (!IsPlainToken(reply.value("token", nlohmann::json()))) return {};
    if (!IsId(reply.value("uploadList", nlohmann::json()))) return {};
    if (!IsId(reply.value("playList", nlohmann::json()))) return {};
    return CardSettings{
        endpoint, {reply["key"], reply["token"], true}, reply["uploadList"], reply["playList"]};
}

std::string OriginOf(const std::string& address) {
    const auto scheme = address.find("://");
    if (scheme == std::string::npos) return "";
    return address.substr(0, address.find_first_of("/?#", scheme + 3));
}

PageCardService::PageCardService(std::string pageAddress) : pageAddress_(std::move(pageAddress)) {}

bool PageCardService::Poll(double now) {
    // Kept for TryAgainLater, which runs from reply callbacks that carry no time.
    now_ = now;
    if (state_ == State::idle && now_ >= nextTry_) {
        // Each new attempt starts from the page's origin again, even if the last one had reached a
        // service named in the config.
        endpoint_ = OriginOf(pageAddress_);
        AskForPass();
    }
    http_.Poll();
    // The flag is cleared as it is read, so a join is reported once.
    return std::exchange(justJoined_, false);
}

void PageCardService::AskForConfig() {
    state_ = State::config;
    transfer_ = http_.Send({engine::HttpMethod::get, FolderOf(pageAddress_) + kPageConfigFile, {}},
                           [this](const engine::HttpReply& reply) { ConfigAnswered(reply); });
}

// Asked only where the page's own origin is no card service: a static copy.
void PageCardService::ConfigAnswered(const engine::HttpReply& reply) {
    if (!reply.transportOk || reply.status != kOk) return TryAgainLater();
    const auto named = ReadPageConfig(reply.body);
    if (!named) {
        state_ = State::off;
        return;
    }
    endpoint_ = *named;
    AskForPass();
}

void PageCardService::AskForPass() {
    state_ = State::pass;
    engine::HttpRequest request{engine::HttpMethod::post, endpoint_ + "/1/upload-passes", {}};
    transfer_ =
        http_.Send(request, [this](const engine::HttpReply& reply) { PassAnswered(reply); });
}

// The page's own origin first, as glissade-cards serves it: a static copy elsewhere then
// reads its config, and the common case makes no request that is bound to fail.
void PageCardService::PassAnswered(const engine::HttpReply& reply) {
    // The origin test limits the config lookup to the page's own server; a 404 from a service at
    // another origin is retried later instead.
    if (state_ == State::pass && endpoint_ == OriginOf(pageAddress_) && reply.transportOk &&
        IsNoService(reply.status)) {
        return AskForConfig();
    }
    auto settings = reply.transportOk && reply.status == kOk
                        ? ReadUploadPassReply(endpoint_, reply.body)
                        : std::nullopt;
    if (!settings) return TryAgainLater();
    SetActiveCardSettings(std::move(settings));
    state_ = State::joined;
    justJoined_ = true;
    engine::LogInfo("shared levels are on: " + endpoint_);
}

void PageCardService::TryAgainLater() {
    // The delay grows after the first failure and is never reset, so the warning is logged once.
    if (retry_ == kFirstRetry) {
        engine::LogWarning("shared levels are off until the card service answers: " +
                           (endpoint_.empty() ? pageAddress_ : endpoint_));
    }
    state_ = State::idle;
    nextTry_ = now_ + retry_;
    // The waits run 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to the limit.
    retry_ = std::min(retry_ * 2.0, kLongestRetry);
}

}  // namespace glissade
