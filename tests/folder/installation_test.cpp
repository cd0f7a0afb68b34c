#include "folder/installation.h"

#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <stop_token>
#include <string>
#include <utility>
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

TEST_F(InstallationTest, PlansThePbosTellingWhichReplaceAFile)
{
    TempFolder other;
    other.Write("b.pbo", "other b");

    const auto planned =
        folder::PlanInstall(Addons.Path(), {Source / "a.pbo", Source / "readme.txt", Source / "b.pbo", other / "b.pbo"});

    // The second "b.pbo" would replace the first one, which is not in the folder yet.
    std::vector<std::pair<std::string, bool>> seen;
    for (const auto& candidate : planned)
        seen.emplace_back(candidate.Path, candidate.Replaces);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {Source / "a.pbo", true}, {Source / "b.pbo", false}, {other / "b.pbo", true}}));
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
}

TEST_F(InstallationTest, CopiesEachFileTellingItsNameAndGoesOnAfterAFailure)
{
    std::set<std::string> told;

    const auto installed = folder::InstallAddons(Addons.Path(), {Source / "missing.pbo", Source / "a.pbo", Source / "b.pbo"},
                                                [&](const std::string& name, std::uint64_t, std::uint64_t) {
                                                    told.insert(name);
                                                });

    EXPECT_EQ(installed.Changed, (std::vector<std::string>{"a.pbo", "b.pbo"}));
    ASSERT_EQ(installed.Failures.size(), 1u);
    EXPECT_EQ(installed.Failures[0].Name, Source / "missing.pbo");
    EXPECT_EQ(told, (std::set<std::string>{"missing.pbo", "a.pbo", "b.pbo"}));
    EXPECT_EQ(Addons.Read("a.pbo"), "new a");
    EXPECT_EQ(Addons.Read("b.pbo"), "new b");
}

TEST_F(InstallationTest, AStopKeepsTheFileBeingCopiedAndCopiesNoMore)
{
    std::stop_source stop;

    const auto installed = folder::InstallAddons(Addons.Path(), {Source / "a.pbo", Source / "b.pbo"},
                                                [&](const std::string&, std::uint64_t copied, std::uint64_t) {
                                                    if (copied > 0)
                                                        stop.request_stop();
                                                },
                                                stop.get_token());

    EXPECT_TRUE(installed.Stopped);
    EXPECT_TRUE(installed.Changed.empty());
    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
    EXPECT_EQ(NamesIn(Addons.Path()), std::set<std::string>{"a.pbo"});
}

} // namespace
