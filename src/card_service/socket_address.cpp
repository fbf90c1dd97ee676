/*
 * Asks the kernel for either end of a socket and turns the binary answer into text and a port
 * number. Both lookups share one conversion for IPv4 and IPv6.
 */
#include "card_service/socket_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace glissade::cards {

namespace {

SocketAddress FromStorage(const sockaddr_storage& storage) {
    char text[INET6_ADDRSTRLEN] = {};
    if (storage.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        // Ports are stored in network byte order, hence ntohs.
        return {text, ntohs(in.sin_port)};
    }
    if (storage.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(storage);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        return {text, ntohs(in6.sin6_port)};
    }
    // Other families, such as Unix sockets, give an empty address and port 0, just as a failed
    // lookup does.
    return {};
}

}  // namespace

SocketAddress PeerAddress(int fd) {
    sockaddr_storage storage{};
    // Must hold the buffer's size before the call, which overwrites it with the address's length.
    socklen_t length = sizeof storage;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return {};
    return FromStorage(storage);
}

SocketAddress LocalAddress(int fd) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return {};
    return FromStorage(storage);
}

}  // namespace glissade::cards
