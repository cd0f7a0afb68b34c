#include "download/download_writer.h"
#include "install_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace download_testing;

class InstallDownloadCommand : public testing_support::InstallFixture, public testing::Test {};

TEST_F(InstallDownloadCommand, PrintsThePlanOfARarOnADryRunAndWritesNothing)
{
    Root.Write("Tanks.rar", StoredRar({File("Tanks\\addons\\t72.pbo", "t72"), File("Tanks\\addons\\t80.pbo", "t80"),
                                       File("Hunt.Eden.pbo", "mission"), File("readme.txt", "Tanks")}));

    const auto run = Install({Root / "Tanks.rar", "--dry-run"});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Install 1 mod folder Tanks beside the game, 1 mission into MPMissions; skip 1 other file\n"
                       "  Tanks/addons/t72.pbo\n  Tanks/addons/t80.pbo\n  MPMissions/Hunt.Eden.pbo\n  Skip readme.txt\n");
    EXPECT_FALSE(std::filesystem::exists(Root / "Game/Tanks"));
    EXPECT_FALSE(std::filesystem::exists(Root / "Game/MPMissions"));
}

TEST_F(InstallDownloadCommand, InstallsWhatIsSoundGivesTheRestAsJsonAndExitsWithOne)
{
    Root.Write("Pack.zip", WriteDownload(Format::Zip, {File("good.pbo", "good"), File("../evil.pbo", "evil")}));

    const auto run = Install({Root / "Pack.zip", "--json"});

    EXPECT_EQ(run.Status, 1);
    const auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["plan"], "Install 1 addon into AddOns; refuse 1 file");
    EXPECT_EQ(json["files"][0]["target"], "good.pbo");
    EXPECT_EQ(json["files"][0]["entry"], "good.pbo");
    EXPECT_EQ(json["refused"][0]["name"], "../evil.pbo");
    EXPECT_EQ(json["installed"], nlohmann::json::array({"good.pbo"}));
    EXPECT_EQ(Root.Read("Game/AddOns/good.pbo"), "good");
    EXPECT_FALSE(std::filesystem::exists(Root / "Game/evil.pbo"));
}

// The install is one change of the journal, which undo takes back whole: the mod folder goes,
// and the addon it replaced comes back.
TEST_F(InstallDownloadCommand, UndoTakesBackTheWholeInstall)
{
    Root.Write("Game/AddOns/t72.pbo", "old t72");
    Root.Write("ECP.zip", WriteDownload(Format::Zip, {File("@ECP/addons/ecp.pbo", "ecp"), File("t72.pbo", "new t72")}));
    ASSERT_EQ(Install({Root / "ECP.zip", "--replace"}).Status, 0);
    ASSERT_EQ(Root.Read("Game/AddOns/t72.pbo"), "new t72");

    const auto undo = testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"), {"undo"});

    EXPECT_EQ(undo.Status, 0) << undo.Err;
    EXPECT_NE((undo.Out + undo.Err).find("Undone: install of 1 addon, 1 mod folder"), std::string::npos) << undo.Out << undo.Err;
    EXPECT_FALSE(std::filesystem::exists(Root / "Game/@ECP"));
    EXPECT_EQ(Root.Read("Game/AddOns/t72.pbo"), "old t72");
}

} // namespace
