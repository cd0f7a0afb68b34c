#include "form_test.h"

#include "platform/names_in.h"
#include "platform/real_faults.h"
#include "ui/addon_list_model.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

using testing_support::Captions;

class FileOperationsTest : public testing_support::FormTest {
protected:
    std::string InAddons(const std::string& name) const { return Environment.AddonFolder() + name; }
};

TEST_F(FileOperationsTest, CopyToAFullPathKeepsTheSource)
{
    Environment.WriteAddon("x.pbo", 5);
    const auto form = Start();
    form->ListView1->SelectNames({"x.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(Environment.Root / "x-backup.pbo"));

    form->Copy1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(DialogCaption, "Copy");
    EXPECT_EQ(DialogPrompt, "Copy x.pbo to");
    EXPECT_EQ(Environment.Root.Read("x-backup.pbo"), "xxxxx");
    EXPECT_TRUE(std::filesystem::exists(InAddons("x.pbo")));
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(FileOperationsTest, RelativeTargetLandsInTheAddonFolderAndIsListed)
{
    Environment.WriteAddon("x.pbx", 5);
    const auto form = Start();
    form->ListView2->SelectNames({"x.pbx"});
    AnswerTargetDialog(*form, "x2.pbo");

    form->Copy2Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(Captions(*form->ListView1), QStringList{"x2.pbo"});
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"x.pbx"});
}

TEST_F(FileOperationsTest, CopyOrRenameWithSeveralSelectedDoesNothing)
{
    Environment.WriteAddon("a.pbo");
    Environment.WriteAddon("b.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo", "b.pbo"});
    bool dialogShown = false;
    QTimer::singleShot(0, form.get(), [&] {
        dialogShown = form->Form4->isVisible();
        form->Form4->reject();
    });

    form->Copy1Click();
    form->Renamemove1Click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(dialogShown);
}

TEST_F(FileOperationsTest, RenameOntoAnExistingFileIsRefusedAndReported)
{
    Environment.WriteAddon("a.pbo", 1);
    Environment.WriteAddon("b.pbo", 2);
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo"});
    AnswerTargetDialog(*form, "b.pbo");

    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(DialogCaption, "Rename/move");
    EXPECT_EQ(DialogPrompt, "Rename a.pbo to");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/a.pbo"), "x");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/b.pbo"), "xx");
    EXPECT_EQ(Prompts.Messages,
              std::vector<std::string>{"This file was not renamed:\na.pbo: a file of that name already exists"});
}

TEST_F(FileOperationsTest, RenameToTheHiddenNameHidesTheAddon)
{
    Environment.WriteAddon("a.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo"});
    AnswerTargetDialog(*form, "a.pbx");

    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"a.pbx"});
}

