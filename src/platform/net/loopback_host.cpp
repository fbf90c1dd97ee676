/*
 * Tells whether a host is written as a loopback address, with or without IPv6 brackets; names are
 * not resolved, so "localhost" gives false.
 */
#include <arpa/inet.h>

#include "platform/net/url_parts.h"

namespace engine {

bool IsLoopbackHost(std::string_view host) {
    std::string bare(host);
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') {
        bare = bare.substr(1, bare.size() - 2);
    }
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace engine
