// One copy of the game per data folder: the lock is held until its holder lets go.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/InstanceLock.h"

namespace {

using platform::InstanceLock;

// Takes the lock through several holders in one process: a second holder is refused while the
// first lives, and the next one succeeds after the first is destroyed.
TEST(InstanceLock, ASecondTakerIsToldItIsHeldUntilTheFirstLetsGo) {
    // The folder sits one level below a parent that is removed first, so take has to create both.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hf_lock_" + std::to_string(::getpid())) / "data";
    std::filesystem::remove_all(dir.parent_path());
    {
        // This scope ends the life of the first holder, and its destructor is what frees the lock.
        InstanceLock first;
        ASSERT_EQ(first.take(dir.string()), InstanceLock::Result::Taken) << "the folder is made";
        EXPECT_TRUE(std::filesystem::exists(dir / "HexFrontier.lock"));
        InstanceLock second;
        EXPECT_EQ(second.take(dir.string()), InstanceLock::Result::HeldElsewhere);
        EXPECT_EQ(second.take(dir.string()), InstanceLock::Result::HeldElsewhere) << "asking again changes nothing";
    }
    InstanceLock next;
    EXPECT_EQ(next.take(dir.string()), InstanceLock::Result::Taken) << "the lock went with its holder";
    InstanceLock nowhere;
    // Folders cannot be made under /proc, not even by root, so this failure does not depend on the
    // user's rights.
    EXPECT_EQ(nowhere.take("/proc/hf_no_such_folder"), InstanceLock::Result::Unavailable);
    std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
