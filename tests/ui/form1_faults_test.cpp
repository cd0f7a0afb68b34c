// Real failures under the window's actions: a write that stops midway, a full disk, a folder that
// refuses writes, an immutable file, a file that vanished after the refresh. Whatever fails, the
// files that were there stay whole and the user is told which one and why.
#include "form_test.h"

#include "support/file_size_limit.h"
#include "platform/real_faults.h"
#include "ui/addon_list_model.h"
#include "ui/languages.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

using namespace std::string_literals;

enum class Fault { SizeLimit, FullDisk, ReadOnlyFolder, ImmutableAddon, ImmutableCommentFile, ImmutableConfiguration, Vanished };
enum class Action { Hide, Unhide, Delete, Copy, Move, Install, SaveComment, SaveConfiguration, LoadConfiguration };

struct FaultCase {
    const char* Name;
    Fault Cause;
    Action What;
    // What the user is told, "%F" standing for the addon folder and "%R" for the test's root.
    std::string Told;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::string Expand(std::string text, const std::string& folder, const std::string& root)
{
    for (const auto& [mark, value] : {std::pair{"%F"s, folder}, std::pair{"%R"s, root}}) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// Larger than any limit below, so that its write stops midway.
constexpr std::size_t Large = 64 * 1024;
const std::string OldComments = "\0a\0old\0\0"s;

class FaultTest : public testing_support::FormTest, public testing::WithParamInterface<FaultCase> {
protected:
    std::string InAddons(const std::string& name) const { return Environment.AddonFolder() + name; }

    // Every file of the addon folder with its bytes.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Environment.AddonFolder())) {
            // A comment save leaves its empty lock file for the next one, and a volume of its own
            // gets the trash that the desktop's trash makes at its top.
            if (entry.path().filename() == "comments.dat.lock" || entry.path().filename().string().starts_with(".Trash-"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }

    std::string Told() const
    {
        std::string text;
        for (const auto* said : {&Prompts.Messages, &Prompts.Errors}) {
            for (const auto& line : *said)
                text += line + "\n";
        }
        return text;
    }

    void WriteFiles() const
    {
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/a.pbo", "aaaa");
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/b.pbx", "bb");
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat", OldComments);
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/setup.fac", "\0b.pbx\0\0a.pbo\0\0"s);
        Environment.Root.Write("a.pbo", std::string(Large, 'n'));
        // Asks for both addons to change state.
        Environment.Root.Write("swap.fac", "\0b.pbx\0\0a.pbo\0\0"s);
    }

    // Sets the fault up; an empty text when it is in place, else why the system refused it.
    std::string Arm(Fault cause)
    {
        switch (cause) {
        case Fault::SizeLimit:
            SizeLimit = std::make_unique<testing_support::FileSizeLimit>(Large / 4);
            return {};
        case Fault::FullDisk:
            return Full->Fill("filler") ? std::string() : "the small file system never filled";
        case Fault::ReadOnlyFolder:
            Locked = std::make_unique<testing_support::ReadOnlyFolder>(Environment.AddonFolder());
            return Locked->Refused;
        case Fault::ImmutableAddon:
            return Freeze("a.pbo");
        case Fault::ImmutableCommentFile:
            return Freeze("comments.dat");
        case Fault::ImmutableConfiguration:
            return Freeze("setup.fac");
        case Fault::Vanished:
            std::filesystem::remove(InAddons("a.pbo"));
            return {};
        }
        return "no such fault";
    }

    std::string Freeze(const std::string& name)
    {
        Frozen = std::make_unique<testing_support::ImmutableFile>(InAddons(name));
        return Frozen->Refused;
    }

    // Selects a row as a click does, so that the comment editor follows it.
    static void Select(ui::AddonListView& list, const std::string& name)
    {
        const int row = list.Addons().RowOf(name);
        ASSERT_GE(row, 0) << name;
        list.selectionModel()->setCurrentIndex(list.Addons().index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void Run(ui::TForm1& form, Action what)
    {
        switch (what) {
        case Action::Hide:
            Select(*form.ListView1, "a.pbo");
            form.Hbtn->click();
            return;
        case Action::Unhide:
            Select(*form.ListView2, "b.pbx");
            form.UHBtn->click();
            return;
        case Action::Delete:
            Select(*form.ListView1, "a.pbo");
            Prompts.YesNoAnswers.push_back(true);
            form.Delete1Click();
            return;
        case Action::Copy:
        case Action::Move:
            Select(*form.ListView1, "a.pbo");
            AnswerTargetDialog(form, QString::fromStdString(InAddons("c.pbo")));
            what == Action::Copy ? form.Copy1Click() : form.Renamemove1Click();
            // Within the fault's lifetime, which a size limit ends once this returns.
            ASSERT_TRUE(WorkEnded(form));
            return;
        case Action::Install:
            Prompts.OpenAnswers.push_back({Environment.Root / "a.pbo"});
            Prompts.YesNoAnswers.push_back(true);
            form.InstallPBO1->trigger();
            ASSERT_TRUE(WorkEnded(form));
            return;
        case Action::SaveComment:
            Select(*form.ListView1, "a.pbo");
            form.Memo2->setPlainText(QString(Large, u'c'));
            form.SaveBtn->click();
            return;
        case Action::SaveConfiguration:
            Prompts.SaveAnswers.push_back(InAddons("setup.fac"));
            form.Save1->trigger();
            return;
        case Action::LoadConfiguration:
            Prompts.OpenAnswers.push_back({Environment.Root / "swap.fac"});
            form.Load1->trigger();
            return;
        }
    }

    std::unique_ptr<testing_support::SmallFileSystem> Full;
    std::unique_ptr<testing_support::FileSizeLimit> SizeLimit;
    std::unique_ptr<testing_support::ReadOnlyFolder> Locked;
    std::unique_ptr<testing_support::ImmutableFile> Frozen;
};

TEST_P(FaultTest, KeepsEveryFileWholeAndTellsTheUser)
{
    const FaultCase& c = GetParam();
    if (c.Cause == Fault::FullDisk) {
        // Mounted before the files are written, so that they are on it.
        Full = std::make_unique<testing_support::SmallFileSystem>(Environment.AddonFolder(), 256 * 1024);
        if (!Full->Refused.empty())
            GTEST_SKIP() << Full->Refused;
    }
    WriteFiles();
    const auto form = Start();
    if (const std::string refused = Arm(c.Cause); !refused.empty())
        GTEST_SKIP() << refused;
    const auto before = Snapshot();

    Run(*form, c.What);
    SizeLimit.reset();

    EXPECT_EQ(Snapshot(), before);
    const std::string told = Expand(c.Told, Environment.AddonFolder(), Environment.Root.Path());
    EXPECT_NE(Told().find(told), std::string::npos) << "told: " << Told() << "expected: " << told;
    if (c.What == Action::SaveComment) {
        EXPECT_EQ(form->CommentList, comments::CommentList{"a\0old"s});
    }
}

// The designed English is the English window's; another language words the same error.
TEST_F(FaultTest, AFileErrorIsSaidInTheWindowsLanguage)
{
    ui::SpeakLanguage("cs");
    WriteFiles();
    const auto form = Start();
    ASSERT_EQ(Arm(Fault::SizeLimit), "");
    Run(*form, Action::SaveComment);
    SizeLimit.reset();
    ui::SpeakLanguage(ui::English);

    const std::string told =
        Expand("Soubor %Fcomments.dat nelze vytvořit: File too large.", Environment.AddonFolder(), Environment.Root.Path());
    EXPECT_NE(Told().find(told), std::string::npos) << "told: " << Told();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    testing::Values(
        FaultCase{"SizeLimitSaveComment", Fault::SizeLimit, Action::SaveComment,
                  "Cannot create file %Fcomments.dat: File too large."},
        FaultCase{"SizeLimitInstallOver", Fault::SizeLimit, Action::Install, "%Ra.pbo: File too large"},
        FaultCase{"FullDiskSaveComment", Fault::FullDisk, Action::SaveComment,
                  "Cannot create file %Fcomments.dat: No space left on device."},
        FaultCase{"FullDiskSaveConfiguration", Fault::FullDisk, Action::SaveConfiguration,
                  "Cannot write file %Fsetup.fac: No space left on device."},
        FaultCase{"FullDiskInstallOver", Fault::FullDisk, Action::Install, "%Ra.pbo: No space left on device"},
        FaultCase{"ReadOnlyHide", Fault::ReadOnlyFolder, Action::Hide, "a.pbo: Read-only file system"},
        FaultCase{"ReadOnlyUnhide", Fault::ReadOnlyFolder, Action::Unhide, "b.pbx: Read-only file system"},
        FaultCase{"ReadOnlyDelete", Fault::ReadOnlyFolder, Action::Delete, "a.pbo: Read-only file system"},
        FaultCase{"ReadOnlyCopy", Fault::ReadOnlyFolder, Action::Copy, "a.pbo: Read-only file system"},
        FaultCase{"ReadOnlyMove", Fault::ReadOnlyFolder, Action::Move, "a.pbo: Read-only file system"},
        FaultCase{"ReadOnlyInstall", Fault::ReadOnlyFolder, Action::Install, "%Ra.pbo: Read-only file system"},
        FaultCase{"ReadOnlySaveComment", Fault::ReadOnlyFolder, Action::SaveComment,
                  "Cannot lock file %Fcomments.dat.lock: Read-only file system."},
        FaultCase{"ReadOnlySaveConfiguration", Fault::ReadOnlyFolder, Action::SaveConfiguration,
                  "Cannot create file %Fsetup.fac: Read-only file system."},
        FaultCase{"ReadOnlyLoadConfiguration", Fault::ReadOnlyFolder, Action::LoadConfiguration,
                  "These files were not renamed:\nb.pbx: Read-only file system\na.pbo: Read-only file system"},
        FaultCase{"ImmutableHide", Fault::ImmutableAddon, Action::Hide, "a.pbo: Operation not permitted"},
        FaultCase{"ImmutableDelete", Fault::ImmutableAddon, Action::Delete, "a.pbo: Operation not permitted"},
        FaultCase{"ImmutableInstallOver", Fault::ImmutableAddon, Action::Install, "%Ra.pbo: Operation not permitted"},
        FaultCase{"ImmutableSaveComment", Fault::ImmutableCommentFile, Action::SaveComment,
                  "Cannot create file %Fcomments.dat: Operation not permitted."},
        FaultCase{"ImmutableSaveConfiguration", Fault::ImmutableConfiguration, Action::SaveConfiguration,
                  "Cannot create file %Fsetup.fac: Operation not permitted."},
        FaultCase{"VanishedHide", Fault::Vanished, Action::Hide, "a.pbo: No such file or directory"},
        FaultCase{"VanishedCopy", Fault::Vanished, Action::Copy, "This file was not copied:\na.pbo: No such file or directory"},
        FaultCase{"VanishedMove", Fault::Vanished, Action::Move, "This file was not renamed:\na.pbo: No such file or directory"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

} // namespace
