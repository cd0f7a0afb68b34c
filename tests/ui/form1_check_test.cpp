/*
 * Runs the check of the addon folder or of one mission from the main form's menu entries and reads
 * the result from the report window. The tests write small archives whose configs declare one
 * class and need others, so that the findings follow from a few names. The check works in a thread
 * of its own, so a test triggers it, calls WaitForReport and then looks at the tree, the summary
 * and the buttons. When a second check follows in the same window, the test keeps the earlier
 * outcome to tell the new one from it. Answers to prompts are queued before the action that asks
 * for them.
 */
#include "form_test.h"

#include "archive/pbo_writer.h"
#include "ui/addon_list_model.h"
#include "ui/check_report_form.h"
#include "ui/languages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <filesystem>

namespace {

using testing_support::Captions;

// Fixture whose constructor writes the game's config before a test can start the form, so that
// BIS_Resistance counts as provided by the game unless the test removes the file.
class CheckTest : public testing_support::FormTest {
protected:
    // The game's own config, which declares what the game itself provides.
    CheckTest()
    {
        std::filesystem::create_directories(Environment.Root / "prefix/drive_c/Games/OFP/bin");
        Environment.Root.Write(GameConfig, "class CfgPatches { class BIS_Resistance {}; };");
    }

    // Relative to Environment.Root, so that a test can also use it to remove the file.
    static constexpr const char* GameConfig = "prefix/drive_c/Games/OFP/bin/config.cpp";

    // An archive whose config declares the class, needing the others.
    void WriteArchive(const std::string& name, const std::string& patchClass, const std::string& required = {})
    {
        // The needed classes come as text with their quotes already in it: "\"B\", \"Gone\"" gives
        // requiredAddons[] = {"B", "Gone"}. Without the argument the list is empty and the addon
        // needs nothing.
        const std::string config = "class CfgPatches { class " + patchClass + " { requiredAddons[] = {" + required
                                   + "}; }; };";
        Environment.Root.Write(AddonPath(name), archive_testing::PboWriter().Member("config.cpp", config).Bytes());
    }

    // Also relative to the root. The form reaches the same folder through prefix/dosdevices/c:,
    // and that is the spelling to expect in its texts and prompts.
    static std::string AddonPath(const std::string& name) { return "prefix/drive_c/Games/OFP/AddOns/" + name; }

    // Waits for the report's next outcome, which comes from a thread of its own.
    static void WaitForReport(ui::TCheckReportForm& report,
                              const std::shared_ptr<const ui::CheckOutcome>& before = nullptr)
    {
        // After the first check an outcome is already there, so a later one is told by its
        // pointer. The caller's shared_ptr keeps the earlier outcome alive, and so the new one
        // cannot take the same address. The wait ends after 20 seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return report.Outcome != nullptr && report.Outcome != before; }, 20000));
    }

    // The tree as lines, indented by level.
    static QStringList Tree(const ui::TCheckReportForm& report)
    {
        QStringList lines;
        // A std::function and not auto, because the lambda calls itself for the rows below each
        // row. Each level adds two spaces, so an archive under a finding under a heading starts
        // with four.
        const std::function<void(const QModelIndex&, const QString&)> add = [&](const QModelIndex& parent,
                                                                                 const QString& indent) {
            for (int row = 0; row < report.FindingsModel->rowCount(parent); ++row) {
                const QModelIndex index = report.FindingsModel->index(row, 0, parent);
                lines << indent + index.data().toString();
                add(index, indent + "  ");
            }
        };
        // The invalid index stands for the root, so the walk starts with the headings.
        add({}, "");
        return lines;
    }

