#include "settings/comment_style_setting.h"
#include "settings/download_limit_setting.h"
#include "settings/game_program_setting.h"
#include "settings/game_version_setting.h"
#include "settings/language_setting.h"
#include "settings/other_folder_setting.h"
#include "settings/mod_set_setting.h"
#include "settings/other_folder_setting.h"
#include "settings/recent_servers_setting.h"
#include "settings/report_window_setting.h"

#include "platform/scoped_environment.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Registry;
using testing_support::ErrorOf;

constexpr const char* SettingsHeader = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n";

// The settings file of HKEY_CURRENT_USER lives in a temporary folder, never the user's own.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { Environment.Set("XDG_CONFIG_HOME", Temp / "config"); }

    void WriteSettings(const std::string& values) const
    {
        std::filesystem::create_directories(Temp / "config/Dunmarrow");
        Temp.Write("config/Dunmarrow/Brimvale.reg", SettingsHeader + values);
    }

    std::string SettingsFile() const { return Temp.Read("config/Dunmarrow/Brimvale.reg"); }

    testing_support::TempFolder Temp;
    testing_support::ScopedEnvironment Environment;
    Registry Reg;
};

// Each setting as the program reads it back, to compare whole.
struct Read {
    bool DkmStyle = false;
    std::string OtherFolder;
    std::string GameVersion;
    std::string Language;
    std::optional<settings::WindowSize> ReportSize;
};

Read ReadAll(Registry& registry)
{
    return {settings::ReadDkmStyleSetting(registry), settings::ReadOtherFolderSetting(registry),
            settings::ReadGameVersionSetting(registry), settings::ReadLanguageSetting(registry),
            settings::ReadReportWindowSize(registry)};
}

void ExpectNothingKept(const Read& read)
{
    EXPECT_FALSE(read.DkmStyle);
    EXPECT_EQ(read.OtherFolder, "");
    EXPECT_EQ(read.GameVersion, "");
    EXPECT_EQ(read.Language, "");
    EXPECT_FALSE(read.ReportSize.has_value());
}

TEST_F(SettingsTest, WithoutASettingsFileEverySettingReadsAsNoneAndNothingIsMade)
{
    ExpectNothingKept(ReadAll(Reg));
    EXPECT_FALSE(Temp.Exists("config/Dunmarrow"));
}

TEST_F(SettingsTest, AValueOfTheOtherTypeReadsAsNoneForEverySetting)
{
    WriteSettings("\"DKMStyle\"=\"1\"\n"
                  "\"OtherFolder\"=dword:00000001\n"
                  "\"GameVersion\"=hex:31,2e,39\n"
                  "\"Language\"=dword:00000001\n"
                  "\"ReportWindowSize\"=dword:00000280\n");
    ExpectNothingKept(ReadAll(Reg));
}

TEST_F(SettingsTest, StoredSettingsAreWrittenUnderTheirValueNamesAndReadBack)
{
    settings::StoreDkmStyleSetting(Reg, true);
    settings::StoreOtherFolderSetting(Reg, "/games/other/");
    settings::StoreGameVersionSetting(Reg, "1.96");
    settings::StoreLanguageSetting(Reg, "cs");
    settings::StoreReportWindowSize(Reg, {640, 480});

    EXPECT_EQ(SettingsFile(), std::string(SettingsHeader)
                                  + "\"DKMStyle\"=dword:00000001\n"
                                    "\"OtherFolder\"=\"/games/other/\"\n"
                                    "\"GameVersion\"=\"1.96\"\n"
                                    "\"Language\"=\"cs\"\n"
                                    "\"ReportWindowSize\"=\"640x480\"\n\n");
    Registry later;
    const Read read = ReadAll(later);
    EXPECT_TRUE(read.DkmStyle);
    EXPECT_EQ(read.OtherFolder, "/games/other/");
    EXPECT_EQ(read.GameVersion, "1.96");
    EXPECT_EQ(read.Language, "cs");
    ASSERT_TRUE(read.ReportSize.has_value());
    EXPECT_EQ(read.ReportSize->Width, 640);
    EXPECT_EQ(read.ReportSize->Height, 480);
}

