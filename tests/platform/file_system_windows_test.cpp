#include "platform/file_system.h"

#include "platform/names_in.h"
#include "platform/windows_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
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
    for (const auto& entry : platform::ListFolder(folder.Path()))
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
    EXPECT_EQ(platform::RenameNoReplace(folder / "a.pbo", folder / "b.pbo").Reason, missing);
    EXPECT_EQ(platform::CopyOver(folder / "a.pbo", folder / "b.pbo").Reason, missing);
    EXPECT_EQ(platform::RemoveFile(folder / "a.pbo").Reason, missing);
    EXPECT_EQ(platform::ChangeCurrentDir(folder / "missing").Reason, TextOf(ERROR_FILE_NOT_FOUND));
}

// The same file under another spelling of its name is no taken name: Windows changes the letter
// case. (Wine on a case-sensitive file system keeps the old spelling, so only the outcome counts.)
TEST(RenameNoReplaceWindows, AcceptsAChangeOfLetterCase)
{
    TempFolder folder;
    folder.Write("tanks.pbo", "content");

    const auto result = platform::RenameNoReplace(folder / "tanks.pbo", folder / "Tanks.PBO");

    ASSERT_TRUE(result) << result.Reason;
    const auto names = NamesIn(folder.Path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(::lstrcmpiA(names.begin()->c_str(), "tanks.pbo"), 0);
    EXPECT_EQ(folder.Read("Tanks.PBO"), "content");
}

// A move to another volume that copied the file but left the source cannot be made under Wine,
// whose MoveFileEx reports the failed delete itself; these check what a move is finished with.
TEST(CompleteMoveWindows, AcceptsAMoveThatLeftNoSeparateSource)
{
    TempFolder folder;
    folder.Write("moved.pbo", "content");
    folder.Write("tanks.pbo", "content");

    const auto gone = platform::CompleteMove(folder / "missing.pbo", folder / "moved.pbo");
    // After a change of letter case both spellings name the one file.
    const auto renamed = platform::CompleteMove(folder / "tanks.pbo", folder / "Tanks.PBO");

    EXPECT_TRUE(gone) << gone.Reason;
    EXPECT_TRUE(renamed) << renamed.Reason;
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"moved.pbo", "tanks.pbo"}));
}

TEST(CompleteMoveWindows, RemovesASourceThatTheMoveLeft)
{
    TempFolder folder;
    folder.Write("a.pbo", "content");
    folder.Write("b.pbo", "content");

    const auto result = platform::CompleteMove(folder / "a.pbo", folder / "b.pbo");

    EXPECT_TRUE(result) << result.Reason;
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"b.pbo"}));
}

TEST(CompleteMoveWindows, ReportsASourceThatCannotBeRemovedAsNotMoved)
{
    enum class Hold { ReadOnly, OpenElsewhere };
    const struct {
        Hold How;
        DWORD Error;
    } cases[] = {{Hold::ReadOnly, ERROR_ACCESS_DENIED}, {Hold::OpenElsewhere, ERROR_SHARING_VIOLATION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How == Hold::ReadOnly ? "read-only source" : "source held open");
        TempFolder folder;
        folder.Write("a.pbo", "content");
        folder.Write("b.pbo", "content");
        const std::string source = folder / "a.pbo";
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.How == Hold::ReadOnly) {
            ASSERT_TRUE(::SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            // As another program holds it: reading shared, deleting not.
            held = ::CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }

        const auto result = platform::CompleteMove(source, folder / "b.pbo");
        if (held != INVALID_HANDLE_VALUE)
            ::CloseHandle(held);
        ::SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);

        EXPECT_FALSE(result);
        EXPECT_EQ(result.Reason, "copied, but the original could not be removed: " + TextOf(c.Error));
        EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"a.pbo", "b.pbo"}));
    }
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
    EXPECT_EQ(result.Reason, TextOf(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(folder.Read("target.pbo"), "old");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source.pbo", "target.pbo"}));
}

} // namespace