    // Looks through the levels for a row whose whole text is equal, so "b_tanks.pbx" finds the
    // archive's own row and not the finding that mentions it. Gives an invalid index when there is
    // none.
    static QModelIndex Find(const ui::TCheckReportForm& report, const QString& text)
    {
        const auto found = report.FindingsModel->match(report.FindingsModel->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
};

// The language belongs to the whole program and not to one window. It is set back after the test,
// or later tests would compare English texts with Czech ones.
class SpokenCheckTest : public CheckTest {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The report words its findings in the window's language; what the archives name stays as it is.
TEST_F(SpokenCheckTest, TheReportSpeaksTheWindowsLanguage)
{
    ui::SpeakLanguage("cs");
    // B is in a hidden addon and Gone is nowhere, which gives one finding of each kind. The files
    // c.pbo and d.pbo have equal bytes, so they are reported both for declaring C twice and as
    // copies.
    WriteArchive("a.pbo", "A", "\"B\", \"Gone\"");
    WriteArchive("b_tanks.pbx", "B");
    WriteArchive("c.pbo", "C");
    WriteArchive("d.pbo", "C");
    const auto form = Start();

    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    WaitForReport(report);

    EXPECT_EQ(report.windowTitle(), "Kontrola addonů");
    EXPECT_TRUE(report.Summary->text().startsWith("Zkontrolovány 4 archivy v AddOns; „Příliš nové“ je vynecháno: vedle "
                                                  "složky addonů nebyl nalezen žádný program hry (ColdWarAssault.exe"))
        << report.Summary->text().toStdString();
    const QStringList tree = Tree(report);
    EXPECT_EQ(tree.mid(0, 7), (QStringList{
                                  "Chybí (1)",
                                  "  a.pbo (A) potřebuje B, který poskytuje skrytý addon b_tanks.pbx",
                                  "    a.pbo",
                                  "    b_tanks.pbx",
                                  "Nikde nenalezeno (1)",
                                  "  a.pbo (A) potřebuje Gone, který neposkytuje nic, co hra načítá",
                                  "    a.pbo",
                              }));
    EXPECT_TRUE(tree.contains("  C deklarují c.pbo, d.pbo")) << tree.join(u'\n').toStdString();
    // The same bytes under two names: a kind of finding of its own, worded by the window too.
    const auto copies = tree.indexOf("Kopie pod dvěma jmény (1)");
    ASSERT_NE(copies, -1) << tree.join(u'\n').toStdString();
    EXPECT_EQ(tree.value(copies + 1), "  c.pbo a d.pbo jsou týž archiv pod dvěma jmény: hra načte každý z nich a každý znovu "
                                      "deklaruje tytéž třídy");
    EXPECT_EQ(report.UnhideButton->text(), "Odkrýt potřebné addony");

    // What is copied reads as what is shown.
    report.CopyButton->click();
    const QString copied = QApplication::clipboard()->text();
    // In the copied text the headings stand without their counts: "Chybí" here, "Chybí (1)" in the
    // tree.
    EXPECT_TRUE(copied.startsWith(report.Summary->text() + "\n\nChybí\n  a.pbo (A) potřebuje B, který poskytuje skrytý addon b_tanks.pbx\n"))
        << copied.toStdString();
    EXPECT_TRUE(copied.endsWith("\nOdkrytím těchto addonů se doplní, co chybí: b_tanks.pbx\n")) << copied.toStdString();
}

TEST_F(CheckTest, ReportsTheFolderGroupedByKindAndLeadsToTheArchives)
{
    // Three classes are needed but two findings are expected, because the game's own config
    // declares BIS_Resistance.
    WriteArchive("a.pbo", "A", "\"B\", \"Gone\", \"BIS_Resistance\"");
    WriteArchive("b_tanks.pbx", "B");
    Environment.Root.Write(AddonPath("broken.pbo"), "not an archive");
    const auto form = Start();

    form->CheckAddons1->trigger();
    // The window must be there as soon as the trigger returns, though its outcome comes later.
    ASSERT_NE(form->CheckReport, nullptr);
    auto& report = *form->CheckReport;
    WaitForReport(report);

    EXPECT_TRUE(report.isVisible());
    // The main window must stay usable beside the report, since a double click on an archive
    // selects it there.
    EXPECT_FALSE(report.isModal());
    // "Too new" has no count because that part was left out: the test folder has no game program
    // to take a version from.
    EXPECT_EQ(Tree(report), (QStringList{
                                "Missing (1)",
                                "  a.pbo (A) needs B, which the hidden addon b_tanks.pbx provides",
                                "    a.pbo",
                                "    b_tanks.pbx",
                                "Not found anywhere (1)",
                                "  a.pbo (A) needs Gone, which nothing that the game loads provides",
                                "    a.pbo",
                                "Too new",
                                "  Left out: no game program (ColdWarAssault.exe, FlashpointResistance.exe, "
                                "OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder",
                                "Unreadable (1)",
                                "  broken.pbo: the archive cannot be read: it is not a PBO archive, or its table of members is cut short",
                                "    broken.pbo",
                            }));
    EXPECT_TRUE(report.UnhideButton->isEnabled());

    // The signal is sent directly, so the row need not be unfolded or in view as it would for a
    // real click.
    emit report.Findings->doubleClicked(Find(report, "b_tanks.pbx"));
    EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"b_tanks.pbx"});
    EXPECT_TRUE(form->ListView1->SelectedRows().empty());

    report.CopyButton->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              check::ReportText(report.Outcome->Report, platform::CodePageCodec(1252)));
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(CheckTest, UnhidesWhatAMissionNeedsAfterOneQuestionAndChecksAgain)
{
    // A chain: a.pbo needs B, and the hidden b.pbx that provides it needs C from another hidden
    // addon. Following the first step alone would leave C missing. Nothing needs other.pbx, so it
    // must stay hidden.
    WriteArchive("a.pbo", "A", "\"B\"");
    WriteArchive("b.pbx", "B", "\"C\"");
    WriteArchive("c.pbx", "C");
    WriteArchive("other.pbx", "Other");
    const std::string mission = "prefix/drive_c/Games/OFP/MPMissions/Hold.Intro/mission.sqm";
    std::filesystem::create_directories(Environment.Root / "prefix/drive_c/Games/OFP/MPMissions/Hold.Intro");
    // The mission names A in one list and c in the other. The small c must still match the class
    // C.
    Environment.Root.Write(mission, "class Mission { addOns[] = {\"A\"}; addOnsAuto[] = {\"c\"}; };");
    const auto form = Start();
    Prompts.OpenAnswers.push_back({Environment.Root / mission});
    // One answer for each click on the button below: No first, then Yes.
    Prompts.YesNoAnswers = {false, true};

    form->CheckMission1->trigger();
    EXPECT_EQ(Prompts.OpenInitialFiles, std::vector<std::string>{Environment.Root / "prefix/dosdevices/c:/Games/OFP/MPMissions/"});
    auto& report = *form->CheckReport;
    WaitForReport(report);
    EXPECT_EQ(report.Outcome->Report.NeededHidden, (std::vector<std::string>{"b.pbx", "c.pbx"}));

    // A No changes nothing.
    report.UnhideButton->click();
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"b.pbx", "c.pbx", "other.pbx"}));

    // Kept before the click, because a Yes starts a new check by itself and WaitForReport must not
    // take the old outcome for it.
    const auto before = report.Outcome;
    report.UnhideButton->click();
    // One question per click names both addons together, and the No did not shorten the second
    // one.
    EXPECT_EQ(Prompts.Questions, (std::vector<std::string>{"Unhide these addons?\n\nb.pbx\nc.pbx",
                                                           "Unhide these addons?\n\nb.pbx\nc.pbx"}));
    // Unhiding gives the file the extension .pbo in place of .pbx, which moves it from the second
    // list to the first.
    EXPECT_TRUE(Environment.Root.Exists(AddonPath("b.pbo")));
    EXPECT_TRUE(Environment.Root.Exists(AddonPath("c.pbo")));
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"other.pbx"});
    WaitForReport(report, before);
    EXPECT_FALSE(report.Outcome->Report.SomethingMissing());
    EXPECT_FALSE(report.UnhideButton->isEnabled());
}

