#include "form_test.h"

#include "name_filter.h"

#include "platform/names_in.h"
#include "platform/real_faults.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <set>

namespace {

using testing_support::Captions;

class InstallTest : public testing_support::FormTest {
protected:
    QUrl Source(const std::string& name) const { return QUrl::fromLocalFile(QString::fromStdString(Environment.Root / name)); }
};

TEST_F(InstallTest, MixedDropInstallsThePboOnlyAndRefreshes)
{
    Environment.Root.Write("a.pbo", "new");
    Environment.Root.Write("b.txt", "text");
    Environment.Root.Write("C.PBO", "upper");
    std::filesystem::create_directory(Environment.Root / "folder.pbo");
    const auto form = Start();

    ASSERT_TRUE(Drop(*form->ListView1, {Source("a.pbo"), Source("b.txt"), Source("C.PBO"), Source("folder.pbo"),
                                        QUrl("https://example.invalid/x.pbo")}));

    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/a.pbo"), "new");
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(InstallTest, HiddenListRefusesDrops)
{
    Environment.Root.Write("a.pbo", "new");
    const auto form = Start();

    EXPECT_FALSE(Drop(*form->ListView2, {Source("a.pbo")}));
    EXPECT_FALSE(std::filesystem::exists(Environment.AddonFolder() + "a.pbo"));
}

TEST_F(InstallTest, AsksBeforeReplacingAndGoesOnAfterNo)
{
    Environment.WriteAddon("x.pbo", 1);
    Environment.WriteAddon("y.pbo", 1);
    Environment.Root.Write("x.pbo", "new x");
    Environment.Root.Write("y.pbo", "new y");
    Environment.Root.Write("z.pbo", "new z");
    const auto form = Start();
    Prompts.OpenAnswers.push_back({Environment.Root / "x.pbo", Environment.Root / "y.pbo", Environment.Root / "z.pbo"});
    Prompts.YesNoAnswers = {false, true};

    form->InstallPBO1Click();
    ASSERT_TRUE(WorkEnded(*form));

    // The question names the file that a Yes replaces, not the one to be installed.
    EXPECT_EQ(Prompts.Questions, (std::vector<std::string>{"File " + Environment.AddonFolder() + "x.pbo exists. Overwrite?",
                                                           "File " + Environment.AddonFolder() + "y.pbo exists. Overwrite?"}));
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/x.pbo"), "x");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/y.pbo"), "new y");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/z.pbo"), "new z");
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"x.pbo", "y.pbo", "z.pbo"}));
}

TEST_F(InstallTest, AHiddenAddonIsReplacedWhereItIsAndStaysHidden)
{
    Environment.WriteAddon("x.pbx", 1);
    Environment.Root.Write("x.pbo", "new x");
    const auto form = Start();
    Prompts.YesNoAnswers = {true};

    ASSERT_TRUE(Drop(*form->ListView1, {Source("x.pbo")}));

    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{"x is installed and hidden. Replace the hidden copy?"});
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/x.pbx"), "new x");
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"x.pbx"});
}

TEST_F(InstallTest, AFileDroppedOntoItselfStaysWholeAndIsReported)
{
    Environment.WriteAddon("self.pbo", 4096);
    const auto form = Start();
    Prompts.YesNoAnswers.push_back(true);

    ASSERT_TRUE(Drop(*form->ListView1, {QUrl::fromLocalFile(QString::fromStdString(Environment.AddonFolder() + "self.pbo"))}));

    EXPECT_EQ(std::filesystem::file_size(Environment.AddonFolder() + "self.pbo"), 4096U);
    ASSERT_EQ(Prompts.Messages.size(), 1U);
    EXPECT_NE(Prompts.Messages[0].find("source and target are the same file"), std::string::npos);
}

// The first source's opening waits for another program, so that the install lasts until cancelled.
TEST_F(InstallTest, ShowsProgressAndCancelKeepsTheOldAddonAndInstallsNoMore)
{
    Environment.WriteAddon("x.pbo", 1);
    Environment.Root.Write("x.pbo", "new x");
    Environment.Root.Write("y.pbo", "new y");
    const auto form = Start();
    testing_support::LeasedFile held(Environment.Root / "x.pbo");
    if (!held.Refused.empty())
        GTEST_SKIP() << held.Refused;
    Prompts.OpenAnswers.push_back({Environment.Root / "x.pbo", Environment.Root / "y.pbo"});
    Prompts.YesNoAnswers.push_back(true);
    CancelProgress(*form, [&held] { held.Release(); });

    form->InstallPBO1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(ProgressText, "Copying x.pbo");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/x.pbo"), "x");
    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), std::set<std::string>{"x.pbo"});
    EXPECT_EQ(Prompts.Questions.size(), 1U);
    EXPECT_TRUE(Prompts.Messages.empty());
}

// Each picker keeps its own place: the configuration and mission pickers used in between do not
// move where "Install PBO..." opens.
TEST_F(InstallTest, ThePickerOpensWithItsOwnLastConfirmedFile)
{
    Environment.Root.Write("a.pbo", "a");
    const auto form = Start();
    Prompts.OpenAnswers.push_back({Environment.Root / "a.pbo"});
    form->InstallPBO1Click();
    ASSERT_TRUE(WorkEnded(*form));
    Prompts.SaveAnswers.push_back(Environment.Root / "elsewhere.fac");
    form->Save1->trigger();
    Prompts.OpenAnswers.push_back({});
    form->CheckMission1->trigger();
    Prompts.OpenAnswers.push_back({});
    form->InstallPBO1Click();

    EXPECT_EQ(Prompts.OpenInitialFiles,
              (std::vector<std::string>{"", Environment.Root / "prefix/dosdevices/c:/Games/OFP/MPMissions/", Environment.Root / "a.pbo"}));
    EXPECT_EQ(Prompts.SaveInitialFiles, std::vector<std::string>{""});
}

TEST_F(InstallTest, ThePickerShowsPboFilesAndDownloads)
{
    std::filesystem::create_directory(Environment.Root / "files");
    for (const char* name : {"a.pbo", "b.zip", "c.rar", "d.7z", "notes.txt", "README"})
        Environment.Root.Write(std::string("files/") + name, "x");
    const auto form = Start();
    Prompts.OpenAnswers.push_back({});

    form->InstallPBO1Click();

    ASSERT_EQ(Prompts.OpenFilters.size(), 1U);
    const auto filters = QString::fromStdString(Prompts.OpenFilters[0]).split(QStringLiteral(";;"));
    std::vector<std::pair<QString, std::vector<std::string>>> shown;
    for (const auto& text : filters) {
        const auto filter = testing_support::ParseNameFilter(text.toStdString());
        shown.emplace_back(filter.Name, testing_support::FilesShown(filter, Environment.Root / "files"));
    }
    EXPECT_EQ(shown, (std::vector<std::pair<QString, std::vector<std::string>>>{
                         {"PBO Files and addon downloads", {"a.pbo", "b.zip", "c.rar", "d.7z"}},
                         {"PBO Files", {"a.pbo"}},
                         {"Addon downloads", {"b.zip", "c.rar", "d.7z"}}}));
}

TEST_F(InstallTest, CancelledPickerChangesNothing)
{
    const auto form = Start();
    Environment.WriteAddon("late.pbo");
    Prompts.OpenAnswers.push_back({});

    form->InstallPBO1Click();

    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
}

} // namespace
