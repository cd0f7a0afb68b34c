#include "folder/installation.h"

#include "download/download_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace {

using namespace download_testing;
using testing_support::TempFolder;

const platform::CodePageCodec Codec(1252);

const std::string AddonPbo = Pbo({{"config.cpp", "class CfgPatches {};"}});

// A game folder with its "AddOns", and a download beside it.
class DownloadInstallTest : public testing::Test {
protected:
    DownloadInstallTest() { Write("Game/AddOns/old.pbo", "old"); }

    // A file of the temporary folder, and the folders above it.
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(Root / name).parent_path());
        Root.Write(name, bytes);
    }

    std::string Addons() const { return Root / "Game/AddOns/"; }

    std::string Download(const std::string& name, const std::string& bytes) const
    {
        Write("downloads/" + name, bytes);
        return Root / ("downloads/" + name);
    }

    folder::InstallPlan Plan(const std::vector<std::string>& paths) const { return folder::PlanInstall(Addons(), paths, Reading); }

    // Every file and folder below the game's folder, with "/" after a folder.
    std::set<std::string> GameTree() const
    {
        std::set<std::string> tree;
        const std::filesystem::path game = Root / "Game";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
            tree.insert(entry.path().lexically_relative(game).generic_string() + (entry.is_directory() ? "/" : ""));
        return tree;
    }

    // Everything in the temporary folder but the downloads and the game, which nothing may touch.
    std::set<std::string> Outside() const
    {
        std::set<std::string> outside;
        for (const auto& entry : std::filesystem::directory_iterator(Root.Path())) {
            const auto name = entry.path().filename().string();
            if (name != "Game" && name != "downloads")
                outside.insert(name);
        }
        return outside;
    }

    TempFolder Root;
    folder::DownloadReading Reading{Codec, {}};
};

TEST_F(DownloadInstallTest, PutsAModFolderBesideTheGameAndTellsThePlan)
{
    const auto zip = Download("ECP_1.085.zip", WriteDownload(Format::Zip, {File("@ECP/addons/ecp_a.pbo", AddonPbo),
                                                                           File("@ECP/addons/ecp_b.pbo", AddonPbo),
                                                                           File("@ECP/bin/config.bin", "raP"),
                                                                           File("Readme.txt", "Enhanced Configuration Project\r\n")}));
    const auto plan = Plan({zip});

    EXPECT_EQ(folder::DescribePlan(Addons(), plan), "Install 1 mod folder @ECP beside the game; skip 1 other file");
    EXPECT_TRUE(folder::ReplaceQuestions(plan).empty());
    EXPECT_EQ(plan.Downloads.at(0).Comment, "ECP_1.085.zip: Enhanced Configuration Project");
    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});

    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(installed.Changed, (std::vector<std::string>{"@ECP/addons/ecp_a.pbo", "@ECP/addons/ecp_b.pbo", "@ECP/bin/config.bin"}));
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo", "@ECP/", "@ECP/addons/", "@ECP/addons/ecp_a.pbo",
                                                 "@ECP/addons/ecp_b.pbo", "@ECP/bin/", "@ECP/bin/config.bin"}));
    EXPECT_EQ(Root.Read("Game/@ECP/addons/ecp_a.pbo"), AddonPbo);
}

TEST_F(DownloadInstallTest, InstallsAddonsMissionsAndPlainArchivesInOneBatch)
{
    Write("plain.pbo", "plain");
    const auto mixed = Download("Mixed.7z", WriteDownload(Format::SevenZip, {File("Tanks/t72.pbo", AddonPbo),
                                                                            File("Coop.Eden.pbo", "mission"),
                                                                            File("Hold.Noe/mission.sqm", "version=11;"),
                                                                            File("shot.jpg", "jpg")}));
    const auto plan = Plan({Root / "plain.pbo", mixed, Root / "notes.txt"});

    EXPECT_EQ(folder::DescribePlan(Addons(), plan), "Install 2 addons into AddOns, 2 missions into MPMissions; skip 1 other file");
    EXPECT_EQ(plan.LeftOut, 1u);
    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});

    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo", "AddOns/plain.pbo", "AddOns/t72.pbo", "MPMissions/",
                                                 "MPMissions/Coop.Eden.pbo", "MPMissions/Hold.Noe/", "MPMissions/Hold.Noe/mission.sqm"}));
}

