#pragma once

#include <httplib.h>

#include "card_service/connection_pool.h"

namespace glissade::cards {

// The HTTP library's server with its connections kept by a ConnectionPool: the library
// accepts connections and answers requests, the pool decides when a request is ready and
// which connections stay open.
class CardHttpServer : public httplib::Server {
public:
    explicit CardHttpServer(const ConnectionLimits& limits);
    // Closes every connection; after stop(), before the server is destroyed.
    void CloseConnections() { pool_.Stop(); }

private:
    // The library calls this for each accepted connection, on its accepting thread (the task
    // queue runs each task at once); the pool takes the connection from there.
    bool process_and_close_socket(socket_t sock) override;

    ConnectionPool pool_;
};

}  // namespace glissade::cards
