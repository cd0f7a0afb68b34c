#include "folder/file_search.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

struct SearchResult {
    std::vector<folder::FileInformations> Found;
    std::vector<folder::Statistics> Ended;
};

SearchResult RunSearch(const std::string& folder, folder::AddonState state)
{
    SearchResult result;
    folder::FileSearch search(state);
    search.OnFileFinded = [&](const folder::FileInformations& info) { result.Found.push_back(info); };
    search.OnStatistics = [&](const folder::Statistics& stats) { result.Ended.push_back(stats); };
    search.Report(folder::ReadAddonFolder(folder, 1252, folder::ListOrder::Caption));
    return result;
}

std::vector<std::string> NamesOf(const SearchResult& result)
{
    std::vector<std::string> names;
    for (const auto& info : result.Found)
        names.push_back(info.Name);
    return names;
}

TEST(FileSearchTest, ReportsTheFilesOfItsListInCaptionOrderWithTheirKeysAndCountsThem)
{
    testing_support::TempFolder addons;
    addons.Write("b.pbo", std::string(1500, 'x'));
    addons.Write("A.PBO", "ab");
    addons.Write(".hidden.pbo", "");
    addons.Write("c.pbx", "");
    addons.Write("x.pbo.bak", "");
    std::filesystem::create_directory(addons / "Extra.pbo");
    addons.Write("Extra.pbo/inner.pbo", "");

    // Without the final separator, as a folder may be given.
    auto root = addons.Path();
    root.pop_back();
    const auto active = RunSearch(root, folder::AddonState::Active);

    EXPECT_EQ(NamesOf(active), (std::vector<std::string>{".hidden.pbo", "A.PBO", "b.pbo"}));
    const platform::CaptionCollation collation(1252);
    for (const auto& info : active.Found) {
        EXPECT_EQ(info.Path, addons.Path());
        EXPECT_EQ(info.Key, platform::MakeCaptionKey(info.Name, collation)) << info.Name;
    }
    EXPECT_EQ(active.Found.back().Size, 1500U);
    ASSERT_EQ(active.Ended.size(), 1U);
    EXPECT_EQ(active.Ended[0].Files, 3U);
    EXPECT_FALSE(active.Ended[0].Problem);

    const auto hidden = RunSearch(root, folder::AddonState::Hidden);
    EXPECT_EQ(NamesOf(hidden), std::vector<std::string>{"c.pbx"});
    ASSERT_EQ(hidden.Ended.size(), 1U);
    EXPECT_EQ(hidden.Ended[0].Files, 1U);
}

#ifndef _WIN32
// Opening a pipe to read it waits for a writer, so a pipe taken for an addon would hang its reading.
TEST(FileSearchTest, LeavesOutPipesAndDevices)
{
    testing_support::TempFolder addons;
    addons.Write("a.pbo", "");
    ASSERT_EQ(::mkfifo((addons / "pipe.pbo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", addons / "zero.pbo");
    const auto result = RunSearch(addons.Path(), folder::AddonState::Active);
    EXPECT_EQ(NamesOf(result), std::vector<std::string>{"a.pbo"});
    EXPECT_EQ(result.Ended[0].Files, 1U);
}
#endif

TEST(FileSearchTest, EndsWithAZeroCountAndTheReasonForAMissingFolder)
{
    testing_support::TempFolder addons;
    const auto result = RunSearch(addons / "missing/", folder::AddonState::Hidden);
    EXPECT_TRUE(result.Found.empty());
    ASSERT_EQ(result.Ended.size(), 1U);
    EXPECT_EQ(result.Ended[0].Files, 0U);
    ASSERT_TRUE(result.Ended[0].Problem);
    EXPECT_FALSE(result.Ended[0].Problem->Text.empty());
}

} // namespace
