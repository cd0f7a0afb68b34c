#include "form_test.h"

#include "archive/pbo_writer.h"
#include "platform/registry.h"
#include "platform/scoped_environment.h"
#include "settings/mod_set_setting.h"
#include "support/stand_in.h"
#include "ui/join_server_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include <filesystem>
#include <fstream>

namespace {

using testing_support::AwaitStandInRecord;
using testing_support::StandInRecord;
using Arguments = std::vector<std::string>;

// The game installed in the test's prefix, and a stand-in in place of wine on a search path of
// the test's own.
class PlayTest : public testing_support::FormTest {
protected:
    PlayTest()
    {
        std::filesystem::create_directories(Environment.Root / "bin");
        Environment.Root.Write("prefix/drive_c/Games/OFP/ColdWarAssault.exe", "MZ");
        testing_support::WriteStandInScript(Environment.Root / "bin/wine");
        Variables.Set("PATH", Environment.Root / "bin");
        Variables.Set(testing_support::StandInRecordVariable, Record);
    }

    std::string GameFolder() const { return Environment.Root / "prefix/dosdevices/c:/Games/OFP/"; }

    StandInRecord Started(Arguments arguments) const
    {
        arguments.insert(arguments.begin(), GameFolder() + "ColdWarAssault.exe");
        return {Environment.Root / "bin/wine", std::filesystem::canonical(GameFolder()).string(),
                Environment.Root / "prefix", arguments};
    }

    std::string Settings() const
    {
        std::ifstream in(Environment.SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Fills in the join dialog when it opens, and notes what it offered.
    void AnswerJoin(const QString& host, const QString& port, const QString& password, bool accept = true)
    {
        QTimer::singleShot(0, [=, this] {
            auto* form = qobject_cast<ui::TJoinServerForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            OfferedHost = form->HostBox->currentText();
            OfferedPort = form->PortEdit->text();
            PasswordHidden = form->PasswordEdit->echoMode() == QLineEdit::Password;
            form->HostBox->setEditText(host);
            form->PortEdit->setText(port);
            form->PasswordEdit->setText(password);
            accept ? form->accept() : form->reject();
        });
    }

    const std::string Record = Environment.Root / "record";
    testing_support::ScopedEnvironment Variables;
    QString OfferedHost;
    QString OfferedPort;
    bool PasswordHidden = false;
};

TEST_F(PlayTest, PlayStartsTheGameInItsFolder)
{
    auto form = Start();
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{});
    EXPECT_EQ(AwaitStandInRecord(Record), Started({}));
}

TEST_F(PlayTest, JoinServerOffersTheLastServerAndGivesTheGameItsArgumentsButKeepsNoPassword)
{
    Environment.WriteSettings("\"RecentServers\"=\"old.example.org:2303\"\n");
    auto form = Start();
    AnswerJoin("10.0.0.5", "2302", "se cret");
    form->JoinServer1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(OfferedHost, "old.example.org");
    EXPECT_EQ(OfferedPort, "2303");
    EXPECT_TRUE(PasswordHidden);
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{});
    EXPECT_EQ(AwaitStandInRecord(Record), Started({"-connect=10.0.0.5", "-port=2302", "-password=se cret"}));
    EXPECT_NE(Settings().find("\"RecentServers\"=\"10.0.0.5:2302 old.example.org:2303\""), std::string::npos)
        << Settings();
    EXPECT_EQ(Settings().find("se cret"), std::string::npos);
}

// Typing starts from the last server's port, which stays, and Return is OK.
TEST_F(PlayTest, AHostTypedIsTakenAsTypedAndReturnJoins)
{
    Environment.WriteSettings("\"RecentServers\"=\"ofp.example.org:2303\"\n");
    auto form = Start();
    QTimer::singleShot(0, [] {
        auto* join = qobject_cast<ui::TJoinServerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(join, nullptr);
        join->HostBox->lineEdit()->clear();
        QTest::keyClicks(join->HostBox->lineEdit(), "ofp");
        QTest::keyClick(join->HostBox->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(join->result(), QDialog::Accepted);
        if (join->isVisible())
            join->reject();
    });
    form->JoinServer1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(AwaitStandInRecord(Record), Started({"-connect=ofp", "-port=2303"}));
}

TEST_F(PlayTest, JoinServerRefusesWhatTheGamesLineCannotCarryAndCancelStartsNothing)
{
    auto form = Start();
    AnswerJoin("bad\"host", "", "");
    form->JoinServer1->trigger();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].rfind("Cannot join the server: the host \"bad\"host\" holds a blank, a double quote", 0), 0u)
        << Prompts.Errors[0];
    AnswerJoin("10.0.0.5", "", "pass\nword");
    form->JoinServer1->trigger();
    ASSERT_EQ(Prompts.Errors.size(), 2u);
    EXPECT_EQ(Prompts.Errors[1].find("word"), Prompts.Errors[1].rfind("password") + 4) << Prompts.Errors[1];
    AnswerJoin("10.0.0.5", "2302", "", false);
    form->JoinServer1->trigger();
    EXPECT_EQ(Prompts.Errors.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Record));
    EXPECT_EQ(Settings().find("RecentServers"), std::string::npos);
}

