/*
 * Takes an flock() on an open descriptor and hands that descriptor on through moves, so that one
 * object at a time is responsible for closing it, which is what frees the lock.
 */
#include "platform/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

StoreLock StoreLock::Take(const std::filesystem::path& lockFile) {
    StoreLock lock;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    lock.fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) return lock;
    if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
        lock.state_ = State::Held;
        return lock;
    }
    // errno is read before Release(), because close() may overwrite it.
    lock.state_ = errno == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
    lock.Release();
    return lock;
}

StoreLock::~StoreLock() {
    Release();
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
    }
    return *this;
}

void StoreLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the file drops the lock
    fd_ = -1;
}

}  // namespace engine
