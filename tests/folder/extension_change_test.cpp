#include "folder/extension_change.h"

#include "journal/journal.h"
#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::NamesIn;
using testing_support::TempFolder;

// A name whose new name is taken stays, and the names after it are still renamed; each new name
// sits at the place of its old one, so that the window moves the right rows.
TEST(ExtensionChange, RenamesEachNameItCanAndTellsWhereEachWent)
{
    const TempFolder folder;
    for (const char* name : {"a.pbo", "b.pbo", "b.pbx", "c.pbo", "d.pbx"})
        folder.Write(name, name);

    const auto hidden = folder::HideAddons(folder.Path(), {"a.pbo", "b.pbo", "c.pbo"});
    EXPECT_EQ(hidden.NewNames, (std::vector<std::optional<std::string>>{"a.pbx", std::nullopt, "c.pbx"}));
    ASSERT_EQ(hidden.Failures.size(), 1u);
    EXPECT_EQ(hidden.Failures[0].Name, "b.pbo");
    EXPECT_FALSE(hidden.Failures[0].Why.Text.empty());

    const auto shown = folder::UnhideAddons(folder.Path(), {"d.pbx"});
    EXPECT_EQ(shown.NewNames, (std::vector<std::optional<std::string>>{"d.pbo"}));
    EXPECT_TRUE(shown.Failures.empty());
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"a.pbx", "b.pbo", "b.pbx", "c.pbx", "d.pbo"}));
    EXPECT_EQ(folder.Read("b.pbx"), "b.pbx");
}

TEST(UnhideNeededAddonsAtTest, RenamesEachArchiveInItsOwnFolderAndNamesWhatFailedByItsPath)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "@ECP");
    std::filesystem::create_directories(temp / "addons");
    temp.Write("@ECP/wheels.pbx", "w");
    temp.Write("addons/tracks.pbx", "t");
    temp.Write("addons/tracks.pbo", "taken");
    std::filesystem::create_directories(temp / "journal");
    const journal::Journal journal(temp / "journal/");
    const auto failures =
        folder::UnhideNeededAddonsAt({temp / "@ECP/wheels.pbx", temp / "addons/tracks.pbx"}, journal);
    EXPECT_TRUE(temp.Exists("@ECP/wheels.pbo"));
    // Each folder's unhide is a batch of the journal, so that Undo can take it back.
    EXPECT_EQ(journal.BatchFiles().size(), 2u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Name, temp / "addons/tracks.pbx");
    EXPECT_EQ(temp.Read("addons/tracks.pbo"), "taken");
}

} // namespace
