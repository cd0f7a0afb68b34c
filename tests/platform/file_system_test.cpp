#include "platform/file_system.h"

#include "platform/file_names.h"
#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using platform::FolderEntry;
using testing_support::NamesIn;
using testing_support::TempFolder;

const platform::Reason NameTaken{platform::ReasonKind::NameTaken, "a file of that name already exists"};

std::set<std::tuple<std::string, bool, std::uint64_t>> Described(const std::vector<FolderEntry>& entries)
{
    std::set<std::tuple<std::string, bool, std::uint64_t>> described;
    for (const auto& entry : entries)
        described.emplace(entry.Name, entry.IsFolder, entry.Size);
    return described;
}

// The system's own text differs between systems; what matters is that the user gets one.
bool FailedWithReason(const platform::Status& result)
{
    return !result && !result.error().Text.empty();
}

// Larger than one chunk of a streamed copy, and not a multiple of it.
std::string LargeContent()
{
    std::string bytes((5u << 20) / 2 + 7, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + i / 4096);
    return bytes;
}

TEST(ListFolder, ReportsEveryEntryOnceWithoutEnteringSubFolders)
{
    TempFolder folder;
    folder.Write("b.pbo", "12345");
    folder.Write(".hidden.pbo", "1");
    folder.Write("empty.pbx", "");
    folder.Write("readme.txt", std::string(1500, 'x'));
    std::filesystem::create_directory(folder / "Extra.pbo");
    folder.Write("Extra.pbo/inner.pbo", "inner");

    const auto listing = platform::ListFolder(folder.Path());
    const auto& entries = listing.Entries;

    EXPECT_TRUE(listing.Complete());
    EXPECT_EQ(entries.size(), 5u);
    const std::set<std::tuple<std::string, bool, std::uint64_t>> expected {
        {"b.pbo", false, 5},      {".hidden.pbo", false, 1}, {"empty.pbx", false, 0},
        {"readme.txt", false, 1500}, {"Extra.pbo", true, 0},
    };
    EXPECT_EQ(Described(entries), expected);
}

TEST(ListFolder, GivesTheReasonForAFolderThatCannotBeRead)
{
    TempFolder folder;
    folder.Write("a.pbo", "a");
    std::filesystem::create_directory(folder / "removed");
    const std::string removed = folder / "removed/";
    std::filesystem::remove(removed);
    for (const std::string& path : {folder / "missing/", folder / "a.pbo", removed, std::string()}) {
        SCOPED_TRACE(path);
        const auto listing = platform::ListFolder(path);
        EXPECT_TRUE(listing.Entries.empty());
        EXPECT_FALSE(listing.Complete());
        ASSERT_TRUE(listing.Problem);
        EXPECT_FALSE(listing.Problem->Text.empty());
    }
}

// The time is only compared, so its units do not matter; what matters is that a rename keeps it
// and that another write time gives another value. The times are whole seconds, as the C library
// on Windows sets no finer ones.
TEST(ListFolder, GivesAFileItsWriteTimeWhichARenameKeeps)
{
    TempFolder folder;
    folder.Write("a.pbo", "a");
    folder.Write("b.pbo", "b");
    std::filesystem::create_directory(folder / "sub.pbo");
    const auto time = std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(folder / "a.pbo"));
    std::filesystem::last_write_time(folder / "a.pbo", time);
    std::filesystem::last_write_time(folder / "b.pbo", time + std::chrono::seconds(1));
    const auto timeOf = [&](const std::string& name) {
        for (const auto& entry : platform::ListFolder(folder.Path()).Entries)
            if (entry.Name == name)
                return entry.ModifiedTime;
        ADD_FAILURE() << name << " is not listed";
        return std::int64_t {-1};
    };

    const std::int64_t before = timeOf("a.pbo");
    EXPECT_NE(before, 0);
    EXPECT_LT(before, timeOf("b.pbo"));
    EXPECT_EQ(timeOf("sub.pbo"), 0);
    ASSERT_TRUE(platform::RenameNoReplace(folder / "a.pbo", folder / "a.pbx"));
    EXPECT_EQ(timeOf("a.pbx"), before);
}

