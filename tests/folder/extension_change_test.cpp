#include "folder/extension_change.h"

#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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

} // namespace
