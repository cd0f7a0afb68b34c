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

} // namespace