TEST_F(FileOperationsTest, MoveToAnotherFileSystemTakesTheFileAway)
{
    struct stat shm {};
    struct stat addons {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(Environment.AddonFolder().c_str(), &addons) != 0
        || shm.st_dev == addons.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm to move to";
    Environment.WriteAddon("far.pbo", 3);
    const std::string target = "/dev/shm/brimvale-test-" + std::to_string(::getpid()) + ".pbo";
    const auto form = Start();
    form->ListView1->SelectNames({"far.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(target));

    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(std::filesystem::file_size(target), 3U);
    std::filesystem::remove(target);
}

// The far end of a move to another file system, or nothing when /dev/shm is on the same one.
std::string OnAnotherFileSystem(const std::string& folder, const std::string& name)
{
    struct stat shm {};
    struct stat here {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(folder.c_str(), &here) != 0 || shm.st_dev == here.st_dev)
        return {};
    return "/dev/shm/brimvale-test-" + std::to_string(::getpid()) + "-" + name;
}

struct LongTransferCase {
    const char* Name;
    bool Copy;
    const char* Shown;
    friend void PrintTo(const LongTransferCase& transfer, std::ostream* out) { *out << transfer.Name; }
};

class LongTransferTest : public FileOperationsTest, public testing::WithParamInterface<LongTransferCase> {};

// The source's opening waits for another program, so that the copy lasts until it is cancelled.
TEST_P(LongTransferTest, ShowsProgressAndCancelLeavesNoCopyAndKeepsTheSource)
{
    Environment.WriteAddon("big.pbo", 4096);
    const std::string target = GetParam().Copy ? InAddons("copy.pbo") : OnAnotherFileSystem(InAddons(""), "big.pbo");
    if (target.empty())
        GTEST_SKIP() << "no second file system at /dev/shm to move to";
    const auto form = Start();
    testing_support::LeasedFile held(InAddons("big.pbo"));
    if (!held.Refused.empty())
        GTEST_SKIP() << held.Refused;
    form->ListView1->SelectNames({"big.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(target));
    CancelProgress(*form, [&held] { held.Release(); });

    GetParam().Copy ? form->Copy1Click() : form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(ProgressText, GetParam().Shown);
    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), std::set<std::string>{"big.pbo"});
    std::error_code missing;
    EXPECT_EQ(std::filesystem::file_size(InAddons("big.pbo"), missing), 4096U);
    EXPECT_FALSE(std::filesystem::remove(target, missing));
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"big.pbo"});
    EXPECT_TRUE(Prompts.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Transfers, LongTransferTest,
                         testing::Values(LongTransferCase{"Copy", true, "Copying big.pbo"},
                                         LongTransferCase{"MoveToAnotherFileSystem", false, "Moving big.pbo"}),
                         [](const testing::TestParamInfo<LongTransferCase>& info) { return info.param.Name; });

TEST_F(FileOperationsTest, AnEmptyTargetPathIsRefusedBeforeAnythingIsWritten)
{
    Environment.WriteAddon("a.pbo", 3);
    const auto form = Start();
    for (const bool copy : {true, false}) {
        form->ListView1->SelectNames({"a.pbo"});
        QTimer::singleShot(0, form.get(), [&form] {
            form->Form4->Edit1->clear();
            form->Form4->accept();
        });

        copy ? form->Copy1Click() : form->Renamemove1Click();
    }

    EXPECT_EQ(Prompts.Messages, (std::vector<std::string>{"This file was not copied:\na.pbo: no target path was given",
                                                          "This file was not renamed:\na.pbo: no target path was given"}));
    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), std::set<std::string>{"a.pbo"});
}

TEST_F(FileOperationsTest, ThePathBoxOffersTheAddonsOwnPathSelectedWhateverWasTypedBefore)
{
    Environment.WriteAddon("a.pbo");
    Environment.WriteAddon("b.pbx");
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo"});
    AnswerTargetDialog(*form, {});
    form->Copy1Click();
    EXPECT_EQ(DialogText.toStdString(), InAddons("a.pbo"));
    EXPECT_EQ(DialogSelection, DialogText);
    EXPECT_EQ(DialogFocus, form->Form4->Edit1);

    form->ListView2->SelectNames({"b.pbx"});
    QTimer::singleShot(0, form.get(), [&form] {
        form->Form4->Edit1->setText("typed.pbo");
        form->Form4->reject();
    });
    form->Renamemove2Click();
    form->ListView1->SelectNames({"a.pbo"});
    AnswerTargetDialog(*form, {});
    form->Renamemove1Click();

    EXPECT_EQ(DialogText.toStdString(), InAddons("a.pbo"));
    EXPECT_EQ(DialogSelection, DialogText);
    EXPECT_EQ(DialogFocus, form->Form4->Edit1);
    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), (std::set<std::string>{"a.pbo", "b.pbx"}));
}

