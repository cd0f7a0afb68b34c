#include "game/game_version.h"

#include "game/pe_writer.h"
#include "platform/file_names.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace game {

void PrintTo(const ProgramVersion& version, std::ostream* out)
{
    *out << version.Major << '.' << version.Minor << '.' << version.Build << '.' << version.Revision;
}

} // namespace game

namespace {

using game_testing::PeKind;
using game_testing::PeShape;
using game_testing::ProgramBytes;

void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct ShapeCase {
    const char* Name;
    PeShape Shape;
};

class ProgramShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ProgramShapeTest, ReadsTheFileVersion)
{
    const auto version = game::VersionOfProgram(ProgramBytes(GetParam().Shape));
    ASSERT_TRUE(version) << version.error().Text;
    EXPECT_EQ(*version, (game::ProgramVersion{1, 96, 7, 1234}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ProgramShapeTest,
    testing::Values(ShapeCase{"Pe32", {.Kind = PeKind::Pe32, .Build = 7, .Revision = 1234}},
                    ShapeCase{"Pe32Plus", {.Kind = PeKind::Pe32Plus, .Build = 7, .Revision = 1234}},
                    ShapeCase{"ResourcesFoundByTheSectionName",
                              {.Build = 7,
                               .Revision = 1234,
                               .Directory = game_testing::ResourceDirectory::OnlyTheSectionName}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.Name; });

struct DamageCase {
    const char* Name;
    std::function<void(std::string&)> Damage;

    friend void PrintTo(const DamageCase& damageCase, std::ostream* out) { *out << damageCase.Name; }
};

std::string Cut(std::size_t length)
{
    return ProgramBytes({}).substr(0, length);
}

// Offsets within the resource section that pe_writer.cpp lays out.
constexpr std::size_t RootAt = game_testing::ResourceSectionAt;
constexpr std::size_t LanguagesAt = RootAt + 0x80;
constexpr std::size_t DataEntryAt = RootAt + 0xA0;
constexpr std::size_t FixedInfoAt = RootAt + 0xC0 + 40;

class DamagedProgramTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedProgramTest, HasNoVersion)
{
    std::string bytes = ProgramBytes({});
    GetParam().Damage(bytes);

    const auto version = game::VersionOfProgram(bytes);
    ASSERT_FALSE(version);
    EXPECT_EQ(version.error().Text, "no version in its resources");
}

const std::size_t ProgramSize = ProgramBytes({}).size();

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedProgramTest,
    testing::Values(
        DamageCase{"Empty", [](std::string& bytes) { bytes.clear(); }},
        DamageCase{"CutInTheDosHeader", [](std::string& bytes) { bytes = Cut(0x3E); }},
        DamageCase{"CutInThePeHeader", [](std::string& bytes) { bytes = Cut(game_testing::PeHeaderAt + 10); }},
        DamageCase{"CutInTheOptionalHeader", [](std::string& bytes) { bytes = Cut(game_testing::PeHeaderAt + 60); }},
        DamageCase{"CutInTheSectionTable",
                   [](std::string& bytes) { bytes = Cut(game_testing::SectionTableAt(PeKind::Pe32) + 60); }},
        DamageCase{"CutBeforeTheResources", [](std::string& bytes) { bytes = Cut(RootAt); }},
        DamageCase{"CutInTheRootDirectory", [](std::string& bytes) { bytes = Cut(RootAt + 20); }},
        DamageCase{"CutInTheFixedInfo", [](std::string& bytes) { bytes = Cut(ProgramSize - 1); }},
        DamageCase{"NoVersionResource",
                   [](std::string& bytes) { bytes = ProgramBytes({.Version = game_testing::VersionResource::Absent}); }},
        DamageCase{"NotAProgram", [](std::string& bytes) { bytes[0] = 'X'; }},
        DamageCase{"PeHeaderBeyondTheEnd", [](std::string& bytes) { Put32(bytes, 0x3C, 0xFFFFFFF0); }},
        DamageCase{"SectionCountBeyondTheFile",
                   [](std::string& bytes) {
                       bytes[game_testing::PeHeaderAt + 6] = '\xFF';
                       bytes[game_testing::PeHeaderAt + 7] = '\xFF';
                   }},
        DamageCase{"ResourcesOutsideEverySection",
                   [](std::string& bytes) { Put32(bytes, game_testing::PeHeaderAt + 24 + 96 + 16, 0x9000); }},
        DamageCase{"RootCountsMoreEntriesThanItHolds", [](std::string& bytes) { Put32(bytes, RootAt + 12, 0xFFFF0000); }},
        DamageCase{"LanguageIsADirectoryOfItself",
                   [](std::string& bytes) { Put32(bytes, LanguagesAt + 20, 0x80000080); }},
        DamageCase{"DataBeyondTheSection", [](std::string& bytes) { Put32(bytes, DataEntryAt, 0x2000 + 0x1000); }},
        DamageCase{"DataAddressWrapsAround", [](std::string& bytes) { Put32(bytes, DataEntryAt, 0xFFFFFFFF); }},
        DamageCase{"WrongFixedInfoSignature", [](std::string& bytes) { Put32(bytes, FixedInfoAt, 0xFEEF04BC); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.Name; });

TEST(GameVersionText, IsTheMajorAndTheMinorInTwoDigits)
{
    const struct {
        game::ProgramVersion Version;
        const char* Text;
        double Value;
    } cases[] = {{{1, 96, 0, 0}, "1.96", 1.96}, {{1, 5, 3, 4}, "1.05", 1.05}, {{2, 0, 0, 0}, "2.00", 2.0}};
    for (const auto& c : cases) {
        const game::GameVersion version = game::GameVersionOfProgram(c.Version, "flashpoint.exe");
        EXPECT_EQ(version.Text, c.Text);
        EXPECT_DOUBLE_EQ(version.Value, c.Value);
    }
}

TEST(GameVersionText, EqualsTheSameRequiredVersion)
{
    for (std::uint16_t minor = 0; minor < 100; ++minor) {
        const game::GameVersion version = game::GameVersionOfProgram({1, minor, 0, 0}, "flashpoint.exe");
        EXPECT_FALSE(game::IsAbove(version.Text, version.Value)) << version.Text;
        EXPECT_TRUE(game::IsAbove(version.Text, version.Value - 0.01)) << version.Text;
    }
}

TEST(IsAbove, ReadsTheLeadingNumber)
{
    const struct {
        const char* Required;
        double Game;
        bool Above;
    } cases[] = {
        {"1.85", 1.96, false}, {"1.97", 1.96, true}, {" 1.99 ", 1.96, true}, {"2", 1.96, true},
        {"1.9f", 1.85, true},  {"1.9f", 1.96, false}, {"\"2.01\"", 2.0, true}, {".5", 0.4, true},
        {"1.", 0.5, true},     {"", 0, false},        {"x1.5", 0, false},      {"-3", -5, false},
        {".", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::IsAbove(c.Required, c.Game), c.Above) << '"' << c.Required << "\" against " << c.Game;
}

struct FolderCase {
    const char* Name;
    std::vector<std::string> Programs; // below the temporary folder; the version of each is 1.<index>
    std::string AddonFolder;           // made below the temporary folder
    std::string Program;               // expected below the temporary folder; empty when none
    std::string Text = {};
    std::string Problem = {};

    friend void PrintTo(const FolderCase& folderCase, std::ostream* out) { *out << folderCase.Name; }
};

class GameFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(GameFolderTest, ReadsThePreferredProgram)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / GetParam().AddonFolder);
    std::uint16_t minor = 0;
    for (const std::string& program : GetParam().Programs)
        temp.Write(program, ProgramBytes({.Major = 1, .Minor = minor++}));
    const std::string addonFolder = platform::WithTrailingSeparator(temp / GetParam().AddonFolder);

    const game::GameVersionResult result = game::GameVersionOf(addonFolder);

    EXPECT_EQ(testing_support::ReasonText(result), GetParam().Problem);
    const std::string expected = GetParam().Program;
    if (expected.empty()) {
        EXPECT_FALSE(result.has_value());
        const std::string& sub = GetParam().AddonFolder;
        EXPECT_EQ(game::InstallFolderOf(addonFolder), temp / sub.substr(0, sub.rfind('/') + 1));
        return;
    }
    ASSERT_TRUE(result.has_value()) << testing_support::ReasonText(result);
    EXPECT_EQ(result->Program, std::string(platform::FileNameOf(expected)));
    EXPECT_EQ(result->Text, GetParam().Text);
    const std::string folder = expected.substr(0, expected.size() - platform::FileNameOf(expected).size());
    EXPECT_EQ(game::InstallFolderOf(addonFolder), temp / folder);
}

const std::string NoProgram = "no game program (ColdWarAssault.exe, FlashpointResistance.exe, "
                              "OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder";

INSTANTIATE_TEST_SUITE_P(
    Folders, GameFolderTest,
    testing::Values(
        FolderCase{"ColdWarAssaultFirst",
                   {"Game/flashpoint.exe", "Game/OperationFlashpoint.exe", "Game/FlashpointResistance.exe",
                    "Game/ColdWarAssault.exe"},
                   "Game/AddOns",
                   "Game/ColdWarAssault.exe",
                   "1.03"},
        FolderCase{"ResistanceBeforeOperationFlashpoint",
                   {"Game/OperationFlashpoint.exe", "Game/FlashpointResistance.exe"},
                   "Game/AddOns",
                   "Game/FlashpointResistance.exe",
                   "1.01"},
        FolderCase{"OperationFlashpointBeforeFlashpoint",
                   {"Game/flashpoint.exe", "Game/OperationFlashpoint.exe"},
                   "Game/AddOns",
                   "Game/OperationFlashpoint.exe",
                   "1.01"},
        FolderCase{"NameInOtherCase", {"Game/COLDWARASSAULT.EXE"}, "Game/addons", "Game/COLDWARASSAULT.EXE", "1.00"},
        FolderCase{"ResLayout", {"Game/flashpoint.exe"}, "Game/Res/AddOns", "Game/flashpoint.exe", "1.00"},
        FolderCase{"ParentBeforeGrandparent",
                   {"Game/ColdWarAssault.exe", "Game/Res/flashpoint.exe"},
                   "Game/Res/AddOns",
                   "Game/Res/flashpoint.exe",
                   "1.01"},
        FolderCase{"AFolderIsNoProgram", {"Game/flashpoint.exe"}, "Game/ColdWarAssault.exe", "Game/flashpoint.exe",
                   "1.00"},
        FolderCase{"NoProgram", {"Game/Setup.exe"}, "Game/AddOns", "", "", NoProgram},
        FolderCase{"ProgramsTooFarUp", {"flashpoint.exe"}, "Game/Res/AddOns", "", "", NoProgram}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.Name; });

TEST(GameFolder, AProgramWithoutAVersionIsNamed)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "Game/AddOns");
    temp.Write("Game/flashpoint.exe", "MZ");

