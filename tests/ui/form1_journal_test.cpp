#include "form_test.h"

#include "folder/extension_change.h"
#include "journal/journal.h"
#include "platform/file_system.h"
#include "platform/names_in.h"

#include <QAction>
#include <QMenu>

#include <filesystem>
#include <set>

namespace {

using namespace std::string_literals;
using testing_support::Captions;
using testing_support::NamesIn;
using Names = std::set<std::string>;

class JournalTest : public testing_support::FormTest {
protected:
    std::string Trash() const { return Environment.Root / "home/.local/share/Trash/"; }
    journal::Journal Journal() const { return journal::Journal(Environment.Root / "home/.local/state/Brimvale/journal/"); }
};

// Apply, then Undo gives back the folder's exact listing; the menu names what it undoes.
TEST_F(JournalTest, UndoOfAnApplyGivesBackTheFolderAsItWasAndRedoAppliesItAgain)
{
    for (const char* name : {"a.pbx", "b.pbo", "c.pbo", "d.pbx"})
        Environment.WriteAddon(name);
    const auto form = Start();
    const Names before = NamesIn(Environment.AddonFolder());
    Environment.Root.Write("coop.fac", "\0a.pbo\0\0b.pbx\0c.pbx\0\0"s);
    Prompts.OpenAnswers.push_back({Environment.Root / "coop.fac"});
    form->Load1->trigger();
    const Names applied{"a.pbo", "b.pbx", "c.pbx", "d.pbx"};
    ASSERT_EQ(NamesIn(Environment.AddonFolder()), applied);

    emit form->Edit1->aboutToShow();
    EXPECT_EQ(form->Undo1->text(), "Undo apply of coop.fac");
    EXPECT_FALSE(form->Redo1->isEnabled());
    form->Undo1->trigger();
    EXPECT_EQ(NamesIn(Environment.AddonFolder()), before);
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"b.pbo", "c.pbo"}));

    emit form->Edit1->aboutToShow();
    EXPECT_EQ(form->Redo1->text(), "Redo apply of coop.fac");
    form->Redo1->trigger();
    EXPECT_EQ(NamesIn(Environment.AddonFolder()), applied);
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo"}));
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

// A deleted addon is in the desktop's trash with its original path, and Undo brings it back.
TEST_F(JournalTest, DeleteMovesTheAddonToTheTrashAndUndoBringsItBack)
{
    Environment.WriteAddon("Tanks.pbo", 64);
    const auto form = Start();
    form->ListView1->SelectNames({"Tanks.pbo"});
    Prompts.YesNoAnswers.push_back(true);
    form->Delete1->trigger();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{"Move 1 file to the trash?"});
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    ASSERT_TRUE(std::filesystem::exists(Trash() + "files/Tanks.pbo"));
    // The note's path is a URL path: the ":" of Wine's drive link is escaped.
    std::string escaped = Environment.AddonFolder() + "Tanks.pbo";
    escaped.replace(escaped.find("c:"), 2, "c%3A");
    EXPECT_NE(Environment.Root.Read("home/.local/share/Trash/info/Tanks.pbo.trashinfo").find("Path=" + escaped + "\n"),
              std::string::npos);

    form->Undo1->trigger();
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"Tanks.pbo"}));
    EXPECT_EQ(std::filesystem::file_size(Environment.AddonFolder() + "Tanks.pbo"), 64u);
    EXPECT_FALSE(std::filesystem::exists(Trash() + "info/Tanks.pbo.trashinfo"));
}

// A batch that a killed program left half-done is offered once at the next start.
TEST_F(JournalTest, TheNextStartOffersToFinishABatchThatStoppedHalfWay)
{
    for (const char* name : {"a.pbo", "b.pbo", "c.pbo"})
        Environment.WriteAddon(name);
    {
        const auto journal = Journal();
        journal::BatchHeader header;
        header.What = "hide of 3 addons";
        header.Doing = "hiding 3 addons in";
        header.Folder = Environment.AddonFolder();
        std::vector<journal::Step> steps;
        for (const char* name : {"a", "b", "c"})
            steps.push_back({journal::StepKind::Rename, Environment.AddonFolder() + name + ".pbo",
                             Environment.AddonFolder() + name + ".pbx", {}});
        auto batch = journal.Begin(header, steps);
        ASSERT_TRUE(batch);
        ASSERT_TRUE(platform::RenameNoReplace(steps[0].Path, steps[0].Other));
        batch->Done();
        // The program stops here: no more marks, no end.
    }
    Prompts.ChoiceAnswers.push_back(0);
    const auto form = Start();
    ASSERT_EQ(Prompts.ChoiceQuestions.size(), 1u);
    EXPECT_EQ(Prompts.ChoiceQuestions[0],
              "Brimvale stopped while hiding 3 addons in " + Environment.AddonFolder() + " (1 of 3 renames done).");
    EXPECT_EQ(Prompts.Choices[0], (std::vector<std::string>{"Finish it", "Undo what was done", "Leave it"}));
    EXPECT_EQ(NamesIn(Environment.AddonFolder()), (Names{"a.pbx", "b.pbx", "c.pbx"}));
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"a.pbx", "b.pbx", "c.pbx"}));

    // Asked once: the batch has ended.
    const auto again = Start();
    EXPECT_EQ(Prompts.ChoiceQuestions.size(), 1u);
}

TEST_F(JournalTest, ADamagedJournalFileIsToldAtStartAndSetAside)
{
    Environment.WriteAddon("a.pbo");
    std::filesystem::create_directories(Environment.Root / "home/.local/state/Brimvale/journal");
    Environment.Root.Write("home/.local/state/Brimvale/journal/00000000000000001-1-0.bvj", "BVJ1\nHC3:x");
    const auto form = Start();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_NE(Prompts.Errors[0].find("could not be read"), std::string::npos) << Prompts.Errors[0];
    EXPECT_TRUE(Prompts.ChoiceQuestions.empty());
    EXPECT_TRUE(Environment.Root.Exists("home/.local/state/Brimvale/journal/damaged/00000000000000001-1-0.bvj"));
    EXPECT_EQ(NamesIn(Environment.AddonFolder()), Names{"a.pbo"});
}

} // namespace
