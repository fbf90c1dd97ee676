// The web build's HttpClient: the same interface as the desktop's libcurl client, over the
// browser's fetch (emscripten_fetch). The browser moves transfers on by itself; Poll hands
// the completions of those that ended to their owners on the main thread, in a later frame,
// as on the desktop. Certificates are the browser's to check.
#include <emscripten/fetch.h>

#include <chrono>
#include <cstring>
#include <random>
#include <utility>

#include "platform/net/http_client.h"
#include "platform/net/transfer_table.h"

namespace engine {

namespace {

// One transfer's request as fetch wants it, and its reply once it has ended.
struct FetchTransfer : RunningTransfer {
    // Closing a fetch that is still running aborts it and calls its error callback at once,
    // which must then leave it alone.
    ~FetchTransfer() override {
        if (!fetch) return;
        fetch->userData = nullptr;
        emscripten_fetch_close(fetch);
    }

    HttpClient::Completion completion;
    std::string body;
    std::string contentType;
    emscripten_fetch_t* fetch = nullptr;
    bool done = false;
    HttpReply reply;
};

std::string Boundary() {
    static std::mt19937 random{std::random_device{}()};
    std::string boundary = "glissade-";
    for (int i = 0; i < 24; ++i)
        boundary += "0123456789abcdef"[random() % 16];
    return boundary;
}

// The form as multipart/form-data, every part with its length known.
std::string Multipart(const HttpForm& form, const std::string& boundary) {
    std::string body;
    for (const HttpFormPart& part : form.parts()) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
        if (part.isFile) {
            body += "; filename=\"" + part.fileName + "\"\r\nContent-Type: " + part.contentType;
        }
        body += "\r\n\r\n" + part.value + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

void SetBody(const HttpRequest& request, FetchTransfer& transfer) {
    if (request.method != HttpMethod::post) return;
    if (request.form.hasFile()) {
        const std::string boundary = Boundary();
        transfer.body = Multipart(request.form, boundary);
        transfer.contentType = "multipart/form-data; boundary=" + boundary;
    } else {
        transfer.body = request.form.UrlEncoded();
        transfer.contentType = "application/x-www-form-urlencoded";
    }
}

void Ended(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<FetchTransfer*>(fetch->userData);
    if (!transfer) return;
    const bool complete = fetch->readyState == 4 && fetch->status != 0;
    transfer->reply.status = fetch->status;
    transfer->reply.transportOk =
        complete && fetch->numBytes <= static_cast<std::uint64_t>(HttpClient::kMaxReplyBytes);
    if (transfer->reply.transportOk) {
        transfer->reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    transfer->fetch = nullptr;
    transfer->done = true;
    emscripten_fetch_close(fetch);
}

}  // namespace

// The browser moves fetches on by itself: nothing is kept beside them.
struct TransferBackend {};

std::shared_ptr<TransferBackend> StartTransferBackend() {
    return std::make_shared<TransferBackend>();
}

HttpTransfer HttpClient::Send(const HttpRequest& request, Completion completion) {
    auto transfer = std::make_unique<FetchTransfer>();
    transfer->completion = std::move(completion);
    SetBody(request, *transfer);
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, request.method == HttpMethod::get    ? "GET"
                                          : request.method == HttpMethod::post ? "POST"
                                                                               : "PUT");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser bounds a whole transfer, not a stall in it: the limit is its longest time.
    attributes.timeoutMSecs = static_cast<unsigned long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(stallLimit_).count());
    attributes.onsuccess = &Ended;
    attributes.onerror = &Ended;
    attributes.userData = transfer.get();
    const char* headers[] = {"Content-Type", transfer->contentType.c_str(), nullptr};
    if (!transfer->contentType.empty()) attributes.requestHeaders = headers;
    if (!transfer->body.empty()) {
        attributes.requestData = transfer->body.data();
        attributes.requestDataSize = transfer->body.size();
    }
    transfer->fetch = emscripten_fetch(&attributes, request.url.c_str());
    return HttpTransfer(shared_, shared_->Add(std::move(transfer)));
}

void HttpClient::Poll() {
    // Held here because a completion may destroy this client.
    const auto shared = shared_;
    for (auto it = shared->transfers.begin(); it != shared->transfers.end();) {
        auto& transfer = static_cast<FetchTransfer&>(*it->second);
        if (!transfer.done) {
            ++it;
            continue;
        }
        const HttpReply reply = std::move(transfer.reply);
        auto completion = std::move(transfer.completion);
        shared->transfers.erase(it);
        // Last: a completion may send, cancel or end this client and its owner.
        if (completion) completion(reply);
        it = shared->transfers.lower_bound(0);
    }
}

}  // namespace engine
