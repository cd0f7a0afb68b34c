#include "folder/addon_folder.h"
#include "folder/addon_lookup.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using testing_support::TempFolder;

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AddonFolder, SplitsOneListingByExtensionInCaptionOrderAndTakesOnlyRegularFiles)
{
    const TempFolder folder;
    for (const char* name : {"delta.PBX", "charlie.pbo", "Bravo.pbx", "alpha.pbo", "readme.txt", "x.pbo.bak"})
        folder.Write(name, name);
    std::filesystem::create_directory(folder / "echo.pbo");
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((folder / "pipe.pbx").c_str(), 0600), 0);
#endif

    const auto read = folder::ReadAddonFolder(folder.Path(), 1252, folder::ListOrder::Caption);
    ASSERT_TRUE(read.Complete()) << read.ListingProblem->Text;
    EXPECT_EQ(folder::NamesOf(read.Active), (std::vector<std::string>{"alpha.pbo", "charlie.pbo"}));
    EXPECT_EQ(folder::NamesOf(read.Hidden), (std::vector<std::string>{"Bravo.pbx", "delta.PBX"}));
    EXPECT_EQ(read.Active.front().Size, std::string("alpha.pbo").size());
    EXPECT_EQ(folder::NamesOf(folder::InCaptionOrder(read)),
              (std::vector<std::string>{"alpha.pbo", "Bravo.pbx", "charlie.pbo", "delta.PBX"}));

    const auto unsorted = folder::ReadAddonFolder(folder.Path(), 1252, folder::ListOrder::AsListed);
    EXPECT_EQ(Sorted(folder::NamesOf(unsorted.Active)), folder::NamesOf(read.Active));
    EXPECT_EQ(Sorted(folder::NamesOf(unsorted.Hidden)), Sorted(folder::NamesOf(read.Hidden)));
}

TEST(AddonFolder, AFolderThatCannotBeListedSaysWhy)
{
    const TempFolder folder;
    const auto read = folder::ReadAddonFolder(folder / "missing", 1252, folder::ListOrder::Caption);
    EXPECT_FALSE(read.Complete());
    EXPECT_TRUE(read.Active.empty() && read.Hidden.empty());
}

TEST(AddonLookup, FindsATypedNameAsThePlayerMeansIt)
{
    const TempFolder folder;
    for (const char* name : {"Tanks.pbo", "tanks.pbx", "Jeeps.pbo", "Boats.pbx"})
        folder.Write(name, "");
#ifndef _WIN32
    // Only a file system that tells letter cases apart holds two such names.
    folder.Write("JEEPS2.pbo", "");
    folder.Write("jeeps2.pbo", "");
    // File names are UTF-8 under Wine, the code page's bytes on Windows.
    folder.Write("\xC3\x9C" "ber.pbo", "");
#endif
    const auto read = folder::ReadAddonFolder(folder.Path(), 1252, folder::ListOrder::Caption);
    const platform::CodePageCodec codec(1252);
    struct Case {
        const char* Typed;
        const char* Found; // nullptr for none
        bool Ambiguous;
    };
    std::vector<Case> cases = {
        {"Tanks", "Tanks.pbo", false},     // the active one first
        {"tanks.pbx", "tanks.pbx", false}, // an extension names the file
        {"JEEPS", "Jeeps.pbo", false},     // any letter case
        {"jeeps.PBO", "Jeeps.pbo", false},
        {"boats", "Boats.pbx", false},     // else a hidden one
        {"Tank", nullptr, false},
    };
#ifndef _WIN32
    cases.insert(cases.end(), {
        {"jeeps2", "jeeps2.pbo", false}, // an exact match wins over one in another case
        {"Jeeps2", nullptr, true},       // two that differ only in case
        {"\xC3\xBC" "BER", "\xC3\x9C" "ber.pbo", false}, // letters of the code page fold too
    });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        const auto found = folder::FindAddon(read, c.Typed, codec);
        if (c.Found == nullptr) {
            ASSERT_FALSE(found);
            EXPECT_FALSE(found.error().Text.empty());
            EXPECT_EQ(found.error().Kind,
                      c.Ambiguous ? platform::ReasonKind::Failed : platform::ReasonKind::NotFound);
        } else {
            ASSERT_TRUE(found) << found.error().Text;
            EXPECT_EQ((*found)->Name, c.Found);
        }
    }
}

} // namespace

// The one rule for the state a file name gives: its extension, ASCII letters in either case and
// every other byte exactly.
TEST(AddonNames, TheExtensionAloneGivesTheState)
{
    using folder::AddonState;
    const struct {
        const char* Name;
        std::optional<AddonState> State;
    } cases[] = {
        {"tank.pbo", AddonState::Active}, {"Tank.PBO", AddonState::Active}, {"tank.pBx", AddonState::Hidden},
        {".hidden.pbx", AddonState::Hidden}, {"tank.pbo.bak", std::nullopt}, {"tank.pbox", std::nullopt},
        {"pbo", std::nullopt}, {"readme.txt", std::nullopt},
        // Only ASCII letters fold: a byte above 0x7F must be equal.
        {"tank.pb\xD6", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder::StateOfName(c.Name), c.State) << c.Name;
}
