#include "form_test.h"

#include "download/download_writer.h"
#include "ui/languages.h"

#include <filesystem>

namespace {

using namespace download_testing;
using namespace std::string_literals;
using testing_support::Captions;

class InstallDownloadTest : public testing_support::FormTest {
protected:
    std::string GameFolder() const { return Environment.Root / "prefix/dosdevices/c:/Games/OFP/"; }

    QUrl WriteDownloadFile(const std::string& name, const std::string& bytes) const
    {
        Environment.Root.Write(name, bytes);
        return QUrl::fromLocalFile(QString::fromStdString(Environment.Root / name));
    }
};

const std::string EcpZip = WriteDownload(Format::Zip, {File("@ECP/addons/ecp_a.pbo", "a"), File("@ECP/addons/ecp_b.pbo", "b"),
                                                       File("Tanks.pbo", "tanks"), File("readme.txt", "ECP 1.085\r\nby the team")});

TEST_F(InstallDownloadTest, ADroppedDownloadShowsItsPlanAndInstallsWhereEachPartGoes)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go};

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP_1.085.zip", EcpZip)}));

    EXPECT_EQ(Prompts.Plans, std::vector<std::string>{"Install 1 addon into AddOns, 1 mod folder @ECP beside the game; skip 1 other file."});
    EXPECT_EQ(Prompts.PlanDetails, std::vector<std::string>{"@ECP/addons/ecp_a.pbo\n@ECP/addons/ecp_b.pbo\nTanks.pbo\nSkip readme.txt\n"});
    EXPECT_EQ(Prompts.PlanOptions, std::vector<std::string>{"Keep the download's name as the comment"});
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/@ECP/addons/ecp_b.pbo"), "b");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
    EXPECT_FALSE(std::filesystem::exists(Environment.AddonFolder() + "comments.txt"));
}

TEST_F(InstallDownloadTest, TheTickedOptionKeepsTheDownloadsNameAndReadmeAsTheComment)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::GoWithOption};

    WriteDownloadFile("ECP_1.085.zip", EcpZip);
    Prompts.OpenAnswers.push_back({Environment.Root / "ECP_1.085.zip"});
    form->InstallPBO1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat"), "\0Tanks\0ECP_1.085.zip: ECP 1.085\0\0"s);

    // The comment is a change of its own after the install's, which Undo takes back first.
    form->Edit1Show();
    ASSERT_EQ(form->Undo1->text(), "Undo comment of Tanks");
    form->Undo1->trigger();
    EXPECT_FALSE(std::filesystem::exists(Environment.AddonFolder() + "comments.dat"));
    form->Edit1Show();
    EXPECT_EQ(form->Undo1->text(), "Undo install of 1 addon, 1 mod folder");
}

// The plan and its questions are the window's words, in its language: a second install of the
// download replaces the addon and the mod folder, and each is asked about.
class SpokenInstallTest : public InstallDownloadTest {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

TEST_F(SpokenInstallTest, ThePlanAndTheQuestionsSpeakTheWindowsLanguage)
{
    ui::SpeakLanguage("pl");
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go, front::PlanAnswer::Go};
    const QUrl download = WriteDownloadFile("ECP_1.085.zip", EcpZip);
    ASSERT_TRUE(Drop(*form->ListView1, {download}));
    Prompts.YesNoAnswers = {false, false};
    ASSERT_TRUE(Drop(*form->ListView1, {download}));

    ASSERT_EQ(Prompts.Plans.size(), 2u);
    EXPECT_EQ(Prompts.Plans[1], "Zainstaluj 1 addon do AddOns, 1 folder moda @ECP obok gry; pomiń 1 inny plik.");
    EXPECT_EQ(Prompts.PlanDetails[1], "@ECP/addons/ecp_a.pbo (zastąpi plik, który tam jest)\n"
                                      "@ECP/addons/ecp_b.pbo (zastąpi plik, który tam jest)\n"
                                      "Tanks.pbo (zastąpi plik, który tam jest)\nPomiń readme.txt\n");
    EXPECT_EQ(Prompts.Questions,
              (std::vector<std::string>{"@ECP jest zainstalowany. Zastąpić " + GameFolder() + "@ECP/addons/ecp_a.pbo i pozostałe "
                                        "pliki @ECP, które zawiera pobrane archiwum?",
                                        "Plik " + Environment.AddonFolder() + "Tanks.pbo już istnieje. Zastąpić?"}));
}

TEST_F(InstallDownloadTest, CancellingThePlanWritesNothing)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Cancel};

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP_1.085.zip", EcpZip)}));

    EXPECT_EQ(Prompts.Plans.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(GameFolder() + "@ECP"));
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
}

// The install is one change: Edit > Undo takes the mod folder away whole and brings back the
// addon it replaced; Redo puts them back.
TEST_F(InstallDownloadTest, UndoTakesBackADroppedDownloadWholeAndRedoPutsItBack)
{
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbo", "old tanks");
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go};
    Prompts.YesNoAnswers = {true};
    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP_1.085.zip", EcpZip)}));
    ASSERT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbo"), "tanks");

    form->Edit1Show();
    EXPECT_EQ(form->Undo1->text(), "Undo install of 1 addon, 1 mod folder");
    form->Undo1->trigger();

    EXPECT_FALSE(std::filesystem::exists(GameFolder() + "@ECP"));
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbo"), "old tanks");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
    EXPECT_TRUE(Prompts.Messages.empty());

    form->Edit1Show();
    EXPECT_EQ(form->Redo1->text(), "Redo install of 1 addon, 1 mod folder");
    form->Redo1->trigger();
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/@ECP/addons/ecp_a.pbo"), "a");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbo"), "tanks");
}

// The limit is asked in MB, a wrong one is refused with why, and the one kept holds at the next drop.
TEST_F(InstallDownloadTest, TheDownloadLimitIsCheckedKeptAndHeldToByTheNextDrop)
{
    const auto form = Start();
    Prompts.TextAnswers = {std::string("0"), std::string("1")};
    form->DownloadLimit1->trigger();
    form->DownloadLimit1->trigger();
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"The download limit was not changed: \"0\" is not a whole number of MB of at least 1."});
    EXPECT_EQ(Prompts.TextInitials, (std::vector<std::string>{"4096", "4096"}));

    Prompts.PlanAnswers = {front::PlanAnswer::Go};
    const auto big = WriteDownload(Format::Zip, {File("big.pbo", std::string(2 << 20, 'x'))});
    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("Big.zip", big)}));
    ASSERT_EQ(Prompts.Plans.size(), 1u);
    EXPECT_EQ(Prompts.Plans[0], "Install nothing; refuse 1 file.");
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    Prompts.TextAnswers = {std::nullopt};
    form->DownloadLimit1->trigger();
    EXPECT_EQ(Prompts.TextInitials.back(), "1");
}

} // namespace
