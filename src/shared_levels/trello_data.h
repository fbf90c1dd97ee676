#pragma once

#include <string>

namespace glissade {

// The credentials of the account that writes the cards. They never reach the log, the
// preference store or the screen.
struct TrelloData {
    std::string key;
    std::string token;
};

}  // namespace glissade
