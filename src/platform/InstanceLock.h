#pragma once
// One running copy of the game per data folder: a lock on a file there, held for as long as the
// process lives. The system lets go of it when the process ends in any way, a crash included.
#include <string>

namespace platform {

class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Unavailable };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Locks "HexFrontier.lock" in the folder (made if missing). HeldElsewhere: another copy holds
    // it. Unavailable: the file cannot be made or locked at all, so nothing is known of others.
    Result take(const std::string& folder);

private:
    int fd_ = -1;
};

}  // namespace platform