// The game does not tell "AddOns" from "addons", so neither may an install into its folders.
TEST_F(DownloadInstallTest, ReplacesWhatIsInstalledWhereItIsAfterOneQuestionPerFolder)
{
    Write("Game/@ecp/Addons/ecp_a.pbx", "hidden old");
    Write("Game/AddOns/t72.pbx", "hidden old");
    Write("Game/mpmissions/Coop.Eden.pbo", "old mission");
    const auto zip = Download("Update.zip", WriteDownload(Format::Zip, {File("@ECP/addons/ecp_a.pbo", "new a"),
                                                                        File("@ECP/addons/ecp_c.pbo", "new c"),
                                                                        File("t72.pbo", "new t72"), File("Coop.Eden.pbo", "new mission")}));
    const auto plan = Plan({zip});
    std::vector<std::string> asked;
    for (const auto& question : folder::ReplaceQuestions(plan))
        asked.push_back(question.Text);

    EXPECT_EQ(asked, (std::vector<std::string>{
                         "@ECP is installed. Replace " + Root / "Game/@ecp/Addons/ecp_a.pbx" + " and the other files of @ECP that the download holds?",
                         "t72 is installed and hidden. Replace the hidden copy?",
                         "File " + Root / "Game/mpmissions/Coop.Eden.pbo" + " exists. Overwrite?"}));
    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});
    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo", "AddOns/t72.pbx", "@ecp/", "@ecp/Addons/",
                                                 "@ecp/Addons/ecp_a.pbx", "@ecp/Addons/ecp_c.pbo", "mpmissions/", "mpmissions/Coop.Eden.pbo"}));
    EXPECT_EQ(Root.Read("Game/@ecp/Addons/ecp_a.pbx"), "new a");
    EXPECT_EQ(Root.Read("Game/mpmissions/Coop.Eden.pbo"), "new mission");
}

TEST_F(DownloadInstallTest, ANoToAModFolderKeepsAllOfIt)
{
    Write("Game/@ECP/addons/ecp_a.pbo", "old a");
    const auto zip = Download("Update.zip", WriteDownload(Format::Zip, {File("@ECP/addons/ecp_c.pbo", "new c"),
                                                                        File("@ECP/addons/ecp_a.pbo", "new a"), File("x.pbo", "x")}));
    const auto plan = Plan({zip});
    const auto questions = folder::ReplaceQuestions(plan);
    ASSERT_EQ(questions.size(), 1u);

    const auto installed = folder::InstallAddons(folder::KeptCandidates(plan, questions), Reading, {});

    EXPECT_EQ(installed.Changed, std::vector<std::string>{"x.pbo"});
    EXPECT_EQ(Root.Read("Game/@ECP/addons/ecp_a.pbo"), "old a");
    EXPECT_FALSE(Root.Exists("Game/@ECP/addons/ecp_c.pbo"));
}

