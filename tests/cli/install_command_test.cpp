#include "download/download_reader.h"
#include "install_fixture.h"

#include <gtest/gtest.h>

namespace {

class InstallCommand : public testing_support::InstallFixture, public testing::Test {};

TEST_F(InstallCommand, InstallsAPboAndReplacesAnInstalledOneOnlyWhenAsked)
{
    Root.Write("Tanks.pbo", "new");
    Root.Write("Game/AddOns/Tanks.pbo", "old");
    Root.Write("Jeep.pbo", "jeep");

    const auto kept = Install({Root / "Tanks.pbo", Root / "Jeep.pbo"});
    EXPECT_EQ(kept.Status, 1) << kept.Err;
    EXPECT_EQ(kept.Out, "Install 2 addons into AddOns\n  Tanks.pbo (replaces the file there)\n  Jeep.pbo\n");
    EXPECT_NE(kept.Err.find("--replace replaces them"), std::string::npos) << kept.Err;
    EXPECT_EQ(Root.Read("Game/AddOns/Tanks.pbo"), "old");
    EXPECT_EQ(Root.Read("Game/AddOns/Jeep.pbo"), "jeep");

    const auto replaced = Install({Root / "Tanks.pbo", "--replace"});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_EQ(Root.Read("Game/AddOns/Tanks.pbo"), "new");
}

TEST_F(InstallCommand, ABuildWithoutADownloadReaderSaysSo)
{
    if (download::DownloadsReadable())
        GTEST_SKIP() << "this build reads downloads";
    Root.Write("Tanks.zip", "PK");

    const auto run = Install({Root / "Tanks.zip"});

    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Out.find(std::string(download::NotInThisBuild)), std::string::npos) << run.Out;
}

} // namespace