TEST(RenameNoReplace, MovesAFileToANewName)
{
    TempFolder folder;
    folder.Write("a.pbo", "content");
    std::filesystem::create_directory(folder / "sub");

    ASSERT_TRUE(platform::RenameNoReplace(folder / "a.pbo", folder / "a.pbx"));
    ASSERT_TRUE(platform::RenameNoReplace(folder / "a.pbx", folder / "sub/b.pbo"));

    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"sub"});
    EXPECT_EQ(folder.Read("sub/b.pbo"), "content");
}

TEST(RenameNoReplace, RefusesAnExistingTargetAndKeepsBothFiles)
{
    TempFolder folder;
    folder.Write("a.pbo", "source");
    folder.Write("a.pbx", "target");

    const auto result = platform::RenameNoReplace(folder / "a.pbo", folder / "a.pbx");

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), NameTaken);
    EXPECT_EQ(folder.Read("a.pbo"), "source");
    EXPECT_EQ(folder.Read("a.pbx"), "target");
}

TEST(RenameNoReplace, RefusesToRenameAFileOntoItself)
{
    TempFolder folder;
    folder.Write("a.pbo", "source");
    std::filesystem::create_hard_link(folder / "a.pbo", folder / "link.pbo");

    for (const std::string target : {"a.pbo", "./a.pbo", "link.pbo"}) {
        const auto result = platform::RenameNoReplace(folder / "a.pbo", folder / target);
        EXPECT_FALSE(result) << target;
        EXPECT_EQ(result.error(), NameTaken) << target;
    }
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"a.pbo", "link.pbo"}));
    EXPECT_EQ(folder.Read("a.pbo"), "source");
}

TEST(RenameNoReplace, GivesTheSystemReasonAndKeepsTheSource)
{
    TempFolder folder;
    folder.Write("a.pbo", "source");

    const auto intoMissingFolder = platform::RenameNoReplace(folder / "a.pbo", folder / "missing/a.pbo");
    const auto missingSource = platform::RenameNoReplace(folder / "gone.pbo", folder / "b.pbo");

    EXPECT_TRUE(FailedWithReason(intoMissingFolder));
    EXPECT_TRUE(FailedWithReason(missingSource));
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"a.pbo"});
}

TEST(CopyOver, ReplacesAnExistingTargetAndKeepsTheSource)
{
    TempFolder folder;
    const std::string content = LargeContent();
    folder.Write("source.pbo", content);
    folder.Write("target.pbo", "an older and different content");

    ASSERT_TRUE(platform::CopyOver(folder / "source.pbo", folder / "target.pbo"));

    EXPECT_TRUE(folder.Read("target.pbo") == content);
    EXPECT_TRUE(folder.Read("source.pbo") == content);
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source.pbo", "target.pbo"}));
}

TEST(CopyOver, CopiesToANewTargetAndCopiesAnEmptyFile)
{
    TempFolder folder;
    folder.Write("source.pbo", "content");
    folder.Write("empty.pbo", "");

    ASSERT_TRUE(platform::CopyOver(folder / "source.pbo", folder / "new.pbo"));
    ASSERT_TRUE(platform::CopyOver(folder / "empty.pbo", folder / "source.pbo"));

    EXPECT_EQ(folder.Read("new.pbo"), "content");
    EXPECT_EQ(folder.Read("source.pbo"), "");
}

TEST(CopyOver, RefusesACopyOntoTheSameFileAndLeavesItWhole)
{
    TempFolder folder;
    folder.Write("a.pbo", "content");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_hard_link(folder / "a.pbo", folder / "link.pbo");

    for (const std::string target : {"a.pbo", "sub/../a.pbo", "link.pbo"}) {
        const auto result = platform::CopyOver(folder / "a.pbo", folder / target);
        EXPECT_FALSE(result) << target;
        EXPECT_EQ(result.error(), (platform::Reason{platform::ReasonKind::SameFile, "source and target are the same file"})) << target;
    }
    EXPECT_EQ(folder.Read("a.pbo"), "content");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"a.pbo", "link.pbo", "sub"}));
}

