#include "platform/replacement_file.h"

#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using testing_support::NamesIn;
using testing_support::TempFolder;

TEST(ReplacementFile, CommitReplacesTheContentAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    folder.Write("comments.dat", "a much longer old content");

    ASSERT_TRUE(platform::ReplaceFileContents(folder / "comments.dat", "new"));
    ASSERT_TRUE(platform::ReplaceFileContents(folder / "new.fac", std::string("a\0b", 3)));

    EXPECT_EQ(folder.Read("comments.dat"), "new");
    EXPECT_EQ(folder.Read("new.fac"), std::string("a\0b", 3));
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"comments.dat", "new.fac"}));
}

TEST(ReplacementFile, WritesInPartsAndChangesNothingBeforeTheCommit)
{
    TempFolder folder;
    folder.Write("target", "old");
    platform::ReplacementFile file(folder / "target");
    ASSERT_TRUE(file.Open());

    ASSERT_TRUE(file.Write("first "));
    ASSERT_TRUE(file.Write("second "));
    EXPECT_EQ(folder.Read("target"), "old");
    ASSERT_TRUE(file.Commit("last"));

    EXPECT_EQ(folder.Read("target"), "first second last");
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"target"});
}

TEST(ReplacementFile, AnAbandonedFileKeepsTheOldContent)
{
    TempFolder folder;
    folder.Write("target", "old");
    {
        platform::ReplacementFile file(folder / "target");
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half of the new"));
    }
    EXPECT_EQ(folder.Read("target"), "old");
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"target"});
}

TEST(ReplacementFile, OpenIsRefusedForAMissingFolderOrAFolderTarget)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");

    for (const std::string target : {"missing/comments.dat", "sub"}) {
        platform::ReplacementFile file(folder / target);
        const auto opened = file.Open();
        EXPECT_FALSE(opened) << target;
        EXPECT_FALSE(opened.error().Text.empty()) << target;
        EXPECT_FALSE(file.Commit("bytes")) << target;
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"sub"});
    EXPECT_TRUE(NamesIn(folder / "sub").empty());
}

} // namespace
