#include "folder/file_operations.h"

#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace {

using testing_support::NamesIn;
using testing_support::TempFolder;

TEST(DeleteAddons, DeletesWhatItCanAndGoesOnAfterAFailure)
{
    const TempFolder folder;
    folder.Write("a.pbo", "a");
    folder.Write("b.pbx", "b");

    const auto deleted = folder::DeleteAddons(folder.Path(), {"a.pbo", "gone.pbo", "b.pbx"});

    EXPECT_EQ(deleted.Changed, (std::vector<std::string>{"a.pbo", "b.pbx"}));
    ASSERT_EQ(deleted.Failures.size(), 1u);
    EXPECT_EQ(deleted.Failures[0].Name, "gone.pbo");
    EXPECT_FALSE(deleted.Failures[0].Why.Text.empty());
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
}

struct TransferCase {
    const char* Name;
    folder::Transfer Transfer;
    const char* Target; // in the target folder, which holds "taken.pbo"; empty for no target at all
    const char* Landed; // where the file arrives in the target folder
    std::set<std::string> InFolder;
    std::set<std::string> InTarget;
    std::optional<platform::Reason> Failure;
};

class TransferTest : public testing::TestWithParam<TransferCase> {};

TEST_P(TransferTest, ChangesTheFilesAndTellsTheOutcome)
{
    const auto& c = GetParam();
    const TempFolder folder;
    const TempFolder target;
    folder.Write("a.pbo", "new");
    target.Write("taken.pbo", "old");
    const std::string to = *c.Target ? target / c.Target : std::string();

    const auto done = folder::TransferAddon(folder.Path(), "a.pbo", to, c.Transfer, {});

    EXPECT_EQ(NamesIn(folder.Path()), c.InFolder);
    EXPECT_EQ(NamesIn(target.Path()), c.InTarget);
    EXPECT_FALSE(done.Stopped);
    if (!c.Failure) {
        EXPECT_EQ(done.Changed, std::vector<std::string>{"a.pbo"});
        EXPECT_TRUE(done.Failures.empty());
        EXPECT_EQ(target.Read(c.Landed), "new");
        return;
    }
    EXPECT_TRUE(done.Changed.empty());
    ASSERT_EQ(done.Failures.size(), 1u);
    EXPECT_EQ(done.Failures[0].Name, "a.pbo");
    EXPECT_EQ(done.Failures[0].Why, *c.Failure);
    EXPECT_EQ(target.Read("taken.pbo"), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, TransferTest,
    testing::Values(
        TransferCase{"Copy", folder::Transfer::Copy, "b.pbo", "b.pbo", {"a.pbo"}, {"b.pbo", "taken.pbo"}, std::nullopt},
        TransferCase{"CopyReplaces", folder::Transfer::Copy, "taken.pbo", "taken.pbo", {"a.pbo"}, {"taken.pbo"}, std::nullopt},
        TransferCase{"Move", folder::Transfer::Move, "b.pbo", "b.pbo", {}, {"b.pbo", "taken.pbo"}, std::nullopt},
        TransferCase{"MoveNeverReplaces", folder::Transfer::Move, "taken.pbo", "", {"a.pbo"}, {"taken.pbo"},
                     platform::Reason{platform::ReasonKind::NameTaken, "a file of that name already exists"}},
        // A folder as the target takes the file under its own name.
        TransferCase{"CopyIntoAFolder", folder::Transfer::Copy, ".", "a.pbo", {"a.pbo"}, {"a.pbo", "taken.pbo"}, std::nullopt},
        TransferCase{"MoveIntoAFolderEndingWithASeparator", folder::Transfer::Move, "./", "a.pbo", {}, {"a.pbo", "taken.pbo"}, std::nullopt},
        TransferCase{"NoTarget", folder::Transfer::Copy, "", "", {"a.pbo"}, {"taken.pbo"},
                     platform::Reason{platform::ReasonKind::NoTarget, "no target path was given"}}),
    [](const testing::TestParamInfo<TransferCase>& info) { return info.param.Name; });

TEST(TransferAddon, AMoveOntoItsOwnPathDoesNothingAndIsNoFailure)
{
    const TempFolder folder;
    folder.Write("a.pbo", "a");
    std::string withoutSeparator = folder.Path();
    withoutSeparator.pop_back();

    for (const std::string& target : {folder / "a.pbo", withoutSeparator}) {
        const auto done = folder::TransferAddon(folder.Path(), "a.pbo", target, folder::Transfer::Move, {});

        EXPECT_TRUE(done.Changed.empty()) << target;
        EXPECT_TRUE(done.Failures.empty()) << target;
    }
    EXPECT_EQ(folder.Read("a.pbo"), "a");
}

TEST(TransferAddon, AStoppedCopyLeavesNothingAndIsNoFailure)
{
    const TempFolder folder;
    const TempFolder target;
    folder.Write("a.pbo", "new");
    std::stop_source stop;

    const auto done = folder::TransferAddon(
        folder.Path(), "a.pbo", target / "b.pbo", folder::Transfer::Copy,
        [&](std::uint64_t copied, std::uint64_t) {
            if (copied > 0)
                stop.request_stop();
        },
        stop.get_token());

    EXPECT_TRUE(done.Stopped);
    EXPECT_TRUE(done.Changed.empty());
    EXPECT_TRUE(done.Failures.empty());
    EXPECT_TRUE(NamesIn(target.Path()).empty());
}

} // namespace
