#include "platform/file_lock.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using testing_support::TempFolder;

// Two holders in one program stand for two programs: the system locks each open lock file apart.
TEST(FileLock, ExcludesASecondHolderUntilTheFirstReleasesIt)
{
    const TempFolder folder;
    const std::string path = folder / "comments.txt.lock";
    platform::FileLock first;
    platform::FileLock second;
    ASSERT_TRUE(first.Acquire(path, 0ms));

    const auto refused = second.Acquire(path, 20ms);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error().Text, "another program holds its lock");
    EXPECT_EQ(refused.error().Kind, platform::ReasonKind::HeldByAnother);

    first.Release();
    EXPECT_TRUE(second.Acquire(path, 0ms));
    // Taking it again, as the next save does, lets go of the old hold first.
    EXPECT_TRUE(second.Acquire(path, 0ms));
    EXPECT_FALSE(first.Acquire(path, 0ms));
    // The lock file stays for the next holder.
    second.Release();
    EXPECT_TRUE(folder.Exists("comments.txt.lock"));
}

TEST(FileLock, GivesTheSystemsReasonWhenNoLockFileCanBeMade)
{
    const TempFolder folder;
    platform::FileLock lock;
    const auto failed = lock.Acquire(folder / "missing/comments.txt.lock", 0ms);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error().Text.empty());
    EXPECT_NE(failed.error().Text, "another program holds its lock");
}

} // namespace