    const game::GameVersionResult result = game::GameVersionOf(temp / "Game/AddOns/");

    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(testing_support::ReasonText(result), "flashpoint.exe: no version in its resources");
}

} // namespace

TEST(GivenGameVersion, TakesOnlyANumber)
{
    const struct {
        const char* Given;
        const char* Text; // nullptr: refused
        double Value;
    } cases[] = {
        {"1.96", "1.96", 1.96}, {" 2 ", "2", 2.0},  {"\t1.99\t", "1.99", 1.99}, {"1.9f", nullptr, 0},
        {"abc", nullptr, 0},    {"", nullptr, 0},    {"1.", nullptr, 0},          {".5", nullptr, 0},
        {"1.2.3", nullptr, 0},  {"-1", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given);
        const game::GameVersionResult given = game::GivenGameVersion(c.Given);
        if (c.Text == nullptr) {
            EXPECT_FALSE(given.has_value());
            EXPECT_TRUE(testing_support::ReasonText(given).ends_with("is not a number such as 1.96")) << testing_support::ReasonText(given);
            continue;
        }
        ASSERT_TRUE(given.has_value()) << testing_support::ReasonText(given);
        EXPECT_EQ(given->Text, c.Text);
        EXPECT_DOUBLE_EQ(given->Value, c.Value);
        EXPECT_EQ(given->Program, "");
    }
}

TEST(GameFolder, AGivenVersionStandsInOnlyForAProgramVersionThatCannotBeRead)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "Read/AddOns");
    std::filesystem::create_directories(temp / "Unread/AddOns");
    temp.Write("Read/flashpoint.exe", ProgramBytes({.Major = 1, .Minor = 96}));

    EXPECT_EQ(game::GameVersionOf(temp / "Read/AddOns/", "2.01")->Text, "1.96");
    const auto given = game::GameVersionOf(temp / "Unread/AddOns/", "1.99");
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(given->Text, "1.99");
    EXPECT_EQ(testing_support::ReasonText(game::GameVersionOf(temp / "Unread/AddOns/", " ")), NoProgram);
    EXPECT_EQ(testing_support::ReasonText(game::GameVersionOf(temp / "Unread/AddOns/", "new")),
              NoProgram + ", and the version given, \"new\", is not a number such as 1.96");
}
