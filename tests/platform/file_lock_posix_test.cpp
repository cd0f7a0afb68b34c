#include "platform/file_lock.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using testing_support::TempFolder;

// A child process that takes the lock, says so, and then waits to be told to end or to be killed.
class LockingChild final {
public:
    explicit LockingChild(const std::string& path)
    {
        int held[2];
        int end[2];
        if (::pipe(held) != 0 || ::pipe(end) != 0)
            return;
        Pid = ::fork();
        if (Pid == 0) {
            // Its own copy of the parent's end would keep the pipe open.
            ::close(end[1]);
            platform::FileLock lock;
            const char said = lock.Acquire(path, 0ms) ? 'h' : 'f';
            (void)!::write(held[1], &said, 1);
            char ignored = 0;
            (void)!::read(end[0], &ignored, 1);
            // Ends without releasing: the lock goes with the process.
            ::_exit(0);
        }
        ::close(held[1]);
        ::close(end[0]);
        char said = 0;
        Holds = ::read(held[0], &said, 1) == 1 && said == 'h';
        ::close(held[0]);
        EndWrite = end[1];
    }
    ~LockingChild() { End(); }

    void End()
    {
        if (EndWrite >= 0)
            ::close(EndWrite);
        EndWrite = -1;
        Wait();
    }

    void Kill()
    {
        ::kill(Pid, SIGKILL);
        Wait();
    }

    bool Holds = false;

private:
    void Wait()
    {
        if (Pid > 0)
            ::waitpid(Pid, nullptr, 0);
        Pid = -1;
    }

    pid_t Pid = -1;
    int EndWrite = -1;
};

TEST(FileLockPosix, AHolderThatIsKilledLeavesTheLockFree)
{
    const TempFolder folder;
    const std::string path = folder / "comments.dat.lock";
    LockingChild child(path);
    ASSERT_TRUE(child.Holds);
    platform::FileLock lock;
    EXPECT_FALSE(lock.Acquire(path, 0ms));

    child.Kill();
    EXPECT_TRUE(lock.Acquire(path, 0ms));
}

TEST(FileLockPosix, ASecondLockerWaitsForTheHolderToEnd)
{
    const TempFolder folder;
    const std::string path = folder / "comments.txt.lock";
    LockingChild child(path);
    ASSERT_TRUE(child.Holds);

    platform::FileLock lock;
    auto waited = std::async(std::launch::async, [&] { return lock.Acquire(path, 1min); });
    child.End();
    EXPECT_TRUE(waited.get());
}

} // namespace