// Whatever a hostile download holds, only its sound files reach the game, and nothing else is
// written anywhere.
TEST_F(DownloadInstallTest, WritesNothingOfAHostileDownloadOutsideItsTargets)
{
    const auto tar = Download("Evil.tar", WriteDownload(Format::Tar, {File("../../escaped.pbo", "x"),
                                                                      File("/tmp/absolute.pbo", "x"),
                                                                      Special("link.pbo", EntryType::Symlink, "../../../outside"),
                                                                      Special("hard.pbo", EntryType::HardLink, "/etc/passwd"),
                                                                      Special("dev.pbo", EntryType::Device),
                                                                      File("@M/addons/ok.pbo", "ok"),
                                                                      File("@M/addons/../../../up.pbo", "x")}));
    const auto plan = Plan({tar});
    ASSERT_TRUE(plan.HasRefusals());
    EXPECT_EQ(plan.Downloads.at(0).Refused.size(), 6u);

    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});

    EXPECT_EQ(installed.Changed, std::vector<std::string>{"@M/addons/ok.pbo"});
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo", "@M/", "@M/addons/", "@M/addons/ok.pbo"}));
    EXPECT_TRUE(Outside().empty());
}

struct UndoneCase {
    const char* Name;
    // Makes the install fail after its first file, which must then be gone with its folders.
    enum { Bomb, Stop, Changed } How;
};

class UndoneInstallTest : public DownloadInstallTest, public testing::WithParamInterface<UndoneCase> {};

TEST_P(UndoneInstallTest, LeavesNothingOfTheDownloadBehind)
{
    const std::string big(300000, '\0');
    const auto zip = Download("Big.zip", WriteDownload(Format::Zip, {File("@Big/addons/a.pbo", big), File("@Big/addons/b.pbo", big)}));
    const auto plan = Plan({zip});
    ASSERT_EQ(plan.Candidates.size(), 2u);
    std::stop_source stop;
    folder::DownloadReading reading{Codec, {}};
    switch (GetParam().How) {
    case UndoneCase::Bomb:
        // Packed a thousand to one, as zeros are: past the ratio once the first file is whole.
        reading.Limits.RatioFreeBytes = 400000;
        break;
    case UndoneCase::Changed:
        Download("Big.zip", WriteDownload(Format::Zip, {File("@Big/addons/a.pbo", big), File("@Big/addons/c.pbo", big)}));
        break;
    case UndoneCase::Stop:
        break;
    }
    const auto progress = [&](const std::string& name, std::uint64_t copied, std::uint64_t) {
        if (GetParam().How == UndoneCase::Stop && name.ends_with("b.pbo") && copied > 0)
            stop.request_stop();
    };

    const auto installed = folder::InstallAddons(plan.Candidates, reading, progress, stop.get_token());

    EXPECT_TRUE(installed.Changed.empty());
    EXPECT_EQ(installed.Stopped, GetParam().How == UndoneCase::Stop);
    if (GetParam().How != UndoneCase::Stop) {
        ASSERT_EQ(installed.Failures.size(), 1u);
        EXPECT_NE(installed.Failures[0].Why.Text.find(GetParam().How == UndoneCase::Bomb ? "times its own size" : "changed"),
                  std::string::npos)
            << installed.Failures[0].Why.Text;
        EXPECT_EQ(installed.Failures[0].Why.Refusal,
                  GetParam().How == UndoneCase::Bomb ? download::RefusalKind::OverRatio : download::RefusalKind::Changed);
    }
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, UndoneInstallTest,
                         testing::Values(UndoneCase{"Bomb", UndoneCase::Bomb}, UndoneCase{"Stop", UndoneCase::Stop},
                                         UndoneCase{"Changed", UndoneCase::Changed}),
                         [](const testing::TestParamInfo<UndoneCase>& info) { return info.param.Name; });

