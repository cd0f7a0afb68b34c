#include "platform/file_system.h"

#include "support/file_size_limit.h"
#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {

using testing_support::FileSizeLimit;
using testing_support::NamesIn;
using testing_support::TempFolder;

const platform::Reason NameTaken{platform::ReasonKind::NameTaken, "a file of that name already exists"};

TEST(ListFolderPosix, FollowsLinksAndListsABrokenLinkAsAnEmptyFile)
{
    TempFolder folder;
    folder.Write("real.pbo", "12345");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink("real.pbo", folder / "file-link.pbo");
    std::filesystem::create_symlink("sub", folder / "folder-link.pbo");
    std::filesystem::create_symlink("gone.pbo", folder / "broken.pbo");

    std::set<std::tuple<std::string, bool, std::uint64_t>> described;
    for (const auto& entry : platform::ListFolder(folder.Path()).Entries)
        described.emplace(entry.Name, entry.IsFolder, entry.Size);

    const std::set<std::tuple<std::string, bool, std::uint64_t>> expected {
        {"real.pbo", false, 5}, {"sub", true, 0}, {"file-link.pbo", false, 5},
        {"folder-link.pbo", true, 0}, {"broken.pbo", false, 0},
    };
    EXPECT_EQ(described, expected);
}

TEST(ListFolderPosix, TellsAPipeOrALinkToOneApartFromFilesAndFolders)
{
    TempFolder folder;
    folder.Write("file.pbo", "1");
    std::filesystem::create_directory(folder / "folder.pbo");
    ASSERT_EQ(::mkfifo((folder / "pipe.pbo").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe.pbo", folder / "pipe-link.pbo");
    std::filesystem::create_symlink("/dev/null", folder / "device.pbo");

    std::set<std::tuple<std::string, bool, bool>> described;
    for (const auto& entry : platform::ListFolder(folder.Path()).Entries)
        described.emplace(entry.Name, entry.IsFolder, entry.IsSpecial);

    const std::set<std::tuple<std::string, bool, bool>> expected {
        {"file.pbo", false, false}, {"folder.pbo", true, false}, {"pipe.pbo", false, true},
        {"pipe-link.pbo", false, true}, {"device.pbo", false, true},
    };
    EXPECT_EQ(described, expected);
}

TEST(FileSystemPosix, GivesTheSystemTextAsTheReason)
{
    TempFolder folder;
    EXPECT_EQ(platform::RenameNoReplace(folder / "a.pbo", folder / "b.pbo").error().Text, std::strerror(ENOENT));
    EXPECT_EQ(platform::CopyOver(folder / "a.pbo", folder / "b.pbo").error().Text, std::strerror(ENOENT));
    EXPECT_EQ(platform::RemoveFile(folder / "a.pbo").error().Text, std::strerror(ENOENT));
}

TEST(CopyOverPosix, AFailedWriteLeavesTheOldTargetWholeAndNoTemporaryFile)
{
    TempFolder folder;
    folder.Write("source.pbo", std::string(3 << 20, 's'));
    folder.Write("target.pbo", "old target");

    std::optional<platform::Status> result;
    {
        const FileSizeLimit limit(3 << 19);
        result = platform::CopyOver(folder / "source.pbo", folder / "target.pbo");
    }

    EXPECT_FALSE(*result);
    EXPECT_EQ(result->error().Text, std::strerror(EFBIG));
    EXPECT_EQ(folder.Read("target.pbo"), "old target");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source.pbo", "target.pbo"}));
}

std::unique_ptr<TempFolder> MakeFolderUnder(const char* base)
{
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", base, 1);
    auto folder = std::make_unique<TempFolder>();
    if (previous != nullptr)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    return folder;
}

dev_t DeviceOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_dev;
}

// A move from the temporary folder to /dev/shm, which is a file system of its own on most systems.
class RenameAcrossFileSystems : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::is_directory("/dev/shm"))
            GTEST_SKIP() << "/dev/shm does not exist";
        There = MakeFolderUnder("/dev/shm");
        if (DeviceOf(Here.Path()) == DeviceOf(There->Path()))
            GTEST_SKIP() << "/dev/shm is on the same file system as " << Here.Path();
    }

    TempFolder Here;
    std::unique_ptr<TempFolder> There;
};

