#include "form_test.h"

#include "archive/pbo_writer.h"
#include "platform/registry.h"
#include "settings/mod_set_setting.h"
#include "ui/check_report_form.h"
#include "ui/languages.h"
#include "ui/mod_folders_form.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <filesystem>

namespace {

class ModFoldersTest : public testing_support::FormTest {
protected:
    // Three mods beside the game's AddOns: two hold tanks.pbo, whose configs need different classes.
    ModFoldersTest()
    {
        Write("@A/addons/tanks.pbo", "class ATanks { requiredAddons[] = {\"Gone\"}; };");
        Write("@B/AddOns/tanks.pbo", "class BTanks { requiredAddons[] = {\"Helper\"}; };");
        Write("@C/addons/helper.pbx", "class Helper {};");
        Write("bin/config.cpp", "", "class CfgPatches { class BIS_Resistance {}; };");
    }

    void Write(const std::string& path, const std::string& classes, const std::string& bytes = {})
    {
        const std::string full = "prefix/drive_c/Games/OFP/" + path;
        std::filesystem::create_directories(std::filesystem::path(Environment.Root / full).parent_path());
        Environment.Root.Write(full, bytes.empty() ? archive_testing::PboWriter()
                                                         .Member("config.cpp", "class CfgPatches { " + classes + " };")
                                                         .Bytes()
                                                   : bytes);
    }

    static ui::TModFoldersForm& Open(ui::TForm1& form)
    {
        form.ModFolders1->trigger();
        auto* window = form.findChild<ui::TModFoldersForm*>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static QStringList Names(const ui::TModFoldersForm& window)
    {
        QStringList names;
        for (int row = 0; row < window.ModList->count(); ++row)
            names << window.ModList->item(row)->text().section(' ', 0, 0);
        return names;
    }
};

TEST_F(ModFoldersTest, ChoosesAndOrdersTheModsAndKeepsThemAsANamedSet)
{
    const auto form = Start();
    ui::TModFoldersForm& window = Open(*form);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(Names(window), (QStringList{"@A", "@B", "@C"}));
    EXPECT_TRUE(window.Notes->isHidden());
    EXPECT_EQ(window.ModList->item(0)->text(), "@A  (game folder, 1 active, 0 hidden)");
    EXPECT_EQ(window.ModLineEdit->text(), "(no mods)");

    for (int row = 0; row < 3; ++row)
        window.ModList->item(row)->setCheckState(Qt::Checked);
    window.ModList->setCurrentRow(2);
    window.UpButton->click();
    window.UpButton->click();
    window.DownButton->click();
    EXPECT_EQ(Names(window), (QStringList{"@A", "@C", "@B"}));
    EXPECT_EQ(window.ModLineEdit->text(), "-mod=@A;@C;@B");
    window.ModList->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window.ModLineEdit->text(), "-mod=@C;@B");

    Prompts.TextAnswers.push_back("Coop");
    window.SaveAsButton->click();
    platform::Registry registry;
    EXPECT_EQ(settings::ReadModSets(registry), (std::vector<settings::StoredModSet>{{"Coop", "@C;@B"}}));
    EXPECT_EQ(settings::ReadChosenModLine(registry), "@C;@B");
    EXPECT_EQ(window.SetBox->currentText(), "Coop");

