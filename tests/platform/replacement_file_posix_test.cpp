#include "platform/replacement_file.h"

#include "support/file_size_limit.h"
#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>

namespace {

using testing_support::FileSizeLimit;
using testing_support::NamesIn;
using testing_support::TempFolder;

TEST(ReplacementFilePosix, AWriteThatFailsMidwayKeepsTheOldFileWhole)
{
    TempFolder folder;
    folder.Write("comments.dat", "old content");

    std::optional<platform::Status> result;
    {
        const FileSizeLimit limit(4096);
        result = platform::ReplaceFileContents(folder / "comments.dat", std::string(65536, 'n'));
    }

    EXPECT_FALSE(*result);
    EXPECT_EQ(result->error().Text, std::strerror(EFBIG));
    EXPECT_EQ(folder.Read("comments.dat"), "old content");
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"comments.dat"});
}

// The system allows 255 bytes in a name; a temporary name made of the target's own plus a suffix
// would pass that limit for the longest names.
TEST(ReplacementFilePosix, WritesTargetsWhoseNamesReachTheSystemsLimit)
{
    TempFolder folder;
    for (const std::size_t length : {249u, 252u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'c') + ".fac";
        EXPECT_TRUE(platform::ReplaceFileContents(folder / name, "new"));
        EXPECT_TRUE(platform::ReplaceFileContents(folder / name, "newer"));
        EXPECT_EQ(folder.Read(name), "newer");
        std::filesystem::remove(folder / name);
        EXPECT_TRUE(NamesIn(folder.Path()).empty());
    }
}

TEST(ReplacementFilePosix, KeepsTheModeOfTheFileItReplaces)
{
    TempFolder folder;
    folder.Write("comments.dat", "old");
    const auto mode = std::filesystem::perms(0604);
    std::filesystem::permissions(folder / "comments.dat", mode);

    ASSERT_TRUE(platform::ReplaceFileContents(folder / "comments.dat", "new"));

    EXPECT_EQ(std::filesystem::status(folder / "comments.dat").permissions(), mode);
}

// A comment file kept elsewhere and linked into the addon folder stays linked: the file that the
// links lead to is replaced in its own folder, relative links read from where each link stands.
TEST(ReplacementFilePosix, ReplacesTheFileThatALinkLeadsToAndKeepsTheLink)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "shared/deeper");
    std::filesystem::create_directory(folder / "addons");
    folder.Write("shared/deeper/comments.txt", "//Tanksold");
    std::filesystem::create_symlink("deeper/comments.txt", folder / "shared/link");
    std::filesystem::create_symlink("../shared/link", folder / "addons/comments.txt");
    std::filesystem::create_symlink("../shared/new.fac", folder / "addons/setup.fac");

    ASSERT_TRUE(platform::ReplaceFileContents(folder / "addons/comments.txt", "//Tanksnew"));
    ASSERT_TRUE(platform::ReplaceFileContents(folder / "addons/setup.fac", "made"));

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "addons/comments.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "shared/link"));
    EXPECT_EQ(folder.Read("shared/deeper/comments.txt"), "//Tanksnew");
    EXPECT_EQ(folder.Read("shared/new.fac"), "made");
    EXPECT_EQ(NamesIn(folder / "addons"), (std::set<std::string>{"comments.txt", "setup.fac"}));
    EXPECT_EQ(NamesIn(folder / "shared/deeper"), std::set<std::string>{"comments.txt"});
}

// Following such a link would put the temporary file beside the device and rename it over the
// device itself: as root, a cache linked to /dev/zero replaced /dev/zero.
TEST(ReplacementFilePosix, ReplacesALinkToAPipeRatherThanThePipe)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "devices");
    ASSERT_EQ(::mkfifo((folder / "devices/pipe").c_str(), 0600), 0) << std::strerror(errno);
    std::filesystem::create_symlink("devices/pipe", folder / "cache");

    ASSERT_TRUE(platform::ReplaceFileContents(folder / "cache", "index"));

    EXPECT_FALSE(std::filesystem::is_symlink(folder / "cache"));
    EXPECT_EQ(folder.Read("cache"), "index");
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "devices/pipe"));
    EXPECT_EQ(NamesIn(folder / "devices"), std::set<std::string>{"pipe"});
}

TEST(ReplacementFilePosix, RefusesALoopOfLinks)
{
    TempFolder folder;
    std::filesystem::create_symlink("b", folder / "a");
    std::filesystem::create_symlink("a", folder / "b");

    const auto result = platform::ReplaceFileContents(folder / "a", "x");

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().Text, std::strerror(ELOOP));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a"));
}

} // namespace
