#include "card_service/card_http_server.h"

namespace glissade::cards {

namespace {

// Runs each task where it is queued: the only task the server queues is the hand-over of an
// accepted connection, which costs no waiting.
class RunAtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

CardHttpServer::CardHttpServer(const ConnectionLimits& limits)
    : pool_(limits, [this](httplib::Stream& stream, bool lastRequest) {
          bool closed = false;
          const bool answered = process_request(stream, lastRequest, closed, {});
          return answered && !closed;
      }) {
    new_task_queue = [] { return new RunAtOnce; };
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.idle).count());
    set_keep_alive_max_count(static_cast<std::size_t>(limits.requestsPerConnection));
    set_payload_max_length(limits.largestBody);
}

bool CardHttpServer::process_and_close_socket(socket_t sock) {
    pool_.Adopt(sock);
    return true;
}

}  // namespace glissade::cards
