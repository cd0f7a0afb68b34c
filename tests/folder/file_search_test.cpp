#include "folder/file_search.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

struct MaskCase {
    const char* Name;
    const char* Mask;
    bool Matches;
    friend void PrintTo(const MaskCase& maskCase, std::ostream* out) { *out << maskCase.Name << " " << maskCase.Mask; }
};

class MaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, ComparesTheEndingWithoutRegardToAsciiCase)
{
    EXPECT_EQ(folder::MatchesMask(GetParam().Name, GetParam().Mask), GetParam().Matches);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MaskTest,
    testing::Values(MaskCase{"tank.pbo", "*.pbo", true}, MaskCase{"Tank.PBO", "*.pbo", true},
                    MaskCase{"tank.pBx", "*.pbx", true}, MaskCase{".pbo", "*.pbo", true},
                    MaskCase{"tank.pbo.bak", "*.pbo", false}, MaskCase{"tank.pbox", "*.pbo", false},
                    MaskCase{"tank.pbx", "*.pbo", false}, MaskCase{"pbo", "*.pbo", false},
                    MaskCase{"readme.txt", "*.pbx", false},
                    // Only ASCII letters fold: a byte above 0x7F must be equal.
                    MaskCase{"tank.pb\xD6", "*.pb\xF6", false}));

struct SearchResult {
    std::vector<folder::FileInformations> Found;
    std::vector<folder::Statistics> Ended;
};

SearchResult RunSearch(const std::string& root, const char* filter)
{
    SearchResult result;
    folder::FileSearch search(filter);
    search.RootPath = root;
    search.OnFileFinded = [&](const folder::FileInformations& info) { result.Found.push_back(info); };
    search.OnStatistics = [&](const folder::Statistics& stats) { result.Ended.push_back(stats); };
    search.Start();
    return result;
}

TEST(FileSearchTest, ReportsMatchingFilesAndCountsFoldersApartWithoutReportingThem)
{
    testing_support::TempFolder addons;
    addons.Write("b.pbo", std::string(1500, 'x'));
    addons.Write("A.PBO", "ab");
    addons.Write(".hidden.pbo", "");
    addons.Write("c.pbx", "");
    addons.Write("x.pbo.bak", "");
    std::filesystem::create_directory(addons / "Extra.pbo");
    addons.Write("Extra.pbo/inner.pbo", "");

    // Without the final separator, as a root path may be given.
    auto root = addons.Path();
    root.pop_back();
    const auto result = RunSearch(root, "*.pbo");

    std::vector<std::string> names;
    for (const auto& info : result.Found) {
        names.push_back(info.Name);
        EXPECT_EQ(info.Path, addons.Path());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.pbo", "A.PBO", "b.pbo"}));
    const auto big = std::find_if(result.Found.begin(), result.Found.end(),
                                  [](const auto& info) { return info.Name == "b.pbo"; });
    EXPECT_EQ(big->Size, 1500U);
    ASSERT_EQ(result.Ended.size(), 1U);
    EXPECT_EQ(result.Ended[0].Files, 3U);
    EXPECT_EQ(result.Ended[0].Folders, 1U);
    EXPECT_FALSE(result.Ended[0].Problem);
}

#ifndef _WIN32
// Opening a pipe to read it waits for a writer, so a pipe taken for an addon would hang its reading.
TEST(FileSearchTest, LeavesOutPipesAndDevices)
{
    testing_support::TempFolder addons;
    addons.Write("a.pbo", "");
    ASSERT_EQ(::mkfifo((addons / "pipe.pbo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", addons / "zero.pbo");
    const auto result = RunSearch(addons.Path(), "*.pbo");
    ASSERT_EQ(result.Found.size(), 1U);
    EXPECT_EQ(result.Found[0].Name, "a.pbo");
    EXPECT_EQ(result.Ended[0].Files, 1U);
}
#endif

TEST(FileSearchTest, EndsWithZeroCountsForAMissingFolder)
{
    testing_support::TempFolder addons;
    const auto result = RunSearch(addons / "missing/", "*.pbx");
    EXPECT_TRUE(result.Found.empty());
    ASSERT_EQ(result.Ended.size(), 1U);
    EXPECT_EQ(result.Ended[0].Files, 0U);
    EXPECT_EQ(result.Ended[0].Folders, 0U);
    ASSERT_TRUE(result.Ended[0].Problem);
    EXPECT_FALSE(result.Ended[0].Problem->Text.empty());
}

} // namespace