TEST_F(RenameAcrossFileSystems, CopiesKeepingModeAndTimeThenDeletesTheSource)
{
    Here.Write("a.pbo", std::string(3 << 19, 'a'));
    const mode_t previousMask = ::umask(022);
    std::filesystem::permissions(Here / "a.pbo", std::filesystem::perms(0666));
    const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(Here / "a.pbo", time);

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "b.pbo");
    ::umask(previousMask);

    ASSERT_TRUE(result) << result.error().Text;
    EXPECT_TRUE(NamesIn(Here.Path()).empty());
    EXPECT_TRUE(There->Read("b.pbo") == std::string(3 << 19, 'a'));
    EXPECT_EQ(std::filesystem::status(*There / "b.pbo").permissions(), std::filesystem::perms(0666));
    EXPECT_EQ(std::filesystem::last_write_time(*There / "b.pbo"), time);
}

TEST_F(RenameAcrossFileSystems, RefusesAnExistingTargetAndKeepsBothFiles)
{
    Here.Write("a.pbo", "source");
    There->Write("a.pbo", "target");

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo");

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), NameTaken);
    EXPECT_EQ(Here.Read("a.pbo"), "source");
    EXPECT_EQ(There->Read("a.pbo"), "target");
    EXPECT_EQ(NamesIn(There->Path()), std::set<std::string>{"a.pbo"});
}

TEST_F(RenameAcrossFileSystems, AFailedCopyIsRemovedAndTheSourceKept)
{
    const std::string content(3 << 20, 'a');
    Here.Write("a.pbo", content);

    std::optional<platform::Status> result;
    {
        const FileSizeLimit limit(3 << 19);
        result = platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo");
    }

    EXPECT_FALSE(*result);
    EXPECT_EQ(result->error().Text, std::strerror(EFBIG));
    EXPECT_TRUE(Here.Read("a.pbo") == content);
    EXPECT_TRUE(NamesIn(There->Path()).empty());
}

TEST_F(RenameAcrossFileSystems, TellsProgressAndAStopFromItRemovesTheCopyAndKeepsTheSource)
{
    const std::string content(5u << 19, 'a');
    Here.Write("a.pbo", content);
    std::stop_source stop;
    std::vector<std::uint64_t> heard;

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo",
                                                  [&](std::uint64_t copied, std::uint64_t inAll) {
                                                      heard.push_back(copied);
                                                      EXPECT_EQ(inAll, content.size());
                                                      stop.request_stop();
                                                  },
                                                  stop.get_token());

    EXPECT_EQ(result.error().Kind, platform::ReasonKind::Cancelled) << result.error().Text;
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(Here.Read("a.pbo") == content);
    EXPECT_TRUE(NamesIn(There->Path()).empty());
}

TEST_F(RenameAcrossFileSystems, TellsProgressUpToTheWholeSize)
{
    const std::string content(5u << 19, 'a');
    Here.Write("a.pbo", content);
    std::uint64_t last = 0;

    ASSERT_TRUE(platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo",
                                          [&](std::uint64_t copied, std::uint64_t) { last = copied; }));

    EXPECT_EQ(last, content.size());
}

TEST_F(RenameAcrossFileSystems, LeavesAFolderWhereItIs)
{
    std::filesystem::create_directory(Here / "sub");
    Here.Write("sub/a.pbo", "a");

    const auto result = platform::RenameNoReplace(Here / "sub", *There / "sub");

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().Text, std::strerror(EXDEV));
    EXPECT_EQ(Here.Read("sub/a.pbo"), "a");
    EXPECT_TRUE(NamesIn(There->Path()).empty());
}

// A file without an end would otherwise be read until memory runs out.
TEST(ReadFileBytes, StopsAtTheCapOnAFileThatNeverEnds)
{
    TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder / "endless");
    const auto read = platform::ReadFileBytes(folder / "endless", platform::MiB);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().Kind, platform::ReasonKind::TooLarge);
    EXPECT_EQ(read.error().Text, "the file is larger than 1 MB");
}

TEST(FolderIdentityPosix, FollowsALinkToTheFolder)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_directory_symlink(folder / "real", folder / "link");

    EXPECT_EQ(platform::FolderIdentity(folder / "link"), platform::FolderIdentity(folder / "real"));
}

} // namespace