TEST(CopyOver, FailsForAMissingSourceOrAFolderAndLeavesTheTarget)
{
    TempFolder folder;
    folder.Write("target.pbo", "target");
    std::filesystem::create_directory(folder / "sub.pbo");

    const auto missing = platform::CopyOver(folder / "missing.pbo", folder / "target.pbo");
    const auto fromFolder = platform::CopyOver(folder / "sub.pbo", folder / "target.pbo");
    const auto ontoFolder = platform::CopyOver(folder / "target.pbo", folder / "sub.pbo");

    EXPECT_TRUE(FailedWithReason(missing));
    EXPECT_TRUE(FailedWithReason(fromFolder));
    EXPECT_TRUE(FailedWithReason(ontoFolder));
    EXPECT_EQ(folder.Read("target.pbo"), "target");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"sub.pbo", "target.pbo"}));
}

TEST(CopyOver, TellsProgressUpToTheWholeSize)
{
    TempFolder folder;
    const std::string content = LargeContent();
    folder.Write("source.pbo", content);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> heard;

    ASSERT_TRUE(platform::CopyOver(folder / "source.pbo", folder / "target.pbo",
                                   [&](std::uint64_t copied, std::uint64_t inAll) { heard.emplace_back(copied, inAll); }));

    ASSERT_GE(heard.size(), 2u);
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_LT(heard[i - 1].first, heard[i].first);
    const std::pair<std::uint64_t, std::uint64_t> whole(content.size(), content.size());
    EXPECT_EQ(heard.back(), whole);
}

// A stop asked before the copy or from its progress, as the window's Cancel does it.
enum class StopAt { Start, FirstPiece };

class CopyOverStop : public testing::TestWithParam<StopAt> {};

TEST_P(CopyOverStop, IsCancelledAndKeepsTheOldTargetAndTheSource)
{
    TempFolder folder;
    const std::string content = LargeContent();
    folder.Write("source.pbo", content);
    folder.Write("target.pbo", "old target");
    std::stop_source stop;
    if (GetParam() == StopAt::Start)
        stop.request_stop();
    int pieces = 0;

    const auto result = platform::CopyOver(folder / "source.pbo", folder / "target.pbo",
                                           [&](std::uint64_t, std::uint64_t) {
                                               ++pieces;
                                               stop.request_stop();
                                           },
                                           stop.get_token());

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().Kind, platform::ReasonKind::Cancelled);
    EXPECT_EQ(result.error().Text, "cancelled");
    EXPECT_EQ(pieces, GetParam() == StopAt::Start ? 0 : 1);
    EXPECT_EQ(folder.Read("target.pbo"), "old target");
    EXPECT_TRUE(folder.Read("source.pbo") == content);
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source.pbo", "target.pbo"}));
}

INSTANTIATE_TEST_SUITE_P(Stops, CopyOverStop, testing::Values(StopAt::Start, StopAt::FirstPiece),
                         [](const testing::TestParamInfo<StopAt>& info) {
                             return info.param == StopAt::Start ? "BeforeTheFirstPiece" : "FromTheProgress";
                         });

TEST(CopyOver, AFailureIsNoCancellation)
{
    TempFolder folder;
    const auto result = platform::CopyOver(folder / "missing.pbo", folder / "target.pbo");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error().Kind, platform::ReasonKind::Cancelled);
}

TEST(IsFile, IsTrueOnlyForAFileAndIsFolderOnlyForAFolder)
{
    TempFolder folder;
    folder.Write("a.pbo", "");
    std::filesystem::create_directory(folder / "sub.pbo");

    EXPECT_TRUE(platform::IsFile(folder / "a.pbo"));
    EXPECT_FALSE(platform::IsFile(folder / "sub.pbo"));
    EXPECT_FALSE(platform::IsFile(folder / "missing.pbo"));
    EXPECT_TRUE(platform::IsFolder(folder / "sub.pbo"));
    EXPECT_TRUE(platform::IsFolder(folder / "sub.pbo" + platform::PathSeparator));
    EXPECT_FALSE(platform::IsFolder(folder / "a.pbo"));
    EXPECT_FALSE(platform::IsFolder(folder / "missing"));
}

TEST(CreateFolders, MakesEveryMissingFolderAndAcceptsOneThatIsThere)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "there");
    const std::string deep = folder / "there" + platform::PathSeparator + "new" + platform::PathSeparator + "deeper";

    EXPECT_TRUE(platform::CreateFolders(deep));
    EXPECT_TRUE(platform::IsFolder(deep));
    EXPECT_TRUE(platform::CreateFolders(deep + platform::PathSeparator));
    EXPECT_TRUE(platform::CreateFolders(folder / "there"));
}

