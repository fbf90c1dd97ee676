/*
 * Sets up one libcurl easy handle from a request and turns its outcome into an HttpReply. The
 * constructor sets the options and the body, StartIn puts the handle into a multi handle, and
 * OnReplyBytes gathers the reply while that one runs. Finish comes last and moves the gathered
 * body out, so it is meant to be called once.
 */
#include "platform/net/curl_transfer.h"

namespace engine {

namespace {

// The read callback of a PUT: returning 0 tells libcurl that the body has ended.
std::size_t SendNothing(char*, std::size_t, std::size_t, void*) {
    return 0;
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, HttpClient::Completion completion)
    : easy_(curl_easy_init()), completion_(std::move(completion)) {
    // libcurl copies string options such as this one, so the request need not outlive the
    // constructor. CURLOPT_POSTFIELDS is the exception, see SetBody.
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Lets libcurl refuse a reply whose declared length is already too large. OnReplyBytes counts
    // the bytes as they arrive after decoding, which also covers replies that declare no length or
    // grow when unpacked.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(HttpClient::kMaxReplyBytes));
    // Asks for every encoding libcurl can undo: a long list comes about ten times smaller, and
    // the text handed on is the same.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnReplyBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // libcurl would otherwise ask large bodies to wait for "100 Continue" first.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    SetBody(request);
}

CurlTransfer::~CurlTransfer() {
    // The easy handle has to leave the multi handle before it is cleaned up. The form and the
    // header list are freed after it because it points to them.
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headers_);
}

void CurlTransfer::StartIn(CURLM* multi) {
    multi_ = multi;
    curl_multi_add_handle(multi_, easy_);
}

void CurlTransfer::SetBody(const HttpRequest& request) {
    switch (request.method) {
        case HttpMethod::get:
            curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::put:
            curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
            // The declared size of 0 gives the PUT a known length, so it is not sent chunked.
            curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, curl_off_t{0});
            curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &SendNothing);
            break;
        case HttpMethod::post:
            if (request.form.hasFile()) {
                SetMultipart(request.form);
            } else {
                // Held in a member because CURLOPT_POSTFIELDS stores only the pointer; a local
                // string would be gone before the transfer runs.
                postFields_ = request.form.UrlEncoded();
                curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(postFields_.size()));
                curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, postFields_.c_str());
            }
            break;
    }
}

// Every part has a known size, so libcurl declares the length instead of chunking.
void CurlTransfer::SetMultipart(const HttpForm& form) {
    mime_ = curl_mime_init(easy_);
    for (const auto& part : form.parts()) {
        curl_mimepart* field = curl_mime_addpart(mime_);
        curl_mime_name(field, part.name.c_str());
        // The size is passed explicitly, so file bytes that are zero do not cut the part short.
        curl_mime_data(field, part.value.data(), part.value.size());
        if (!part.isFile) continue;
        curl_mime_filename(field, part.fileName.c_str());
        curl_mime_type(field, part.contentType.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
}

std::size_t CurlTransfer::OnReplyBytes(char* data, std::size_t size, std::size_t count,
                                       void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    // Checked before appending, so reply_ never grows past the limit. Returning a count other than
    // the one received makes libcurl abort the transfer with a write error.
    if (transfer.reply_.size() + bytes > HttpClient::kMaxReplyBytes) {
        transfer.overflowed_ = true;
        return 0;
    }
    transfer.reply_.append(data, bytes);
    return bytes;
}

HttpReply CurlTransfer::Finish(CURLcode result) {
    HttpReply reply;
    // An HTTP error such as 404 still gives transportOk, because a complete reply arrived; callers
    // have to look at status as well. After a failed transfer the body stays empty, even if some
    // bytes had come in.
    reply.transportOk = result == CURLE_OK && !overflowed_;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &reply.status);
    if (reply.transportOk) reply.body = std::move(reply_);
    return reply;
}

}  // namespace engine
