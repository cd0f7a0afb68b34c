#include "config/configuration_load.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace config {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

const platform::CodePageCodec Western(1252);

std::set<std::string> FilesIn(const TempFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Loads a file of the bytes into a folder holding these files, whose lists are the folder's .pbo
// and .pbx files.
struct LoadResult {
    std::set<std::string> Files;
    ConfigurationRead Read = ConfigurationRead::Read;
    AppliedConfiguration Applied;
};

LoadResult Load(const std::string& bytes, const std::vector<std::string>& active, const std::vector<std::string>& hidden,
                const std::vector<std::string>& others = {})
{
    const TempFolder folder;
    for (const auto* names : {&active, &hidden, &others}) {
        for (const auto& name : *names)
            folder.Write(name, name);
    }
    const TempFolder saved;
    saved.Write("load.fac", bytes);
    auto loaded = LoadConfiguration(folder.Path(), saved / "load.fac", active, hidden, Western);
    return {FilesIn(folder), loaded.Read, std::move(loaded.Applied)};
}

TEST(LoadConfiguration, RenamesIntoTheStateTheFileGives)
{
    const auto result = Load("\0a.pbo\0b.pbo\0\0c.pbx\0\0"s, {"b.pbo", "c.pbo"}, {"a.pbx"}, {"d.pbx"});
    EXPECT_EQ(result.Files, (std::set<std::string>{"a.pbo", "b.pbo", "c.pbx", "d.pbx"}));
    EXPECT_EQ(result.Applied.Renamed, (std::vector<std::string>{"a.pbx", "c.pbo"}));
    EXPECT_TRUE(result.Applied.Missing.empty());
    EXPECT_TRUE(result.Applied.Failures.empty());
}

TEST(LoadConfiguration, AFileThatIsNoConfigurationOrCannotBeReadChangesNothing)
{
    const auto text = Load("a.pbo\r\n", {}, {"a.pbx"});
    EXPECT_EQ(text.Read, ConfigurationRead::NotAConfiguration);
    EXPECT_EQ(text.Files, std::set<std::string>{"a.pbx"});

    const TempFolder folder;
    folder.Write("a.pbx", "a");
    const auto gone = LoadConfiguration(folder.Path(), folder / "gone.fac", {}, {"a.pbx"}, Western);
    EXPECT_EQ(gone.Read, ConfigurationRead::Unreadable);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"a.pbx"});
}

TEST(LoadConfiguration, AnEmptyActiveSectionChangesOnlyTheNamedAddon)
{
    const auto result = Load("\0\0c.pbx\0\0"s, {"c.pbo"}, {"d.pbx"});
    EXPECT_EQ(result.Files, (std::set<std::string>{"c.pbx", "d.pbx"}));
    EXPECT_TRUE(result.Applied.Missing.empty());
}

TEST(LoadConfiguration, ReportsEachMissingNameInFileOrder)
{
    const auto result = Load("\0ABC.pbo\0x.pbo\0\0y.pbx\0abc.pbx\0\0"s, {}, {"abc.pbx"});
    EXPECT_EQ(result.Files, std::set<std::string>{"abc.pbx"});
    EXPECT_EQ(result.Applied.Missing, (std::vector<std::string>{"ABC.pbo", "x.pbo", "y.pbx"}));
}

TEST(LoadConfiguration, LooksUpEveryNameInTheListsAsTheyStoodBefore)
{
    // The active section unhides a.pbx; the hidden section still finds a.pbx in the hidden list as
    // it stood, so it asks for nothing and the addon ends active.
    const auto result = Load("\0a.pbo\0\0a.pbx\0\0"s, {}, {"a.pbx"});
    EXPECT_EQ(result.Files, std::set<std::string>{"a.pbo"});
    EXPECT_TRUE(result.Applied.Missing.empty());
}

TEST(LoadConfiguration, ANameTwiceRenamesItsFileOnce)
{
    const std::string bytes = "\0a.pbo\0a.pbo\0\0"s;
    const auto names = ParseConfiguration(bytes);
    const auto steps = PlanLoad(*names, {}, {"a.pbx"}, Western);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Name, "a.pbx");
    EXPECT_EQ(steps[0].NewName, "a.pbo");
    const auto result = Load(bytes, {}, {"a.pbx"});
    EXPECT_EQ(result.Files, std::set<std::string>{"a.pbo"});
    EXPECT_TRUE(result.Applied.Failures.empty());
}

TEST(LoadConfiguration, TheExtensionLookedForIgnoresTheNamesCase)
{
    // "a.PBO" is looked for as "a.pbx" and the hidden file gets ".pbo".
    const auto result = Load("\0a.PBO\0\0\0"s, {}, {"a.pbx"});
    EXPECT_EQ(result.Files, std::set<std::string>{"a.pbo"});
}

TEST(LoadConfiguration, ARenameThatFailsIsReturnedAndReplacesNothing)
{
    // Both a.pbo (in no list, as if it came after the refresh) and a.pbx exist: the rename is refused.
    const auto result = Load("\0a.pbo\0\0\0"s, {}, {"a.pbx"}, {"a.pbo"});
    EXPECT_EQ(result.Files, (std::set<std::string>{"a.pbo", "a.pbx"}));
    ASSERT_EQ(result.Applied.Failures.size(), 1u);
    EXPECT_EQ(result.Applied.Failures[0].Name, "a.pbx");
    EXPECT_FALSE(result.Applied.Failures[0].Why.Text.empty());
}

#ifndef _WIN32
// Wine keeps file names in UTF-8 while the file holds the code page's bytes; a name written as
// UTF-8 bytes, or one that does not convert, is still found as it is.
TEST(LoadConfiguration, FindsCodePageNamesUnderTheirFileNames)
{
    const auto result = Load("\0\xDC" "ber.pbo\0\xC3\x89" "clair.pbo\0a\x81.pbo\0\0\xE9t\xE9.pbx\0\0"s, {},
                             {"\u00DC" "ber.pbx", "\u00C9" "clair.pbx", "a\x81.pbx"});
    EXPECT_EQ(result.Files, (std::set<std::string>{"\u00DC" "ber.pbo", "\u00C9" "clair.pbo", "a\x81.pbo"}));
    EXPECT_EQ(result.Applied.Missing, std::vector<std::string>{"\u00E9t\u00E9.pbx"});
}

TEST(SaveConfiguration, WritesTheFileNamesInTheCodePageUnderTheFacExtension)
{
    const TempFolder folder;
    EXPECT_EQ(SaveConfiguration(folder / "setup.txt", {"\u00DC" "ber.pbo"}, {"a.pbx"}, Western), folder / "setup.fac");
    EXPECT_EQ(folder.Read("setup.fac"), "\0\xDC" "ber.pbo\0\0a.pbx\0\0"s);
    EXPECT_FALSE(folder.Exists("setup.txt"));
}

TEST(SaveConfiguration, WritesFileNamesInTheCodePage)
{
    EXPECT_EQ(NamesInCodePage({"\u00DC" "ber.pbo", "plain.pbo", "\u4E2D.pbo"}, Western),
              (std::vector<std::string>{"\xDC" "ber.pbo", "plain.pbo", "\u4E2D.pbo"}));
}
#endif

} // namespace
} // namespace config
