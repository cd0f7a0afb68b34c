#include "folder/installation.h"

#include "platform/names_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <stop_token>
#include <string>
#include <tuple>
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

// What the folder holds before "X.pbo" is installed, what the install would replace (which the
// window asks about), and what it holds after a Yes or a No.
struct InstallCase {
    const char* Name;
    std::vector<std::string> Before;
    folder::InstallKind Kind;
    bool Answer;
    std::set<std::string> After;
    std::string NewCopy; // the file that holds the new bytes, if any
};

void PrintTo(const InstallCase& installCase, std::ostream* out)
{
    *out << installCase.Name;
}

class InstallCaseTest : public testing::TestWithParam<InstallCase> {};

// Installs the way the window does: plan, ask, copy what the user agreed to.
TEST_P(InstallCaseTest, AsksAboutTheFileItReplacesAndNeverLeavesBothCopies)
{
    const auto& c = GetParam();
    TempFolder source;
    TempFolder addons;
    source.Write("X.pbo", "new");
    for (const auto& name : c.Before)
        addons.Write(name, "old");

    std::vector<folder::InstallKind> planned;
    std::vector<folder::InstallCandidate> chosen;
    for (auto& candidate : folder::PlanInstall(addons.Path(), {source / "X.pbo"})) {
        planned.push_back(candidate.Kind);
        if (candidate.Kind == folder::InstallKind::New || c.Answer)
            chosen.push_back(std::move(candidate));
    }
    const auto installed = folder::InstallAddons(addons.Path(), chosen, {});

    EXPECT_EQ(planned, std::vector<folder::InstallKind>{c.Kind});
    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(NamesIn(addons.Path()), c.After);
    for (const auto& name : c.After)
        EXPECT_EQ(addons.Read(name), name == c.NewCopy ? "new" : "old") << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallCaseTest,
    testing::Values(
        InstallCase{"New", {}, folder::InstallKind::New, true, {"X.pbo"}, "X.pbo"},
        InstallCase{"ActiveYes", {"X.pbo"}, folder::InstallKind::ReplacesActive, true, {"X.pbo"}, "X.pbo"},
        InstallCase{"ActiveNo", {"X.pbo"}, folder::InstallKind::ReplacesActive, false, {"X.pbo"}, ""},
        InstallCase{"HiddenYes", {"X.pbx"}, folder::InstallKind::ReplacesHidden, true, {"X.pbx"}, "X.pbx"},
        InstallCase{"HiddenNo", {"X.pbx"}, folder::InstallKind::ReplacesHidden, false, {"X.pbx"}, ""},
        // A pair that was there already: the active copy, which the game loads, is the one replaced.
        InstallCase{"BothYes", {"X.pbo", "X.pbx"}, folder::InstallKind::ReplacesActive, true, {"X.pbo", "X.pbx"}, "X.pbo"}),
    [](const testing::TestParamInfo<InstallCase>& info) { return info.param.Name; });

TEST_F(InstallationTest, PlansThePbosTellingWhatEachReplaces)
{
    TempFolder other;
    other.Write("b.pbo", "other b");
    other.Write("h.pbo", "other h");
    Source.Write("h.pbo", "new h");
    Addons.Write("h.pbx", "old h");

    const auto planned = folder::PlanInstall(
        Addons.Path(), {Source / "a.pbo", Source / "readme.txt", Source / "b.pbo", other / "b.pbo", Source / "h.pbo", other / "h.pbo"});

    // The second "b.pbo" would replace the first one, which is not in the folder yet; both files
    // named "h" go to the hidden copy.
    using Kind = folder::InstallKind;
    std::vector<std::tuple<std::string, std::string, Kind>> seen;
    for (const auto& candidate : planned)
        seen.emplace_back(candidate.Path, candidate.TargetName, candidate.Kind);
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string, std::string, Kind>>{
                        {Source / "a.pbo", "a.pbo", Kind::ReplacesActive},
                        {Source / "b.pbo", "b.pbo", Kind::New},
                        {other / "b.pbo", "b.pbo", Kind::ReplacesActive},
                        {Source / "h.pbo", "h.pbx", Kind::ReplacesHidden},
                        {other / "h.pbo", "h.pbx", Kind::ReplacesHidden}}));
    EXPECT_EQ(Addons.Read("a.pbo"), "old a");
}

TEST_F(InstallationTest, CopiesEachFileTellingItsNameAndGoesOnAfterAFailure)
{
    std::set<std::string> told;

    const auto installed = folder::InstallAddons(Addons.Path(), folder::PlanInstall(Addons.Path(), {Source / "missing.pbo", Source / "a.pbo", Source / "b.pbo"}),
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

    const auto installed = folder::InstallAddons(Addons.Path(), folder::PlanInstall(Addons.Path(), {Source / "a.pbo", Source / "b.pbo"}),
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