TEST_F(SettingsTest, ASettingThatCannotBeWrittenSaysWhich)
{
    Temp.Write("plain-file", "x");
    Environment.Set("XDG_CONFIG_HOME", Temp / "plain-file/config");
    EXPECT_EQ(ErrorOf([&] { settings::StoreDkmStyleSetting(Reg, true); }), "Failed to set data for 'DKMStyle'");
    EXPECT_EQ(ErrorOf([&] { settings::StoreGameVersionSetting(Reg, "1.96"); }),
              "Failed to set data for 'GameVersion'");
}

TEST_F(SettingsTest, TheGameProgramIsKeptWithItsArgumentsAndReadsBackAsStored)
{
    EXPECT_EQ(settings::ReadGameProgramSetting(Reg), settings::GameProgram{});
    const settings::GameProgram given{"/opt/Cold War/PoseidonGame", "--window \"--name=A B\""};
    settings::StoreGameProgramSetting(Reg, given);
    Registry later;
    EXPECT_EQ(settings::ReadGameProgramSetting(later), given);
}

TEST_F(SettingsTest, RecentServersComeLatestFirstEachOnceAndNoMoreThanTheirCount)
{
    settings::RememberServer(Reg, "10.0.0.1:2302");
    settings::RememberServer(Reg, "ofp.example.org");
    settings::RememberServer(Reg, "10.0.0.1:2302");
    settings::RememberServer(Reg, "not a host");
    EXPECT_EQ(settings::ReadRecentServers(Reg), (std::vector<std::string>{"10.0.0.1:2302", "ofp.example.org"}));

    for (int i = 0; i < 12; ++i)
        settings::RememberServer(Reg, "host" + std::to_string(i));
    const auto recent = settings::ReadRecentServers(Reg);
    ASSERT_EQ(recent.size(), settings::RecentServerCount);
    EXPECT_EQ(recent.front(), "host11");
    EXPECT_EQ(recent.back(), "host2");
}

class ReportWindowSizeTest : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReportWindowSizeTest, ATextThatIsNotASizeReadsAsNone)
{
    WriteSettings("\"ReportWindowSize\"=\"" + std::string(GetParam()) + "\"\n");
    EXPECT_FALSE(settings::ReadReportWindowSize(Reg).has_value());
}

INSTANTIATE_TEST_SUITE_P(NotSizes, ReportWindowSizeTest,
                         ::testing::Values("", "640", "640x", "x480", "0x480", "640x-1", "640 x480", "640x480x2",
                                           "100001x480", "abcx480"));

TEST_F(SettingsTest, TheDownloadLimitIsKeptAsItsNumberAndReadsBack)
{
    EXPECT_EQ(settings::ReadDownloadLimitSetting(Reg), settings::DefaultDownloadLimitMb);
    settings::StoreDownloadLimitSetting(Reg, 512);
    EXPECT_EQ(SettingsFile(), std::string(SettingsHeader) + "\"DownloadLimitMB\"=\"512\"\n\n");
    Registry later;
    EXPECT_EQ(settings::ReadDownloadLimitSetting(later), 512u);
}

struct LimitCase {
    const char* Text;
    // What the player's text gives, 0 for a refusal.
    std::uint64_t Typed;
    // What the same text read from the settings gives.
    std::uint64_t Stored;
};

class DownloadLimitTest : public SettingsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DownloadLimitTest, OnlyAWholeNumberOfAtLeastOneIsALimit)
{
    const auto typed = settings::ParseDownloadLimit(GetParam().Text);
    EXPECT_EQ(typed.value_or(0), GetParam().Typed);
    if (!typed) {
        EXPECT_FALSE(typed.error().Text.empty());
    }
    WriteSettings("\"DownloadLimitMB\"=\"" + std::string(GetParam().Text) + "\"\n");
    EXPECT_EQ(settings::ReadDownloadLimitSetting(Reg), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, DownloadLimitTest,
                         ::testing::Values(LimitCase{"1", 1, 1}, LimitCase{"4096", 4096, 4096}, LimitCase{" 200 ", 200, 4096},
                                           LimitCase{"1099511627776", 1099511627776u, 1099511627776u},
                                           LimitCase{"1099511627777", 0, 4096}, LimitCase{"99999999999999999999", 0, 4096},
                                           LimitCase{"0", 0, 4096}, LimitCase{"-5", 0, 4096}, LimitCase{"+5", 0, 4096},
                                           LimitCase{"1.5", 0, 4096}, LimitCase{"2GB", 0, 4096}, LimitCase{"", 0, 4096},
                                           LimitCase{"   ", 0, 4096}));

} // namespace

