#pragma once
#include <string>

namespace ks {

// An exclusive advisory lock (flock) on a lock file, held while this object lives. The kernel drops
// it when the process dies, so a killed game never leaves its folder locked.
class FolderLock {
public:
    enum class Outcome { Acquired, Busy, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `lockPath` (creating the file) without waiting. On Busy or Failed, `*error`
    // says why and this object holds nothing.
    Outcome Acquire(const std::string& lockPath, std::string* error);
    // Whether the lock is held.
    bool IsHeld() const { return fd_ >= 0; }
    // Gives the lock up (the lock file stays: removing it would let two holders lock different files).
    void Release();

private:
    int fd_ = -1;
};

}  // namespace ks
