#include "folder/installation.h"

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

class InstallationTest : public testing::Test {
protected:
    InstallationTest()
    {
        Source.Write("a.pbo", "new a");
        Source.Write("b.pbo", "new b");
        Source.Write("readme.txt", "text");
        Addons.Write("a.pbo", "old a");
    }

    TempFolder Source;
    TempFolder Addons;
};

TEST_F(InstallationTest, ChoosesThePbosAskingBeforeEveryNameThatIsTaken)
{
    TempFolder other;
    other.Write("b.pbo", "other b");
    std::vector<std::string> asked;
    std::vector<bool> answers{true, false};

    const auto chosen = folder::ChooseInstalls(
        Addons.Path(), {Source / "a.pbo", Source / "readme.txt", Source / "b.pbo", other / "b.pbo"},
        [&](const std::string& question) {
            asked.push_back(question);
            const bool answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });

    // The second "b.pbo" would replace the first one, which is not in the folder yet.
    EXPECT_EQ(asked, (std::vector<std::string>{"File " + (Source / "a.pbo") + " exists. Overwrite?",
                                               "File " + (other / "b.pbo") + " exists. Overwrite?"}));
    EXPECT_EQ(chosen, (std::vector<std::string>{Source / "a.pbo", Source / "b.pbo"}));
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
}

TEST_F(InstallationTest, CopiesEachFileTellingItsNameAndGoesOnAfterAFailure)
{
    std::set<std::string> told;

    const auto failures = folder::InstallAddons(Addons.Path(), {Source / "missing.pbo", Source / "a.pbo", Source / "b.pbo"},
                                                [&](const std::string& name, std::uint64_t, std::uint64_t) {
                                                    told.insert(name);
                                                });

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Name, Source / "missing.pbo");
    EXPECT_EQ(told, (std::set<std::string>{"missing.pbo", "a.pbo", "b.pbo"}));
    EXPECT_EQ(Addons.Read("a.pbo"), "new a");
    EXPECT_EQ(Addons.Read("b.pbo"), "new b");
}

TEST_F(InstallationTest, AStopKeepsTheFileBeingCopiedAndCopiesNoMore)
{
    std::stop_source stop;

    const auto failures = folder::InstallAddons(Addons.Path(), {Source / "a.pbo", Source / "b.pbo"},
                                                [&](const std::string&, std::uint64_t copied, std::uint64_t) {
                                                    if (copied > 0)
                                                        stop.request_stop();
                                                },
                                                stop.get_token());

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
    EXPECT_EQ(NamesIn(Addons.Path()), std::set<std::string>{"a.pbo"});
}

} // namespace