TEST_F(PlayTest, ShowTheCommandLineShowsAndCopiesWhatPlayRuns)
{
    auto form = Start();
    form->ShowCommandLine1->trigger();
    const std::string shown = "Program: " + Environment.Root / "bin/wine\n" + "Argument: " + GameFolder()
                            + "ColdWarAssault.exe\n" + "Working folder: " + GameFolder() + "\n" + "WINEPREFIX="
                            + Environment.Root / "prefix\n";
    EXPECT_EQ(Prompts.Messages, std::vector<std::string>{"Play runs this (copied to the clipboard):\n\n" + shown});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown);
    EXPECT_FALSE(std::filesystem::exists(Record));
}

TEST_F(PlayTest, AStartThatCannotBeSaysWhy)
{
    std::filesystem::remove(Environment.Root / "bin/wine");
    auto form = Start();
    form->Play1->trigger();
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Cannot start the game: Wine is not installed: wine is not on the search path (PATH)"});
}

TEST_F(PlayTest, TheGameProgramSettingStartsTheGameInsteadOnceItIsAProgram)
{
    std::filesystem::create_directories(Environment.Root / "remaster");
    const std::string remaster = Environment.Root / "remaster/PoseidonGame";
    testing_support::WriteStandInScript(remaster);
    auto form = Start();

    Prompts.TextAnswers = {Environment.Root / "none"};
    form->GameProgram1->trigger();
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"The program was not found: " + Environment.Root / "none"});
    Prompts.TextAnswers = {remaster, std::string("\"--name=Big")};
    form->GameProgram1->trigger();
    ASSERT_EQ(Prompts.Errors.size(), 2u);
    EXPECT_EQ(Settings().find("GameProgram"), std::string::npos);

    Prompts.TextAnswers = {remaster, std::string("--window \"--name=Big Bob\"")};
    form->GameProgram1->trigger();
    // The arguments refused before were not kept either.
    EXPECT_EQ(Prompts.TextInitials.back(), "");
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(AwaitStandInRecord(Record), (StandInRecord{remaster, std::filesystem::canonical(Environment.Root / "remaster").string(),
                                                         Environment.Root / "prefix", {"--window", "--name=Big Bob"}}));
}

// The game's own config, an addon that needs a class of a hidden addon and one that is nowhere.
class PlayCheckTest : public PlayTest {
protected:
    PlayCheckTest()
    {
        std::filesystem::create_directories(Environment.Root / "prefix/drive_c/Games/OFP/bin");
        Environment.Root.Write("prefix/drive_c/Games/OFP/bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
        WriteArchive("a.pbo", "A", "\"B\", \"Gone\"");
        WriteArchive("b.pbx", "B");
    }

    void WriteArchive(const std::string& name, const std::string& patchClass, const std::string& required = {}) const
    {
        const std::string config =
            "class CfgPatches { class " + patchClass + " { requiredAddons[] = {" + required + "}; }; };";
        Environment.Root.Write("prefix/drive_c/Games/OFP/AddOns/" + name,
                               archive_testing::PboWriter().Member("config.cpp", config).Bytes());
    }

    static constexpr const char* Question =
        "The game would miss 2 addons:\nB\nGone\nUnhide the one that Brimvale can provide, and play?";
};

TEST_F(PlayCheckTest, YesUnhidesWhatBrimvaleCanProvideAndPlays)
{
    auto form = Start();
    Prompts.YesNoCancelAnswers = {front::Answer::Yes};
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{Question});
    EXPECT_EQ(AwaitStandInRecord(Record), Started({}));
    EXPECT_TRUE(std::filesystem::exists(Environment.AddonFolder() + "b.pbo"));
    EXPECT_EQ(testing_support::Captions(*form->ListView2), QStringList{});
}

TEST_F(PlayCheckTest, NoPlaysAsItIsAndCancelDoesNothing)
{
    auto form = Start();
    Prompts.YesNoCancelAnswers = {front::Answer::Cancel, front::Answer::No};
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_FALSE(std::filesystem::exists(Record));
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Prompts.Questions, (std::vector<std::string>{Question, Question}));
    EXPECT_EQ(AwaitStandInRecord(Record), Started({}));
    EXPECT_TRUE(std::filesystem::exists(Environment.AddonFolder() + "b.pbx"));
}

TEST_F(PlayCheckTest, TheChosenModsAreStartedWithAndAMissingOneRefusesTheStart)
{
    const std::string game = Environment.Root / "prefix/drive_c/Games/OFP/";
    std::filesystem::create_directories(game + "@ECP/addons");
    // The mod provides what was missing, so that nothing is asked.
    WriteArchive("../@ECP/addons/b.pbo", "B");
    WriteArchive("../@ECP/addons/gone.pbo", "Gone");
    platform::Registry registry;
    settings::StoreChosenMods(registry, "@ECP;@Gone", "");
    auto form = Start();
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Cannot start the game: the mod @Gone is not in the game folder "
                                                       + GameFolder() + " nor in the remaster's Mods, and the game "
                                                       "would stop at its start"});
    settings::StoreChosenMods(registry, "@ECP", "");
    form->Play1->trigger();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{});
    EXPECT_EQ(AwaitStandInRecord(Record), Started({"-mod=@ECP"}));
}

} // namespace
