#include "journal/history.h"
#include "journal/reversal.h"
#include "journal/step_runner.h"

#include "platform/names_in.h"
#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using journal::StepKind;
using testing_support::NamesIn;
using Names = std::set<std::string>;

// An install that stopped after the first of two files of a mod folder took its place: the
// second one waits, sealed beside its target, in the folder the install made.
class InstallSteps : public testing::TestWithParam<journal::Recovery> {
protected:
    InstallSteps()
    {
        Environment.Set("XDG_DATA_HOME", State / "share");
        std::filesystem::create_directories(Game / "@M");
        Game.Write("@M/.sealed-a", "a");
        Game.Write("@M/.sealed-b", "b");
        journal::BatchHeader header;
        header.What = "install of 1 mod folder";
        header.Doing = "installing 1 mod folder into";
        header.Folder = Game.Path();
        auto batch = Journal.Begin(header, {{StepKind::MakeFolder, Game / "@M/", {}, {}},
                                            {StepKind::Place, Game / "@M/a.pbo", Game / "@M/.sealed-a", {}},
                                            {StepKind::Place, Game / "@M/b.pbo", Game / "@M/.sealed-b", {}}});
        EXPECT_TRUE(batch);
        batch->Done();
        EXPECT_TRUE(journal::RunStep(Journal, *batch, batch->Steps()[1]));
    }

    testing_support::TempFolder Game;
    testing_support::TempFolder State;
    testing_support::ScopedEnvironment Environment;
    journal::Journal Journal{State / "journal/"};
};

TEST_P(InstallSteps, ARecoveryPutsTheWaitingFileInPlaceOrTakesAwayAllThatTheInstallMade)
{
    const auto unfinished = journal::ReadUnfinished(Journal);
    ASSERT_EQ(unfinished.Batches.size(), 1u);
    const auto recovered = journal::Recover(Journal, unfinished.Batches[0], GetParam());
    ASSERT_TRUE(recovered);
    EXPECT_TRUE(recovered->Failures.empty());

    if (GetParam() == journal::Recovery::Finish) {
        EXPECT_EQ(NamesIn(Game / "@M"), (Names{"a.pbo", "b.pbo"}));
        EXPECT_EQ(Game.Read("@M/b.pbo"), "b");
        return;
    }
    EXPECT_TRUE(NamesIn(Game.Path()).empty());
    EXPECT_EQ(journal::NextRedo(Journal)->What, "install of 1 mod folder");
    ASSERT_TRUE(journal::RedoLast(Journal));
    EXPECT_EQ(NamesIn(Game / "@M"), Names{"a.pbo"});
}

INSTANTIATE_TEST_SUITE_P(Choices, InstallSteps, testing::Values(journal::Recovery::Finish, journal::Recovery::Undo),
                         [](const testing::TestParamInfo<journal::Recovery>& info) {
                             return info.param == journal::Recovery::Finish ? "Finish" : "Undo";
                         });

} // namespace