    // Opened again, the chosen mods come first in their order.
    window.close();
    ui::TModFoldersForm& again = Open(*form);
    EXPECT_EQ(Names(again), (QStringList{"@C", "@B", "@A"}));
    EXPECT_TRUE(Prompts.Errors.empty());
}

class SpokenModFoldersTest : public ModFoldersTest {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// What the game loads is said in the window's language, the archives named as the game names them.
TEST_F(SpokenModFoldersTest, WhatTheGameLoadsIsSaidInTheLanguage)
{
    ui::SpeakLanguage("de");
    platform::Registry registry;
    settings::StoreChosenMods(registry, "@B;@A;@C", "");
    const auto form = Start();
    ui::TModFoldersForm& window = Open(*form);
    window.LoadButton->click();
    ASSERT_NE(window.LoadReport, nullptr);
    const QString report = window.LoadReport->toPlainText();
    EXPECT_TRUE(report.startsWith("Mod-Zeile: -mod=@B;@A;@C\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nNicht geladen (1)\n  @B\\AddOns\\tanks.pbo wird nicht geladen: @A\\addons\\tanks.pbo hat "
                                "denselben Namen und wird zuerst geladen.\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("\nGeladen, in dieser Reihenfolge (")) << report.toStdString();
}

// A mod folder that leads outside the game folder is not offered, and the window says why.
TEST_F(SpokenModFoldersTest, AModFolderLeadingOutsideIsSaidAndLeftOut)
{
    ui::SpeakLanguage("pl");
    testing_support::TempFolder elsewhere;
    std::filesystem::create_directories(elsewhere / "addons");
    std::filesystem::create_directory_symlink(elsewhere.Path(), Environment.Root / "prefix/drive_c/Games/OFP/@Out");
    const auto form = Start();
    ui::TModFoldersForm& window = Open(*form);

    EXPECT_EQ(Names(window), (QStringList{"@A", "@B", "@C"}));
    EXPECT_FALSE(window.Notes->isHidden());
    EXPECT_EQ(window.Notes->text(), "Folder moda @Out prowadzi poza folder gry (do "
                                        + QString::fromStdString(std::filesystem::canonical(elsewhere.Path()).string())
                                        + "), więc nie jest używany.");
}

TEST_F(ModFoldersTest, ShowsWhatTheGameLoadsAndChecksTheChosenMods)
{
    platform::Registry registry;
    settings::StoreChosenMods(registry, "@B;@A;@C", "");
    const auto form = Start();
    ui::TModFoldersForm& window = Open(*form);
    window.LoadButton->click();
    ASSERT_NE(window.LoadReport, nullptr);
    EXPECT_TRUE(window.LoadReport->isVisible());
    const QString report = window.LoadReport->toPlainText();
    EXPECT_TRUE(report.contains("Mod line: -mod=@B;@A;@C")) << report.toStdString();
    EXPECT_TRUE(report.contains("@B\\AddOns\\tanks.pbo is not loaded: @A\\addons\\tanks.pbo has the same name and "
                                "loads first."))
        << report.toStdString();

    form->CheckAddons1->trigger();
    ASSERT_NE(form->CheckReport, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckReport->Outcome != nullptr; }, 20000));
    const check::CheckReport& checked = form->CheckReport->Outcome->Report;
    EXPECT_EQ(checked.Covered, (std::vector<std::string>{"@C\\addons", "@A\\addons", "@B\\AddOns", "AddOns"}));
    ASSERT_EQ(checked.Findings.size(), 1u);
    EXPECT_EQ(checked.Findings[0].Text, "@A\\addons\\tanks.pbo (ATanks) needs Gone, which nothing that the game loads provides");
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(ModFoldersTest, ADoubleClickOpensTheModsFolderAsOther)
{
    const auto form = Start();
    ui::TModFoldersForm& window = Open(*form);
    emit window.ModList->itemDoubleClicked(window.ModList->item(1));
    EXPECT_EQ(form->DirectoryIndex(), 2);
    EXPECT_EQ(std::filesystem::path(form->AddonFolder).parent_path().filename(), "AddOns");
    EXPECT_EQ(testing_support::Captions(*form->ListView1), QStringList{"tanks.pbo"});
}


TEST_F(ModFoldersTest, UnhidesANeededArchiveInTheModThatHoldsIt)
{
    platform::Registry registry;
    settings::StoreChosenMods(registry, "@C;@B", "");
    const auto form = Start();
    Prompts.YesNoAnswers = {true};
    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.Outcome != nullptr; }, 20000));
    EXPECT_EQ(report.Outcome->Report.NeededHidden, std::vector<std::string>{"@C\\addons\\helper.pbx"});

    const auto before = report.Outcome;
    report.UnhideButton->click();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{"Unhide this addon?\n\n@C\\addons\\helper.pbx"});
    EXPECT_TRUE(Environment.Root.Exists("prefix/drive_c/Games/OFP/@C/addons/helper.pbo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.Outcome != before; }, 20000));
    EXPECT_FALSE(report.Outcome->Report.SomethingMissing());
    EXPECT_TRUE(Prompts.Errors.empty());
}

} // namespace
