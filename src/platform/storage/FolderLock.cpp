/*
 * Holds an flock through an open descriptor whose ownership moves between objects; fd_ at -1 means
 * that nothing is held. Acquire gives up any earlier lock before it tries the new one, and stores
 * the descriptor only once the lock is granted.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ks {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Our own descriptor is closed before the other one is taken over, or it would leak and
        // keep its file locked.
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::Outcome FolderLock::Acquire(const std::string& lockPath, std::string* error) {
    Release();
    // Close-on-exec: a child we spawn must not keep the folder locked after we quit.
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error != nullptr) {
            const int why = errno;
            *error = why == EISDIR ? "its lock file '" + lockPath + "' is a folder; remove that folder"
                                   : "cannot open its lock file '" + lockPath + "': " + std::strerror(why);
        }
        return Outcome::Failed;
    }
    int rc;
    do {
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK, reported as Busy; an
        // interrupting signal only repeats the try.
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may change errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            if (error != nullptr) *error = "another process holds '" + lockPath + "'";
            return Outcome::Busy;
        }
        if (error != nullptr) *error = "cannot lock '" + lockPath + "': " + std::strerror(why);
        return Outcome::Failed;
    }
    fd_ = fd;
    return Outcome::Acquired;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor drops the flock
    fd_ = -1;
}

}  // namespace ks
