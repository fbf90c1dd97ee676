#pragma once

#include <stdexcept>

namespace glissade::cards {

// The store's disk is full: nothing was written, and the write may be tried again once there
// is room.
class StoreFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database is away or too slow to answer in time: the caller may try again soon.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace glissade::cards