TEST_F(FileOperationsTest, AFolderAsTheTargetTakesTheFileUnderItsOwnName)
{
    Environment.WriteAddon("a.pbo", 2);
    Environment.WriteAddon("b.pbo", 3);
    std::filesystem::create_directory(Environment.Root / "backup");
    const auto form = Start();

    form->ListView1->SelectNames({"a.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(Environment.Root / "backup"));
    form->Copy1Click();
    ASSERT_TRUE(WorkEnded(*form));
    form->ListView1->SelectNames({"b.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(Environment.Root / "backup/"));
    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(Environment.Root.Read("backup/a.pbo"), "xx");
    EXPECT_EQ(Environment.Root.Read("backup/b.pbo"), "xxx");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(FileOperationsTest, RenameConfirmedUnchangedDoesNothingAndSaysNothing)
{
    Environment.WriteAddon("a.pbo", 1);
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo"});
    QTimer::singleShot(0, form.get(), [&form] { form->Form4->accept(); });

    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
    EXPECT_TRUE(Prompts.Messages.empty());
}

// A name from a Windows archive that is not valid UTF-8 cannot pass through the box's text whole.
TEST_F(FileOperationsTest, ANameThatIsNotUtf8SurvivesThePathBox)
{
    const std::string name = "\xC4pfel.pbo";
    Environment.WriteAddon(name, 1);
    const auto form = Start();
    form->ListView1->SelectNames({name});
    QTimer::singleShot(0, form.get(), [&form] { form->Form4->accept(); });
    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));
    form->ListView1->SelectNames({name});
    // Only the extension is changed, as a user hiding it by hand would.
    QTimer::singleShot(0, form.get(), [&form] {
        QString text = form->Form4->Edit1->text();
        text.back() = 'x';
        form->Form4->Edit1->setText(text);
        form->Form4->accept();
    });

    form->Renamemove1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), std::set<std::string>{"\xC4pfel.pbx"});
    EXPECT_TRUE(Prompts.Messages.empty());
}

struct DeleteCase {
    const char* Name;
    std::vector<std::string> Selected;
    bool Answer;
    const char* Question;
    std::vector<std::string> Left;
    friend void PrintTo(const DeleteCase& deleteCase, std::ostream* out) { *out << deleteCase.Name; }
};

class DeleteTest : public FileOperationsTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, AsksAndDeletesOnlyOnYes)
{
    for (const char* name : {"a.pbx", "b.pbx", "c.pbx"})
        Environment.WriteAddon(name);
    Environment.WriteAddon("active.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"active.pbo"});
    form->ListView2->SelectNames(GetParam().Selected);
    Prompts.YesNoAnswers.push_back(GetParam().Answer);

    form->MenuItem3Click();

    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{GetParam().Question});
    QStringList left;
    for (const auto& name : GetParam().Left)
        left << QString::fromStdString(name);
    EXPECT_EQ(Captions(*form->ListView2), left);
    EXPECT_TRUE(std::filesystem::exists(InAddons("active.pbo")));
    for (const auto& name : GetParam().Left)
        EXPECT_TRUE(std::filesystem::exists(InAddons(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteTest,
    testing::Values(DeleteCase{"OneYes", {"b.pbx"}, true, "Move 1 file to the trash?", {"a.pbx", "c.pbx"}},
                    DeleteCase{"OneNo", {"b.pbx"}, false, "Move 1 file to the trash?", {"a.pbx", "b.pbx", "c.pbx"}},
                    DeleteCase{"SeveralYes", {"a.pbx", "b.pbx", "c.pbx"}, true, "Move 3 files to the trash?", {}},
                    DeleteCase{"SeveralNo", {"a.pbx", "c.pbx"}, false, "Move 2 files to the trash?",
                               {"a.pbx", "b.pbx", "c.pbx"}}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.Name; });

TEST_F(FileOperationsTest, DeleteReportsAFileThatVanishedAndDeletesTheRest)
{
    Environment.WriteAddon("gone.pbo");
    Environment.WriteAddon("here.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"gone.pbo", "here.pbo"});
    std::filesystem::remove(InAddons("gone.pbo"));
    Prompts.YesNoAnswers.push_back(true);

    form->Delete1Click();

    EXPECT_FALSE(std::filesystem::exists(InAddons("here.pbo")));
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(form->Label1->text(), "Active: 0 files");
    ASSERT_EQ(Prompts.Messages.size(), 1U);
    EXPECT_EQ(Prompts.Messages[0].rfind("These files were not deleted:\ngone.pbo: ", 0), 0U) << Prompts.Messages[0];
}

} // namespace