TEST_F(CheckTest, SaysWhyAMissionCannotBeCheckedAndChecksNothing)
{
    Environment.Root.Write("broken.pbo", "not an archive");
    // A text that can be read but has no class Mission, so the reason differs from that of the
    // broken archive.
    Environment.Root.Write("system.reg", "WINE REGISTRY Version 2\n[Software\\\\Wine] 1\n\"Version\"=\"win10\"\n");
    // A check of the folder would report Gone as not found. The report without rows below shows
    // that the folder was not checked in place of the mission.
    WriteArchive("a.pbo", "A", "\"Gone\"");
    const auto form = Start();
    const struct {
        const char* File;
        QString Line;
    } cases[] = {
        {"broken.pbo", "The mission cannot be checked: the archive cannot be read: it is not a PBO archive, or its table of members is cut short"},
        {"system.reg", "The mission cannot be checked: not a mission: it has no class Mission"},
    };
    // Null for the first case, which takes any outcome. After that it holds the last case's
    // outcome, as both cases use one report window.
    std::shared_ptr<const ui::CheckOutcome> before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Prompts.OpenAnswers.push_back({Environment.Root / c.File});

        form->CheckMission1->trigger();
        auto& report = *form->CheckReport;
        WaitForReport(report, before);
        before = report.Outcome;

        EXPECT_EQ(report.Summary->text(), c.Line);
        EXPECT_EQ(report.FindingsModel->rowCount(), 0);
        EXPECT_FALSE(report.UnhideButton->isEnabled());
        report.CopyButton->click();
        EXPECT_EQ(QApplication::clipboard()->text(), c.Line + "\n");
    }
}

