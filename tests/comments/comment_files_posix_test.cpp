/*
 * Checks that CommentWriter reports a refusal by the file system and leaves the old file as it
 * was. Each test fills a temporary folder, provokes the failure, compares the whole error text and
 * reads the old content back.
 */
#include "comments/comment_files.h"

#include "comments/comment_file_checks.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace comments {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

TEST(CommentWriter, CreateFailsWhereTheFileMayNotBeWrittenAndKeepsIt)
{
    // Permission bits do not hold root back, so Create would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    for (const bool lockFolder : {false, true}) {
        SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
        const TempFolder folder;
        folder.Write("comments.txt", "//Tanksold");
        // Mode 0555 takes the write bit from either the file or its folder; Create has to fail for
        // both.
        const std::string locked = lockFolder ? folder.Path() : folder / "comments.txt";
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
        CommentWriter writer(folder.Path(), CommentStyle::DkmMod);
        EXPECT_EQ(ErrorOf([&] { writer.Create(); }), "Cannot create file " + folder / "comments.txt: Permission denied");
        EXPECT_EQ(folder.Read("comments.txt"), "//Tanksold");
        // The folder must be writable again for its removal.
        ::chmod(locked.c_str(), 0755);
    }
}

TEST(CommentWriter, WriteFailingMidwayKeepsTheOldFile)
{
    const TempFolder folder;
    const std::string old = "\0Tanks\0old\0\0"s;
    folder.Write("comments.dat", old);
    CommentWriter writer(folder.Path(), CommentStyle::Brimvale);
    writer.Create();
    // The first entry alone has 206 characters, well past the 16 given to the limit.
    const CommentList list = {"Tanks\0"s + std::string(200, 'x'), "Jeeps\0fast"s};

    std::string error;
    {
        // Set after Create, so that the failure falls in Write, and confined to this block.
        const testing_support::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Active);
        error = ErrorOf([&] { writer.Write(list); });
    }
    EXPECT_EQ(error, "Cannot create file " + folder / "comments.dat: File too large");
    EXPECT_EQ(folder.Read("comments.dat"), old);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"comments.dat"});
}

} // namespace
} // namespace comments
