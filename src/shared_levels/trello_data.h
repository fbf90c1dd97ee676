#pragma once

#include <string>

namespace glissade {

// The credentials of the account that writes the cards. They never reach the log, the
// preference store or the screen.
struct TrelloData {
    std::string key;
    std::string token;
    // A page's upload pass: it rides in the body of the card it posts, never in an address a
    // cache or a server's log keeps; it reads like anyone and cannot archive.
    bool uploadPass = false;
};

}  // namespace glissade
