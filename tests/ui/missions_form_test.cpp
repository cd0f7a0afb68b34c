/*
 * Builds a small game folder on disk, opens the missions window from the main form and checks what
 * its table, summary and buttons show. The fixture supplies the archives, and each test writes its
 * missions, and any mods or language it needs, before it starts the form. Results arrive while the
 * form runs, so a test triggers the check, waits for the scan to finish and only then reads cells
 * through the sorted and filtered model. The tests at the end repeat this path in another language
 * to check the notes under the summary.
 */
#include "form_test.h"

#include "archive/pbo_writer.h"
#include "platform/registry.h"
#include "settings/mod_set_setting.h"
#include "ui/check_report_form.h"
#include "ui/languages.h"
#include "ui/mission_table_model.h"
#include "ui/missions_form.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

using testing_support::Captions;

// Relative to the environment's root, and ends with a slash so that folder names can be appended
// directly.
constexpr const char* Game = "prefix/drive_c/Games/OFP/";

class MissionsFormTest : public testing_support::FormTest {
protected:
    MissionsFormTest()
    {
        std::filesystem::create_directories(Environment.Root / (std::string(Game) + "bin"));
        // BIS_Resistance comes from the game's own config, so a mission may name it without any
        // archive in AddOns declaring it.
        Environment.Root.Write(std::string(Game) + "bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
        WriteArchive("a.pbo", "A");
        // B requires C, and both archives are hidden, so making a mission that names only B
        // playable takes b.pbx and c.pbx together.
        WriteArchive("b.pbx", "B", "\"C\"");
        WriteArchive("c.pbx", "C");
    }

    // The required text goes into the array as it stands, so callers pass the quotes too; left
    // out, it gives an empty requiredAddons.
    void WriteArchive(const std::string& name, const std::string& patchClass, const std::string& required = {})
    {
        const std::string config =
            "class CfgPatches { class " + patchClass + " { requiredAddons[] = {" + required + "}; }; };";
        Environment.Root.Write(std::string(Game) + "AddOns/" + name,
                               archive_testing::PboWriter().Member("config.cpp", config).Bytes());
    }

    // Like the archive's required classes, addons is pasted in verbatim: a quoted, comma-separated
    // list. The part of the name after the dot is what the table shows as the island.
    void WriteMission(const std::string& name, const std::string& addons)
    {
        const std::string folder = std::string(Game) + "MPMissions/" + name;
        std::filesystem::create_directories(Environment.Root / folder);
        Environment.Root.Write(folder + "/mission.sqm", "class Mission { addOns[] = {" + addons + "}; };");
    }

    // Waits until the scan has checked every mission and said so.
    static void WaitForScan(ui::TMissionsForm& window, int missions)
    {
        // Both conditions are needed: the row count alone could be right while the bar still shows
        // work going on. A timeout ends only this helper, not the calling test, and prints the
        // summary reached so far.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.MissionsModel->rowCount() == missions && !window.Bar->isVisible(); }, 20000))
            << window.Summary->text().toStdString();
    }

    // The row of the table, as it is shown, of the mission named so.
    static int ShownRow(const ui::TMissionsForm& window, const QString& name)
    {
        // Searches the model the view displays, so the row holds only for the current sort and
        // filter; a mission that is filtered out gives -1.
        for (int row = 0; row < window.ShownMissions->rowCount(); ++row) {
            if (window.ShownMissions->index(row, ui::MissionTableModel::NameColumn).data().toString() == name)
                return row;
        }
        return -1;
    }

    static QString Cell(const ui::TMissionsForm& window, const QString& name, int column)
    {
        // A mission that is not shown yields an invalid index and so an empty text, which fails a
        // comparison with any expected wording.
        return window.ShownMissions->index(ShownRow(window, name), column).data().toString();
    }
};

TEST_F(MissionsFormTest, ShowsEveryMissionAsItIsCheckedAndUnhidesWhatOneNeedsAfterOneQuestion)
{
    // These 47 are playable, and the three below each end in a different state, which makes the 50
    // in the summary.
    for (int i = 0; i < 47; ++i)
        WriteMission("Coop_" + std::to_string(i) + ".Malden", "\"A\", \"BIS_Resistance\"");
    // The lower-case "a" must still match the class A of a.pbo: the missing column is expected to
    // name B alone.
    WriteMission("Needs_B.Eden", "\"a\", \"B\"");
    WriteMission("Needs_Gone.Noe", "\"Gone\"");
    WriteMission("Damaged.Intro", "\"A\"");
    // Replaces the mission just written with text that breaks off inside the array, so that it
    // cannot be read.
    Environment.Root.Write(std::string(Game) + "MPMissions/Damaged.Intro/mission.sqm", "class Mission { addOns[] = {");
    const auto form = Start();
    // One answer for one question: unhiding two archives must not ask twice, which the list of
    // questions confirms below.
    Prompts.YesNoAnswers = {true};

    form->CheckMissions1->trigger();
    ASSERT_NE(form->MissionsWindow, nullptr);
    auto& window = *form->MissionsWindow;
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    WaitForScan(window, 50);

    EXPECT_EQ(window.Summary->text(),
              "Checked 50 missions: 47 playable, 1 need hidden addons, 1 need classes found nowhere, 1 cannot be read.");
    EXPECT_EQ(Cell(window, "Needs_B.Eden", ui::MissionTableModel::IslandColumn), "Eden");
    EXPECT_EQ(Cell(window, "Needs_B.Eden", ui::MissionTableModel::WhereColumn), "MPMissions");
    EXPECT_EQ(Cell(window, "Needs_B.Eden", ui::MissionTableModel::MissingColumn), "B (unhide b.pbx, c.pbx)");
    EXPECT_EQ(Cell(window, "Needs_Gone.Noe", ui::MissionTableModel::StatusColumn), "needs classes found nowhere");
    // The worst first, as the table opens sorted by status.
    EXPECT_EQ(window.ShownMissions->index(0, 0).data().toString(), "Damaged.Intro");

    // A filter leaves the rows whose text holds it, in any letter case.
    window.FilterEdit->setText("EDEN");
    EXPECT_EQ(window.ShownMissions->rowCount(), 1);
    // A mission found nowhere cannot be made playable by unhiding.
    window.FilterEdit->setText("noe");
    window.Missions->setCurrentIndex(window.ShownMissions->index(0, 0));
    EXPECT_FALSE(window.UnhideThisButton->isEnabled());
    window.FilterEdit->clear();
    EXPECT_EQ(window.ShownMissions->rowCount(), 50);

    // The row is looked up again here because clearing the filter moved the rows.
    window.Missions->selectionModel()->setCurrentIndex(window.ShownMissions->index(ShownRow(window, "Needs_B.Eden"), 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(window.UnhideThisButton->isEnabled());
    window.UnhideThisButton->click();

    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{"Unhide these addons?\n\nb.pbx\nc.pbx"});
    // Unhiding shows on disk as the same name with the extension .pbo instead of .pbx.
    EXPECT_TRUE(Environment.Root.Exists(std::string(Game) + "AddOns/b.pbo"));
    EXPECT_TRUE(Environment.Root.Exists(std::string(Game) + "AddOns/c.pbo"));
    EXPECT_TRUE(Captions(*form->ListView2).isEmpty());
    // The new status can be read only once the table is complete again with the archives unhidden.
    WaitForScan(window, 50);
    EXPECT_EQ(Cell(window, "Needs_B.Eden", ui::MissionTableModel::StatusColumn), "playable");
    EXPECT_TRUE(Prompts.Errors.empty());

    // A double click opens the mission's own report.
    emit window.Missions->doubleClicked(window.ShownMissions->index(ShownRow(window, "Needs_Gone.Noe"), 0));
    ASSERT_NE(form->CheckReport, nullptr);
    // The report window exists before its result does, so Outcome has to be awaited before it is
    // read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckReport->Outcome != nullptr; }, 20000));
    EXPECT_TRUE(form->CheckReport->Outcome->Report.SomethingMissing());
    EXPECT_TRUE(form->CheckReport->windowTitle().contains("Needs_Gone.Noe"));
}

} // namespace

class SpokenMissionsFormTest : public MissionsFormTest {
protected:
    // The language outlives the form, so it is set back here, which also happens when an assertion
    // has ended the test early.
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// What the load of the chosen mods meets stands above the table in the window's language.
TEST_F(SpokenMissionsFormTest, TheLoadsNotesAreInTheWindowsLanguage)
{
    ui::SpeakLanguage("de");
    WriteMission("Coop.Malden", "\"A\"");
    platform::Registry registry;
    // No folder named @Gone is created anywhere, so choosing it makes the load produce its note.
    settings::StoreChosenMods(registry, "@Gone", "");
    const auto form = Start();

    form->CheckMissions1->trigger();
    auto& window = *form->MissionsWindow;
    WaitForScan(window, 1);

    EXPECT_TRUE(window.Summary->text().endsWith(
        "\nDie Mod @Gone ist weder im Spielordner noch im Ordner Mods noch im Ordner Workshop. Das Spiel bricht beim Start ab."))
        << window.Summary->text().toStdString();
}

// An index that cannot be kept names its folder, and the system's reason stays the system's.
TEST_F(SpokenMissionsFormTest, AnIndexNotKeptIsSaidInTheWindowsLanguage)
{
    ui::SpeakLanguage("cs");
    WriteMission("Coop.Malden", "\"A\"");
    // A plain file in the place of the folder makes creating anything beneath it fail, while the
    // scan itself must still finish with its one mission.
    Environment.Root.Write("home/.cache", "a file where the cache folder would be");
    const auto form = Start();

    form->CheckMissions1->trigger();
    auto& window = *form->MissionsWindow;
    WaitForScan(window, 1);

    const QString said = "/Games/OFP/AddOns/ se pro příště neuloží: jeho složku mezipaměti nelze vytvořit: ";
    // The sentence is checked in pieces, leaving out the part of the path that depends on where
    // the test's root lies. The ending stays English in a Czech window because it is the system's
    // own error text.
    EXPECT_TRUE(window.Summary->text().contains("\nRejstřík ")) << window.Summary->text().toStdString();
    EXPECT_TRUE(window.Summary->text().contains(said)) << window.Summary->text().toStdString();
    EXPECT_TRUE(window.Summary->text().endsWith(": File exists")) << window.Summary->text().toStdString();
}
