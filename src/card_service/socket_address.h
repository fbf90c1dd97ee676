#pragma once

#include <string>

namespace glissade::cards {

struct SocketAddress {
    std::string address;
    int port = 0;
};

// The far and the near end of a connected socket, as text ("127.0.0.1", "::1").
SocketAddress PeerAddress(int fd);
SocketAddress LocalAddress(int fd);

}  // namespace glissade::cards
