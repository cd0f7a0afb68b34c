/*
 * Holds a comment file open with no sharing, has the writer try to create its file over it, and
 * checks that the attempt fails with the path and a reason. The old content must stay, and no
 * extra file may be left in the folder.
 */
#include "comments/comment_files.h"

#include "comments/comment_file_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace comments {
namespace {

using testing_support::TempFolder;

TEST(CommentWriterWindows, CreateFailsForAFileThatAnotherProgramHoldsAndKeepsIt)
{
    const TempFolder folder;
    folder.Write("comments.txt", "//Tanksold");
    const std::string file = folder / "comments.txt";
    // Opened without sharing, as a program that has the file open for itself.
    const HANDLE held = ::CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    std::string error;
    {
        CommentWriter writer(folder.Path(), CommentStyle::DkmMod);
        error = ErrorOf([&] { writer.Create(); });
    }
    ::CloseHandle(held);

    const std::string start = "Cannot create file " + file + ": ";
    EXPECT_TRUE(error.starts_with(start) && error.size() > start.size()) << error;
    // This read can open the file only because the handle, which shared nothing, is closed by now.
    EXPECT_EQ(folder.Read("comments.txt"), "//Tanksold");
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"comments.txt"});
}

} // namespace
} // namespace comments