TEST(CreateFolders, GivesTheReasonWhenAFileStandsInTheWay)
{
    TempFolder folder;
    folder.Write("file", "x");

    EXPECT_TRUE(FailedWithReason(platform::CreateFolders(folder / "file")));
    EXPECT_TRUE(FailedWithReason(platform::CreateFolders(folder / "file" + platform::PathSeparator + "below")));
    EXPECT_EQ(folder.Read("file"), "x");
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"file"});
}

TEST(FolderIdentity, IsOneForTwoSpellingsOfAFolderAndThePathForAMissingOne)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "a" + platform::PathSeparator + "b");
    const std::string a = folder / "a";
    const std::string roundabout = a + platform::PathSeparator + "b" + platform::PathSeparator + "..";

    EXPECT_EQ(platform::FolderIdentity(roundabout), platform::FolderIdentity(a));
    EXPECT_EQ(platform::FolderIdentity(a + platform::PathSeparator), platform::FolderIdentity(a));
    EXPECT_NE(platform::FolderIdentity(folder / "a" + platform::PathSeparator + "b"), platform::FolderIdentity(a));
    EXPECT_EQ(platform::FolderIdentity(folder / "missing"), folder / "missing");
}

TEST(RemoveFile, RemovesAFileButNeitherAFolderNorNothing)
{
    TempFolder folder;
    folder.Write("a.pbo", "a");
    std::filesystem::create_directory(folder / "sub.pbo");

    EXPECT_TRUE(platform::RemoveFile(folder / "a.pbo"));
    const auto onFolder = platform::RemoveFile(folder / "sub.pbo");
    const auto onMissing = platform::RemoveFile(folder / "a.pbo");

    EXPECT_TRUE(FailedWithReason(onFolder));
    EXPECT_TRUE(FailedWithReason(onMissing));
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"sub.pbo"});
}

TEST(ChangeCurrentDir, MakesRelativePathsResolveInTheFolder)
{
    TempFolder folder;
    folder.Write("here.pbo", "");
    const auto previous = std::filesystem::current_path();

    const auto missing = platform::ChangeCurrentDir(folder / "missing");
    EXPECT_TRUE(FailedWithReason(missing));
    EXPECT_EQ(std::filesystem::current_path(), previous);

    ASSERT_TRUE(platform::ChangeCurrentDir(folder.Path()));
    EXPECT_TRUE(platform::IsFile("here.pbo"));
    std::filesystem::current_path(previous);
}

TEST(ReadFileBytes, GivesTheWholeContentUpToTheCapOrWhyNot)
{
    TempFolder folder;
    const std::string content = LargeContent();
    folder.Write("large.pbo", content);
    folder.Write("empty.pbo", "");
    folder.Write("zeros.pbo", std::string("a\0b\0", 4));
    std::filesystem::create_directory(folder / "sub");
    const std::size_t noCap = std::numeric_limits<std::size_t>::max();

    const struct {
        std::string Name;
        std::size_t Cap;
        std::optional<std::string> Bytes; // nothing for a failure
        bool TooLarge;
    } cases[] = {
        {"large.pbo", noCap, content, false},
        {"large.pbo", content.size(), content, false},
        {"large.pbo", content.size() - 1, std::nullopt, true},
        {"empty.pbo", 0, "", false},
        {"zeros.pbo", 4, std::string("a\0b\0", 4), false},
        {"missing.pbo", noCap, std::nullopt, false},
        {"sub", noCap, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name + " capped at " + std::to_string(c.Cap));
        const auto read = platform::ReadFileBytes(folder / c.Name, c.Cap);
        ASSERT_EQ(read.has_value(), c.Bytes.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.Bytes);
            continue;
        }
        EXPECT_EQ(read.error().Kind == platform::ReasonKind::TooLarge, c.TooLarge);
        EXPECT_FALSE(read.error().Text.empty());
    }
    EXPECT_EQ(platform::ReadFileBytes(folder / "large.pbo", 1).error().Text, "the file is larger than 1 MB");
}

} // namespace
