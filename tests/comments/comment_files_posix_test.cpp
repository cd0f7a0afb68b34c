#include "comments/comment_files.h"

#include "comments/comment_file_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace comments {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

TEST(CommentWriter, CreateFailsWhereTheFileMayNotBeWrittenAndKeepsIt)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    for (const bool lockFolder : {false, true}) {
        SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
        const TempFolder folder;
        folder.Write("comments.txt", "//Tanksold");
        const std::string locked = lockFolder ? folder.Path() : folder / "comments.txt";
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
        CommentWriter writer(folder.Path(), CommentStyle::DkmMod);
        EXPECT_EQ(ErrorOf([&] { writer.Create(); }), "Cannot create file " + folder / "comments.txt");
        EXPECT_EQ(folder.Read("comments.txt"), "//Tanksold");
        // The folder must be writable again for its removal.
        ::chmod(locked.c_str(), 0755);
    }
}

// Limits the size of files that this process writes, as a full disk would, and turns the
// signal that the limit raises into a plain write error.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &Old) != 0)
            return;
        rlimit limited = Old;
        limited.rlim_cur = bytes;
        Active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (Active)
            ::setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active = false;

private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_DFL;
};

TEST(CommentWriter, WriteFailingMidwayKeepsTheOldFile)
{
    const TempFolder folder;
    const std::string old = "\0Tanks\0old\0\0"s;
    folder.Write("comments.dat", old);
    CommentWriter writer(folder.Path(), CommentStyle::Brimvale);
    writer.Create();
    const CommentList list = {"Tanks\0"s + std::string(200, 'x'), "Jeeps\0fast"s};

    std::string error;
    {
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Active);
        error = ErrorOf([&] { writer.Write(list); });
    }
    EXPECT_EQ(error, "Cannot create file " + folder / "comments.dat");
    EXPECT_EQ(folder.Read("comments.dat"), old);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"comments.dat"});
}

} // namespace
} // namespace comments
