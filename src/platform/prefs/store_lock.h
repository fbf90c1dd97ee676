#pragma once

#include <filesystem>

namespace engine {

// An advisory lock on a file beside the preference store, held by the running copy of the game
// for as long as it keeps the store open, so that a second copy knows not to write to it.
// The system drops the lock when the process ends, however it ends.
class StoreLock {
public:
    enum class State {
        Held,         // this process holds the lock
        HeldByOther,  // another process (another copy of the game) holds it
        Unavailable,  // the lock file cannot be made or opened; nothing is locked
    };

    // Tries once, without waiting.
    static StoreLock Take(const std::filesystem::path& lockFile);

    StoreLock() = default;
    ~StoreLock();
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }

private:
    void Release();

    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