TEST_F(CheckTest, WithoutTheGamesOwnConfigWhatNoAddonDeclaresIsNotKnownAndSaidFirst)
{
    // Removes what the constructor wrote, before the form starts.
    std::filesystem::remove(Environment.Root / GameConfig);
    WriteArchive("a.pbo", "A", "\"BIS_Resistance\"");
    const auto form = Start();

    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    WaitForReport(report);

    EXPECT_TRUE(report.Summary->text().startsWith(
        "The game's own config was not found in " + QString::fromStdString(Environment.Root / "prefix/dosdevices/c:/Games/OFP/")
        + ", so what no addon declares is not known.\nChecked 1 archive in AddOns;"))
        << report.Summary->text().toStdString();
    EXPECT_TRUE(report.Summary->text().endsWith("\nNothing is known to be missing.")) << report.Summary->text().toStdString();
    // The finding comes under "Not known" and not under "Not found anywhere": without the game's
    // config there is no telling whether the game provides the class.
    EXPECT_EQ(Tree(report).mid(0, 3),
              (QStringList{"Not known (1)",
                           "  a.pbo (A) needs BIS_Resistance, which is not known (the game's own config was not found)",
                           "    a.pbo"}));
    // What is not known does not count as missing, which agrees with the last line of the summary.
    EXPECT_FALSE(report.Outcome->Report.SomethingMissing());
}

TEST_F(CheckTest, TheGamesVersionIsAskedForKeptAndTakenWhereTheProgramHasNone)
{
    WriteArchive("a.pbo", "A", "\"BIS_Resistance\"");
    const std::string addon = "class CfgPatches { class New { requiredVersion = 1.99; }; };";
    Environment.Root.Write(AddonPath("new.pbo"), archive_testing::PboWriter().Member("config.cpp", addon).Bytes());
    // One answer for each of the three times the version is asked for: one that is refused, one
    // with spaces to be trimmed, and a cancelled prompt.
    Prompts.TextAnswers = {std::string("1.9x"), std::string(" 1.96 "), std::nullopt};
    {
        const auto form = Start();
        form->GameVersion1->trigger();
        EXPECT_EQ(Prompts.Errors,
                  std::vector<std::string>{"The game's version was not changed: \"1.9x\" is not a number such as 1.96."});
        form->GameVersion1->trigger();
        // The second prompt starts empty again, so the refused "1.9x" was not kept.
        EXPECT_EQ(Prompts.TextInitials, (std::vector<std::string>{"", ""}));
    }
    // The first form is gone at the end of the block above, so the 1.96 offered here was stored
    // beyond the life of one form. The cancelled prompt must leave it as it is for the check
    // below.
    const auto form = Start();
    form->GameVersion1->trigger();
    EXPECT_EQ(Prompts.TextInitials.back(), "1.96");

    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    WaitForReport(report);
    EXPECT_EQ(report.Outcome->Report.GameVersion, "1.96");
    // 1.99 is above 1.96, so new.pbo is reported. This is the first heading because the class that
    // a.pbo needs comes from the game.
    EXPECT_EQ(Tree(report).mid(0, 2), (QStringList{"Too new (1)", "  new.pbo (New) requires version 1.99 or higher; the game is 1.96"}));
}

TEST_F(CheckTest, ARefreshChecksTheFolderAgainAndTheSizeIsKept)
{
    WriteArchive("a.pbo", "A", "\"B\"");
    {
        const auto form = Start();
        form->CheckAddons1->trigger();
        auto& report = *form->CheckReport;
        WaitForReport(report);
        ASSERT_TRUE(report.Outcome->Report.SomethingMissing());

        // The class that was missing arrives while the report is open. The refresh of the main
        // form alone must bring a new outcome, without the menu entry.
        WriteArchive("b.pbo", "B");
        const auto before = report.Outcome;
        form->RefreshBtn->click();
        WaitForReport(report, before);
        EXPECT_FALSE(report.Outcome->Report.SomethingMissing());

        report.resize(700, 500);
        report.close();
    }
    const auto form = Start();
    form->CheckAddons1->trigger();
    // A new form and a new report window take up the size the earlier one had when it closed.
    EXPECT_EQ(form->CheckReport->size(), QSize(700, 500));
    // Waits for the check that the trigger started, so that the test does not end while it is
    // still running.
    WaitForReport(*form->CheckReport);
}

TEST_F(CheckTest, TheMissionPickerOpensWithTheLastMissionPicked)
{
    const std::string mission = Environment.Root / "Hold.Intro/mission.sqm";
    std::filesystem::create_directory(Environment.Root / "Hold.Intro");
    Environment.Root.Write("Hold.Intro/mission.sqm", "class Mission { addOns[] = {}; };");
    const auto form = Start();
    Prompts.OpenAnswers.push_back({mission});
    form->CheckMission1->trigger();
    WaitForReport(*form->CheckReport);
    // An empty answer stands for a cancelled picker. The test needs just the path that the picker
    // was opened with.
    Prompts.OpenAnswers.push_back({});

    form->CheckMission1->trigger();

    // The first picker starts in the MPMissions folder, the second with the full path of the
    // mission picked before.
    EXPECT_EQ(Prompts.OpenInitialFiles,
              (std::vector<std::string>{Environment.Root / "prefix/dosdevices/c:/Games/OFP/MPMissions/", mission}));
}

} // namespace