TEST_F(DownloadInstallTest, RefusesADamagedDownloadWhole)
{
    const auto bytes = WriteDownload(Format::Zip, {File("a.pbo", std::string(4000, 'a'))});
    // A pipe named as a download would hold its open forever.
    ASSERT_EQ(::mkfifo((Root / "Pipe.zip").c_str(), 0600), 0);
    const auto plan = Plan({Download("Cut.zip", bytes.substr(0, bytes.size() / 2)), Download("Text.rar", "not a rar"), Root / "Pipe.zip"});

    EXPECT_TRUE(plan.Candidates.empty());
    ASSERT_EQ(plan.Downloads.size(), 3u);
    for (const auto& planned : plan.Downloads)
        EXPECT_EQ(planned.Refused.size(), 1u) << planned.Path;
    EXPECT_EQ(plan.Downloads[2].Refused.at(0).Why.Text, "it is not a file that can be read");
    EXPECT_EQ(plan.Downloads[1].Refused.at(0).Why.Refusal, download::RefusalKind::CannotOpen);
    EXPECT_EQ(plan.Downloads[2].Refused.at(0).Why.Refusal, download::RefusalKind::NotAFile);
    EXPECT_EQ(folder::DescribePlan(Addons(), plan), "Install nothing; refuse 3 files");
}

// Where a file cannot go, or cannot be written, the reason names it as a kind and its details
// beside the command line's English, which keeps the system's words.
TEST_F(DownloadInstallTest, SaysWhyEachFileIsRefusedAsAKindAndItsDetails)
{
    std::filesystem::create_directories(std::filesystem::path(Root / "Game/AddOns/Folder.pbo"));
    Write("Game/@File", "a file where the mod folder would go");
    const auto zip = Download("Mixed.zip", WriteDownload(Format::Zip, {File("Tanks.pbo", AddonPbo), File("sub/TANKS.pbo", AddonPbo),
                                                                       File("Folder.pbo", AddonPbo),
                                                                       File("@File/addons/f.pbo", AddonPbo)}));
    const auto plan = Plan({zip});
    ASSERT_EQ(plan.Downloads.size(), 1u);
    const auto& refused = plan.Downloads[0].Refused;
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].Name, "sub/TANKS.pbo");
    EXPECT_EQ(refused[0].Why.Text, "another file of the download is installed under its name");
    EXPECT_EQ(refused[0].Why.Refusal, download::RefusalKind::SameTargetInDownload);
    EXPECT_EQ(refused[1].Name, "Folder.pbo");
    EXPECT_EQ(refused[1].Why.Text, "a folder of its name is in the way");
    EXPECT_EQ(refused[1].Why.Refusal, download::RefusalKind::FolderInTheWay);

    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});
    ASSERT_EQ(installed.Failures.size(), 1u);
    const auto& why = installed.Failures[0].Why;
    EXPECT_EQ(why.Refusal, download::RefusalKind::FolderNotMade);
    EXPECT_EQ(why.Subject, Root / "Game/@File/");
    EXPECT_EQ(why.Text, "cannot make the folder " + Root / "Game/@File/" + ": " + why.Cause.Text);
    EXPECT_FALSE(why.Cause.Text.empty());
}

// A file whose data turn out damaged only when it is unpacked is named in the reason.
TEST_F(DownloadInstallTest, NamesTheFileWhoseDataAreDamaged)
{
    const std::string name = "@M/bin/config.bin";
    std::string zip = StoredZip({File("@M/addons/m.pbo", AddonPbo), File(name, std::string(2000, 'x'))});
    // The stored data follow the entry's name; one changed byte breaks their checksum, which only
    // the unpacking reads, as the plan reads the start of archives and texts alone.
    zip[zip.find(name) + name.size() + 100] ^= 0x55;
    const auto plan = Plan({Download("Broken.zip", zip)});
    ASSERT_EQ(plan.Candidates.size(), 2u);

    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {});
    ASSERT_EQ(installed.Failures.size(), 1u);
    const auto& why = installed.Failures[0].Why;
    EXPECT_EQ(why.Refusal, download::RefusalKind::DataDamaged);
    EXPECT_EQ(why.Subject, name);
    EXPECT_FALSE(why.Cause.Text.empty());
    EXPECT_EQ(why.Text, name + ": " + why.Cause.Text);
    EXPECT_EQ(GameTree(), (std::set<std::string>{"AddOns/", "AddOns/old.pbo"}));
}

} // namespace
