#include "comments/comment_saving.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace comments {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

const platform::CodePageCodec Western(1252);

// The new entry takes the place of the addon's old one at the end of the list, the file holds
// the list returned, and only a damaged file is copied first, with its old bytes.
TEST(SaveComment, ReplacesTheAddonsEntryInTheFileAndKeepsADamagedFilesOldContent)
{
    for (const auto state : {CommentFileState::Whole, CommentFileState::Damaged}) {
        SCOPED_TRACE(state == CommentFileState::Whole ? "whole" : "damaged");
        const TempFolder folder;
        const CommentList before{"A\0old"s, "B\0b"s};
        const std::string oldBytes = FormatComments(before, CommentStyle::Brimvale);
        folder.Write("comments.dat", oldBytes);

        const auto saved = SaveComment(folder.Path(), CommentStyle::Brimvale, before, state,
                                       EntryMatcher(CommentStyle::Brimvale, "A", Western), "new");

        EXPECT_EQ(saved.Entries, (CommentList{"B\0b"s, "A\0new"s}));
        EXPECT_EQ(folder.Read("comments.dat"), FormatComments(saved.Entries, CommentStyle::Brimvale));
        if (state == CommentFileState::Whole) {
            EXPECT_TRUE(saved.KeptDamagedAs.empty());
            EXPECT_FALSE(folder.Exists("comments.dat.damaged"));
            continue;
        }
        EXPECT_EQ(saved.KeptDamagedAs, folder / "comments.dat.damaged");
        EXPECT_EQ(folder.Read("comments.dat.damaged"), oldBytes);
    }
}

} // namespace
} // namespace comments
