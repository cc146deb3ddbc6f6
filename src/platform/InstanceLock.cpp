/*
 * Holds an flock through an open descriptor: the lock lasts until that closes, and the file itself
 * stays in the folder.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"

namespace platform {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::Result InstanceLock::take(const std::string& folder) {
    // A second call keeps the lock already held, whatever folder is passed.
    if (fd_ >= 0) return Result::Taken;
    if (!Files::createDirectory(folder)) return Result::Unavailable;
    const std::string path = folder + "/HexFrontier.lock";
    // Close-on-exec keeps a program started from this one from inheriting the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

}  // namespace platform