namespace {

TEST_F(SettingsTest, KeepsNamedModSetsInTheOrderSaved)
{
    ASSERT_TRUE(settings::SaveModSet(Reg, {"Coop", "@ECP;@WGL"}));
    ASSERT_TRUE(settings::SaveModSet(Reg, {"WW2", "@WW2"}));
    ASSERT_TRUE(settings::SaveModSet(Reg, {"coop", "@FDF"}));
    Registry again;
    EXPECT_EQ(settings::ReadModSets(again),
              (std::vector<settings::StoredModSet>{{"coop", "@FDF"}, {"WW2", "@WW2"}}));
    EXPECT_EQ(settings::FindModSet(again, "ww2")->ModLine, "@WW2");

    ASSERT_TRUE(settings::DeleteModSet(again, "COOP"));
    EXPECT_EQ(settings::ReadModSets(again), (std::vector<settings::StoredModSet>{{"WW2", "@WW2"}}));
    const auto gone = settings::DeleteModSet(again, "Coop");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().Kind, platform::ReasonKind::NotFound);
    EXPECT_EQ(gone.error().Fault, settings::ModSetNameFault::Unknown);
    EXPECT_EQ(gone.error().Name, "Coop");
    EXPECT_EQ(gone.error().Text, "No mod set is named \"Coop\".");
    EXPECT_EQ(settings::FindModSet(again, "Coop").error().Fault, settings::ModSetNameFault::Unknown);
}

TEST_F(SettingsTest, RefusesASetNameThatWouldSplitTheValueAndPassesOverDamage)
{
    using enum settings::ModSetNameFault;
    const struct {
        std::string Name;
        settings::ModSetNameFault Fault;
        std::string Text;
    } refused[] = {
        {"", Empty, "A mod set needs a name."},
        {"a|b", Forbidden, "The mod set name \"a|b\" holds \"|\", \"=\" or a control character."},
        {"a=b", Forbidden, "The mod set name \"a=b\" holds \"|\", \"=\" or a control character."},
        {"tab\there", Forbidden, "The mod set name \"tab\there\" holds \"|\", \"=\" or a control character."},
        {" Coop", BlankAtEnd, "The mod set name \" Coop\" begins or ends with a blank."},
        {std::string(65, 'x'), TooLong, "A mod set's name is at most 64 bytes long."},
    };
    for (const auto& c : refused) {
        const auto saved = settings::SaveModSet(Reg, {c.Name, "@A"});
        ASSERT_FALSE(saved) << c.Name;
        EXPECT_EQ(saved.error().Fault, c.Fault) << c.Name;
        EXPECT_EQ(saved.error().Name, c.Name);
        EXPECT_EQ(saved.error().Text, c.Text);
    }
    EXPECT_TRUE(settings::SaveModSet(Reg, {std::string(64, 'x'), "@A"}));
    WriteSettings("\"ModSets\"=\"Coop=@A;@B|damaged|=@C|Empty=\"\n");
    Registry again;
    EXPECT_EQ(settings::ReadModSets(again),
              (std::vector<settings::StoredModSet>{{"Coop", "@A;@B"}, {"Empty", ""}}));
}

TEST_F(SettingsTest, KeepsTheChosenMods)
{
    settings::StoreChosenMods(Reg, "@ECP;@WGL", "Coop");
    Registry again;
    EXPECT_EQ(settings::ReadChosenModLine(again), "@ECP;@WGL");
    EXPECT_EQ(settings::ReadChosenModSetName(again), "Coop");
}

} // namespace
