#include "folder/file_operations.h"
#include "folder/installation.h"
#include "journal/reversal.h"

#include "platform/names_in.h"
#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <stop_token>
#include <string>

namespace {

using testing_support::NamesIn;
using Names = std::set<std::string>;

// A file that an install or a copy replaces goes to the trash, and an undo brings it back.
class JournaledReplace : public testing::Test {
protected:
    JournaledReplace()
    {
        Environment.Set("XDG_DATA_HOME", State / "share");
        Addons.Write("a.pbo", "old a");
        Source.Write("a.pbo", "new a");
    }

    testing_support::TempFolder Addons;
    testing_support::TempFolder Source;
    testing_support::TempFolder State;
    testing_support::ScopedEnvironment Environment;
    journal::Journal Journal{State / "journal/"};
};

TEST_F(JournaledReplace, AnInstallOverAnAddonPutsTheOldOneInTheTrashAndUndoBringsItBack)
{
    const auto installed =
        folder::InstallAddons(Addons.Path(), folder::PlanInstall(Addons.Path(), {Source / "a.pbo"}), {}, {}, Journal);
    ASSERT_TRUE(installed.Failures.empty());
    EXPECT_EQ(Addons.Read("a.pbo"), "new a");
    EXPECT_EQ(NamesIn(State / "share/Trash/files/"), Names{"a.pbo"});
    EXPECT_EQ(State.Read("share/Trash/files/a.pbo"), "old a");

    const auto undone = journal::UndoLast(Journal);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->Failures.empty());
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
    // The new one went to the trash before the old one came out, so that a redo brings it back too.
    EXPECT_EQ(NamesIn(State / "share/Trash/files/"), Names{"a.pbo.2"});
    EXPECT_EQ(State.Read("share/Trash/files/a.pbo.2"), "new a");
    ASSERT_TRUE(journal::RedoLast(Journal));
    EXPECT_EQ(Addons.Read("a.pbo"), "new a");
}

// A copy stopped half-way never touched the old file: it was copied beside it first.
TEST_F(JournaledReplace, AStoppedCopyLeavesTheOldFileAndNothingInTheTrash)
{
    std::stop_source stop;
    stop.request_stop();
    const auto copied = folder::TransferAddon(Source.Path(), "a.pbo", Addons / "a.pbo", folder::Transfer::Copy, {},
                                              stop.get_token(), Journal);
    EXPECT_TRUE(copied.Stopped);
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
    EXPECT_EQ(NamesIn(Addons.Path()), Names{"a.pbo"});
    EXPECT_TRUE(NamesIn(State / "share/Trash/files/").empty());
}

} // namespace
