#include "platform/file_system.h"

#include "platform/names_in.h"
#include "platform/windows_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <stop_token>
#include <string>
#include <tuple>

#include <windows.h>

namespace {

using testing_support::NamesIn;
using testing_support::TempFolder;

std::string TextOf(DWORD error)
{
    char text[512] = {};
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                     nullptr);
    std::string trimmed = text;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r' || trimmed.back() == ' '))
        trimmed.pop_back();
    return trimmed;
}

TEST(ListFolderWindows, ListsHiddenSystemAndReadOnlyEntries)
{
    TempFolder folder;
    const struct {
        const char* Name;
        DWORD Attributes;
    } marked[] = {
        {"hidden.pbo", FILE_ATTRIBUTE_HIDDEN},
        {"system.pbo", FILE_ATTRIBUTE_SYSTEM},
        {"readonly.pbo", FILE_ATTRIBUTE_READONLY},
    };
    for (const auto& file : marked) {
        folder.Write(file.Name, "123");
        ASSERT_TRUE(::SetFileAttributesA((folder / file.Name).c_str(), file.Attributes));
    }
    ASSERT_TRUE(::CreateDirectoryA((folder / "Hidden folder.pbo").c_str(), nullptr));
    ASSERT_TRUE(::SetFileAttributesA((folder / "Hidden folder.pbo").c_str(), FILE_ATTRIBUTE_HIDDEN));

    std::set<std::tuple<std::string, bool, std::uint64_t>> described;
    for (const auto& entry : platform::ListFolder(folder.Path()).Entries)
        described.emplace(entry.Name, entry.IsFolder, entry.Size);

    const std::set<std::tuple<std::string, bool, std::uint64_t>> expected {
        {"hidden.pbo", false, 3}, {"system.pbo", false, 3}, {"readonly.pbo", false, 3}, {"Hidden folder.pbo", true, 0},
    };
    EXPECT_EQ(described, expected);
    for (const auto& file : marked)
        ::SetFileAttributesA((folder / file.Name).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystemWindows, GivesTheSystemTextAsTheReason)
{
    TempFolder folder;
    const std::string missing = TextOf(ERROR_FILE_NOT_FOUND);
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(platform::RenameNoReplace(folder / "a.pbo", folder / "b.pbo").error().Text, missing);
    EXPECT_EQ(platform::CopyOver(folder / "a.pbo", folder / "b.pbo").error().Text, missing);
    EXPECT_EQ(platform::RemoveFile(folder / "a.pbo").error().Text, missing);
    EXPECT_EQ(platform::ChangeCurrentDir(folder / "missing").error().Text, TextOf(ERROR_FILE_NOT_FOUND));
}

// The same file under another spelling of its name is no taken name: Windows changes the letter
// case. (Wine on a case-sensitive file system keeps the old spelling, so only the outcome counts.)
TEST(RenameNoReplaceWindows, AcceptsAChangeOfLetterCase)
{
    TempFolder folder;
    folder.Write("tanks.pbo", "content");

    const auto result = platform::RenameNoReplace(folder / "tanks.pbo", folder / "Tanks.PBO");

    ASSERT_TRUE(result) << result.error().Text;
    const auto names = NamesIn(folder.Path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(::lstrcmpiA(names.begin()->c_str(), "tanks.pbo"), 0);
    EXPECT_EQ(folder.Read("Tanks.PBO"), "content");
}

TEST(CopyOverWindows, RefusesATargetThatAnotherProgramHoldsAndKeepsIt)
{
    TempFolder folder;
    folder.Write("source.pbo", "new");
    folder.Write("target.pbo", "old");
    const HANDLE held = ::CreateFileA((folder / "target.pbo").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                      nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const auto result = platform::CopyOver(folder / "source.pbo", folder / "target.pbo");
    ::CloseHandle(held);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().Text, TextOf(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(folder.Read("target.pbo"), "old");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source.pbo", "target.pbo"}));
}

// A folder on another volume: under Wine, Z:\dev\shm, which is a file system of its own on most
// Linux systems. Nothing when there is none.
std::unique_ptr<TempFolder> FolderOnOtherVolume()
{
    const DWORD attributes = ::GetFileAttributesA("Z:\\dev\\shm");
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return nullptr;
    const char* previous = std::getenv("TMP");
    const std::string kept = previous != nullptr ? previous : "";
    ::_putenv_s("TMP", "Z:\\dev\\shm");
    auto folder = std::make_unique<TempFolder>();
    ::_putenv_s("TMP", kept.c_str());
    return folder;
}

class RenameAcrossVolumesWindows : public testing::Test {
protected:
    void SetUp() override
    {
        There = FolderOnOtherVolume();
        if (!There)
            GTEST_SKIP() << "no second volume at Z:\\dev\\shm";
        Here.Write("probe", "");
        const bool sameVolume = ::MoveFileExA((Here / "probe").c_str(), (*There / "probe").c_str(), 0);
        const DWORD error = ::GetLastError();
        if (sameVolume || error != ERROR_NOT_SAME_DEVICE)
            GTEST_SKIP() << "Z:\\dev\\shm is on the same volume as " << Here.Path();
        ::DeleteFileA((Here / "probe").c_str());
    }

    TempFolder Here;
    std::unique_ptr<TempFolder> There;
};

TEST_F(RenameAcrossVolumesWindows, CopiesTellingProgressThenDeletesTheSource)
{
    const std::string content(5u << 19, 'a');
    Here.Write("a.pbo", content);
    std::uint64_t last = 0;

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "b.pbo",
                                                  [&](std::uint64_t copied, std::uint64_t) { last = copied; });

    ASSERT_TRUE(result) << result.error().Text;
    EXPECT_EQ(last, content.size());
    EXPECT_TRUE(NamesIn(Here.Path()).empty());
    EXPECT_TRUE(There->Read("b.pbo") == content);
}

TEST_F(RenameAcrossVolumesWindows, AStopFromTheProgressRemovesTheCopyAndKeepsTheSource)
{
    const std::string content(5u << 19, 'a');
    Here.Write("a.pbo", content);
    std::stop_source stop;
    int pieces = 0;

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo",
                                                  [&](std::uint64_t, std::uint64_t) {
                                                      ++pieces;
                                                      stop.request_stop();
                                                  },
                                                  stop.get_token());

    EXPECT_EQ(result.error().Kind, platform::ReasonKind::Cancelled) << result.error().Text;
    EXPECT_EQ(pieces, 1);
    EXPECT_TRUE(Here.Read("a.pbo") == content);
    EXPECT_TRUE(NamesIn(There->Path()).empty());
}

TEST_F(RenameAcrossVolumesWindows, RefusesAnExistingTargetAndKeepsBothFiles)
{
    Here.Write("a.pbo", "source");
    There->Write("a.pbo", "target");

    const auto result = platform::RenameNoReplace(Here / "a.pbo", *There / "a.pbo");

    EXPECT_EQ(result.error(), (platform::Reason{platform::ReasonKind::NameTaken, "a file of that name already exists"}));
    EXPECT_EQ(Here.Read("a.pbo"), "source");
    EXPECT_EQ(There->Read("a.pbo"), "target");
}

// A move that could not delete its source is never reported as done.
TEST_F(RenameAcrossVolumesWindows, ASourceThatCannotBeRemovedIsNotMoved)
{
    Here.Write("a.pbo", "source");
    const std::string source = Here / "a.pbo";
    // A read-only file can be read and copied, but not deleted.
    ASSERT_TRUE(::SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY));

    const auto result = platform::RenameNoReplace(source, *There / "a.pbo");
    ::SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().Text.rfind("the original could not be removed, so its copy was taken back: ", 0), 0u)
        << result.error().Text;
    EXPECT_EQ(Here.Read("a.pbo"), "source");
    EXPECT_TRUE(NamesIn(There->Path()).empty());
}

} // namespace
