/*
 * Runs the addon and mission checks over indexes built in memory and compares the findings, the
 * hidden addons to unhide and the report text word for word. Small builders make classes, then
 * archives, then an index with a game config that is found; a test hands the index to a check
 * together with a game version and a code page, and flattens the result for comparison. An
 * archive's state lies in its name alone: one ending in .pbo is active, one ending in .pbx is
 * hidden. The paths are plain text that shows up again in the expected reports, so changing a name
 * in a builder call means changing the expected text too.
 */
#include "check/addon_check.h"

#include "support/reason_text.h"

#include <gtest/gtest.h>

namespace {

using check::FindingKind;

// The defaults describe a class that needs nothing and states no version. The order of the
// required names is kept, and the expected findings rely on it.
check::IndexedClass Class(std::string name, std::vector<std::string> required = {}, std::string version = {})
{
    check::IndexedClass patchClass;
    patchClass.Name = std::move(name);
    patchClass.RequiredAddons = std::move(required);
    patchClass.RequiredVersion = std::move(version);
    return patchClass;
}

// An empty problem leaves the fault unset, so an archive without classes and without a problem
// stands for one that was read but declares nothing, which is a different case from one that could
// not be read.
check::IndexedArchive Archive(std::string fileName, std::vector<check::IndexedClass> classes, std::string problem = {})
{
    std::optional<archive::ConfigFault> fault;
    if (!problem.empty()) {
        // The kind is the same for every made-up fault and only the text is replaced. The reports
        // quote that text after the file name, as in "b.pbx: the archive cannot be read".
        fault = archive::FaultOf(archive::ConfigFaultKind::MemberUnreadable);
        fault->Text = std::move(problem);
    }
    // Designated initializers have to follow the order in which the struct declares its members.
    return {.FileName = std::move(fileName), .Classes = std::move(classes), .Problem = std::move(fault)};
}

// The game's own config is found and declares BIS_Resistance, unless a test says otherwise.
check::AddonIndex Index(std::vector<check::IndexedArchive> archives)
{
    check::AddonIndex index;
    index.Archives = std::move(archives);
    // Files of the game's config carry their full path where addons carry a bare file name,
    // because the report's first line quotes them as given. The third member, a failure to list
    // the folder, is left out here and so unset.
    index.GameConfig = {"/games/ofp/", {Archive("/games/ofp/bin/config.bin", {Class("BIS_Resistance")})}};
    return index;
}

// The required versions in the tests lie around this one: a class asking for 1.96 passes, one
// asking for 2.01 is too new.
const game::GameVersionResult Game196{game::GameVersion{"1.96", 1.96, "ColdWarAssault.exe"}};
// Holds a failure in place of a version; its text reappears in the report as the reason for
// leaving out "Too new".
const game::GameVersionResult NoGame{platform::Failure("no game program was found")};
const platform::CodePageCodec Western(1252);

// File names with letters beyond ASCII, as each system's file system gives them.
#ifdef _WIN32
const std::string Uber = "\xDC" "ber.pbo";
// One byte per letter, E8 for è. The escape ends by itself here, since m is not a hexadecimal
// digit.
const std::string Creme = "cr\xE8me.pbx";
#else
// The literal is split because a hexadecimal escape takes in every hexadecimal digit after it, and
// the b and e of "ber" are such digits. In UTF-8 Ü is the two bytes C3 9C. Findings are expected
// to show the name as UTF-8 in their text on either system, while their archive list keeps these
// raw bytes.
const std::string Uber = "\xC3\x9C" "ber.pbo";
const std::string Creme = "cr\xC3\xA8me.pbx";
#endif

// The part of a finding that the tables compare. The classes of a finding are not in it, so a test
// that cares about them has to look at the report itself.
struct Expected {
    FindingKind Kind;
    std::string Text;
    // Names both the archive in need and the hidden ones that provide; empty when the mission
    // itself needs something nobody provides.
    std::vector<std::string> Archives;
};

// Keeps the order of the report, so comparing the result also checks the order of the findings.
std::vector<Expected> Found(const check::CheckReport& report)
{
    std::vector<Expected> found;
    for (const auto& finding : report.Findings)
        found.push_back({finding.Kind, finding.Text, finding.Archives});
    return found;
}

// Has to stay in the namespace of Expected: the comparison of two vectors finds it through its
// argument's type.
bool operator==(const Expected& a, const Expected& b)
{
    return a.Kind == b.Kind && a.Text == b.Text && a.Archives == b.Archives;
}

// GoogleTest calls this to print a finding in a failed comparison. The archives are not printed,
// so two findings that look alike in the output differ in those.
void PrintTo(const Expected& e, std::ostream* out)
{
    *out << check::KindTitle(e.Kind) << ": " << e.Text;
}

// The cases fill these members by position, so their order matters.
struct FolderCase {
    const char* Name;
    std::vector<check::IndexedArchive> Archives;
    std::vector<Expected> Findings;
    std::vector<std::string> NeededHidden;
};

// Each case is a whole folder with the exact findings and the exact list of addons to unhide.
// Names match in any case, and a need repeated as "Gone" and "gone" gives one finding in the first
// spelling. Hidden addons are judged only by what they provide: one that needs an undeclared class
// or version 9 gives no finding, though an unreadable one does.
TEST(CheckAddonsTest, FindsWhatTheGameWouldStumbleOn)
{
    // In the case of needs behind needs, A needs B and C, the hidden B needs C and D, and D needs
    // B again. The walk must end despite the loop from B to D and back, and names b.pbx, c.pbx and
    // d.pbx once each; D gets no finding, as no active addon asks for it directly. In the case of
    // cycles, D needs A but nothing in the ring needs D, so the finding lists A, B and C alone.
    const std::vector<FolderCase> cases = {
        {"all there, names in any case",
         {Archive("a.pbo", {Class("A", {"b_tanks", "A2"}), Class("A2")}), Archive("b.pbo", {Class("B_Tanks")})},
         {},
         {}},
        {"provided by a hidden addon",
         {Archive("a.pbo", {Class("A", {"B"})}), Archive("b_tanks.pbx", {Class("B")})},
         {{FindingKind::Missing, "a.pbo (A) needs B, which the hidden addon b_tanks.pbx provides",
           {"a.pbo", "b_tanks.pbx"}}},
         {"b_tanks.pbx"}},
        {"provided by two hidden addons: the first is unhidden",
         {Archive("a.pbo", {Class("A", {"B"})}), Archive("b1.pbx", {Class("B")}), Archive("b2.pbx", {Class("b")})},
         {{FindingKind::Missing, "a.pbo (A) needs B, which the hidden addons b1.pbx, b2.pbx provide",
           {"a.pbo", "b1.pbx", "b2.pbx"}}},
         {"b1.pbx"}},
        {"what the hidden addon needs is unhidden too, once",
         {Archive("a.pbo", {Class("A", {"B", "C"})}), Archive("b.pbx", {Class("B", {"C", "D"})}),
          Archive("c.pbx", {Class("C")}), Archive("d.pbx", {Class("D", {"B"})})},
         {{FindingKind::Missing, "a.pbo (A) needs B, which the hidden addon b.pbx provides", {"a.pbo", "b.pbx"}},
          {FindingKind::Missing, "a.pbo (A) needs C, which the hidden addon c.pbx provides", {"a.pbo", "c.pbx"}}},
         {"b.pbx", "c.pbx", "d.pbx"}},
        {"declared nowhere; a hidden addon's own needs do not count",
         {Archive("a.pbo", {Class("A", {"Gone", "gone"})}), Archive("h.pbx", {Class("H", {"Other"})})},
         {{FindingKind::NotFound, "a.pbo (A) needs Gone, which no addon of the folder provides", {"a.pbo"}}},
         {}},
        {"too new for the game",
         {Archive("a.pbo", {Class("A", {}, "2.01"), Class("A2", {}, "1.96")}), Archive("h.pbx", {Class("H", {}, "9")})},
         {{FindingKind::TooNew, "a.pbo (A) requires version 2.01 or higher; the game is 1.96", {"a.pbo"}}},
         {}},
        {"declared by two active archives",
         {Archive("a.pbo", {Class("Tanks")}), Archive("b.pbo", {Class("TANKS")}), Archive("c.pbx", {Class("tanks")})},
         {{FindingKind::Conflict, "Tanks is declared by a.pbo, b.pbo", {"a.pbo", "b.pbo"}}},
         {}},
        {"cycles, a class needing itself among them",
         {Archive("a.pbo", {Class("A", {"B"}), Class("Self", {"self"})}), Archive("b.pbo", {Class("B", {"C"})}),
          Archive("c.pbo", {Class("C", {"A"})}), Archive("d.pbo", {Class("D", {"A"})})},
         {{FindingKind::Cycle, "circular requirement of A, B, C (a.pbo, b.pbo, c.pbo)", {"a.pbo", "b.pbo", "c.pbo"}},
          {FindingKind::Cycle, "circular requirement of Self (a.pbo)", {"a.pbo"}}},
         {}},
        // Class names are in the game's code page; file names as the file system gives them.
        {"texts in UTF-8",
         {Archive(Uber, {Class("Caf\xE9", {"Cr\xE8me"})}), Archive(Creme, {Class("Cr\xE8me")})},
         {{FindingKind::Missing,
           "\u00DCber.pbo (Caf\u00E9) needs Cr\u00E8me, which the hidden addon cr\u00E8me.pbx provides",
           {Uber, Creme}}},
         {Creme}},
        {"unreadable, hidden or not",
         {Archive("a.pbo", {}, "config.cpp is encrypted and cannot be shown"), Archive("b.pbx", {}, "the archive cannot be read")},
         {{FindingKind::Unreadable, "a.pbo: config.cpp is encrypted and cannot be shown", {"a.pbo"}},
          {FindingKind::Unreadable, "b.pbx: the archive cannot be read", {"b.pbx"}}},
         {}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message. The expectations below do not stop the test,
        // so the remaining cases still run.
        SCOPED_TRACE(c.Name);
        const auto report = check::CheckAddons(Index(c.Archives), Game196, Western);
        EXPECT_EQ(Found(report), c.Findings);
        EXPECT_EQ(report.NeededHidden, c.NeededHidden);
    }
}

// The same two addons meet different states of the game's config. One class read from it is enough
// to call Gone not found, even if another part was unreadable; with no class read, the same need
// is only not known, and so is bis_resistance. A config file that was read but declares nothing
// counts as not found, while an unreadable one gets its own first line.
TEST(CheckAddonsTest, CountsTheGamesOwnClassesAsPresentAndOnlyNotKnownWithoutThem)
{
    const std::vector<check::IndexedArchive> archives = {
        Archive("a.pbo", {Class("A", {"bis_resistance", "B", "Gone"})}), Archive("b.pbx", {Class("B")})};
    // Expected in every case, because a hidden addon declares B whatever became of the game's
    // config.
    const std::string hidden = "a.pbo (A) needs B, which the hidden addon b.pbx provides";
    const struct {
        const char* Name;
        check::GameConfigIndex GameConfig;
        std::vector<Expected> Findings;
        std::string Top; // the report's first line
    } cases[] = {
        {"found",
         Index({}).GameConfig,
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotFound, "a.pbo (A) needs Gone, which no addon of the folder provides", {"a.pbo"}}},
         "Checked 2 archives; the game is version 1.96."},
        {"found, part of it unreadable",
         {"/games/ofp/",
          {Archive("/games/ofp/bin/config.bin", {Class("BIS_Resistance")}),
           Archive("/games/ofp/dta/data.pbo", {}, "the archive cannot be read")}},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotFound, "a.pbo (A) needs Gone, which no addon of the folder provides", {"a.pbo"}}},
         "Part of the game's own config could not be read (/games/ofp/dta/data.pbo: the archive cannot be read)."},
        {"found, a folder of it unlistable",
         {"/games/ofp/", {Archive("/games/ofp/bin/config.bin", {Class("BIS_Resistance")})},
          platform::Failure("/games/ofp/dta/: Input/output error")},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotFound, "a.pbo (A) needs Gone, which no addon of the folder provides", {"a.pbo"}}},
         "Part of the game's own config could not be read (/games/ofp/dta/: Input/output error)."},
        {"not found, its folder unlistable",
         {"/games/ofp/", {}, platform::Failure("/games/ofp/: Permission denied")},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotKnown,
           "a.pbo (A) needs bis_resistance, which is not known (the game's own config was not found)", {"a.pbo"}},
          {FindingKind::NotKnown, "a.pbo (A) needs Gone, which is not known (the game's own config was not found)",
           {"a.pbo"}}},
         "The game's own config could not be read (/games/ofp/: Permission denied), so what no addon declares is "
         "not known."},
        {"not found",
         {"/games/ofp/", {}},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotKnown,
           "a.pbo (A) needs bis_resistance, which is not known (the game's own config was not found)", {"a.pbo"}},
          {FindingKind::NotKnown, "a.pbo (A) needs Gone, which is not known (the game's own config was not found)",
           {"a.pbo"}}},
         "The game's own config was not found in /games/ofp/, so what no addon declares is not known."},
        {"found but declaring nothing",
         {"/games/ofp/", {Archive("/games/ofp/dta/data.pbo", {})}},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotKnown,
           "a.pbo (A) needs bis_resistance, which is not known (the game's own config was not found)", {"a.pbo"}},
          {FindingKind::NotKnown, "a.pbo (A) needs Gone, which is not known (the game's own config was not found)",
           {"a.pbo"}}},
         "The game's own config was not found in /games/ofp/, so what no addon declares is not known."},
        {"unreadable",
         {"/games/ofp/", {Archive("/games/ofp/bin/config.bin", {}, "config.bin: the binarized config is damaged")}},
         {{FindingKind::Missing, hidden, {"a.pbo", "b.pbx"}},
          {FindingKind::NotKnown,
           "a.pbo (A) needs bis_resistance, which is not known (the game's own config was not found)", {"a.pbo"}},
          {FindingKind::NotKnown, "a.pbo (A) needs Gone, which is not known (the game's own config was not found)",
           {"a.pbo"}}},
         "The game's own config could not be read (/games/ofp/bin/config.bin: config.bin: the binarized config is "
         "damaged), so what no addon declares is not known."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        check::AddonIndex index = Index(archives);
        // Replaces the config that Index filled in.
        index.GameConfig = c.GameConfig;

        const auto report = check::CheckAddons(index, Game196, Western);

        EXPECT_EQ(Found(report), c.Findings);
        // Needs that are not found or not known add nothing here, as there is no addon to unhide
        // for them.
        EXPECT_EQ(report.NeededHidden, std::vector<std::string>{"b.pbx"});
        const std::string text = check::ReportText(report, Western);
        // Compares the first line only. A remark about the game's config comes before the
        // "Checked" line, which is therefore on top only when the config was read in full.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.Top);
    }
}

// A report can hold findings and still say that nothing is missing: a need that is merely not
// known does not count.
TEST(CheckAddonsTest, WhatIsOnlyNotKnownIsNotMissing)
{
    check::AddonIndex index = Index({Archive("a.pbo", {Class("A", {"BIS_WeaponPack"})})});
    index.GameConfig = {"/games/ofp/", {}};

    const auto report = check::CheckAddons(index, Game196, Western);

    EXPECT_FALSE(report.SomethingMissing());
    EXPECT_EQ(check::ReportText(report, Western),
              "The game's own config was not found in /games/ofp/, so what no addon declares is not known.\n"
              "Checked 1 archive; the game is version 1.96.\nNothing is known to be missing.\n"
              "\nNot known\n  a.pbo (A) needs BIS_WeaponPack, which is not known (the game's own config was not "
              "found)\n");
    // Both additions are needed for the answer to turn. The config now declares BIS_WeaponPack,
    // which settles A's need and makes the game's classes known, so Gone becomes not found;
    // without the config it would stay not known. The need for A is met by a.pbo and plays no
    // part.
    index.Archives.push_back(Archive("b.pbo", {Class("B", {"Gone", "A"})}));
    index.GameConfig.Files.push_back(Archive("/games/ofp/Res/bin/config.bin", {Class("BIS_WeaponPack")}));
    EXPECT_TRUE(check::CheckAddons(index, Game196, Western).SomethingMissing());
}

TEST(CheckAddonsTest, SaysFirstInBothChecksThatTheFolderChangedWhileItWasRead)
{
    check::AddonIndex index = Index({Archive("a.pbo", {Class("A")})});
    index.GameConfig.Files.push_back(Archive("/games/ofp/Res/bin/config.bin", {Class("BIS_WeaponPack")}));
    index.FolderChanged = true;
    // The list lives as long as the loop, so the reference to each report stays valid.
    for (const auto& report : {check::CheckAddons(index, Game196, Western), check::CheckMission(index, {"A"}, Game196, Western)}) {
        EXPECT_EQ(report.FolderNote, "The addon folder changed while it was read: check again.");
        // The note stands before everything else. The game's config holds two files here, yet the
        // count is 1: only the addon folder's archives are counted.
        EXPECT_TRUE(check::ReportText(report, Western).starts_with(report.FolderNote + "\nChecked 1 archive"));
    }
    index.FolderChanged = false;
    EXPECT_EQ(check::CheckAddons(index, Game196, Western).FolderNote, "");
}

// The same class requiring 2.01 would be a finding with a known version. Without one there is
// nothing to compare with, so the first line has to tell the reader that this kind was not
// checked.
TEST(CheckAddonsTest, LeavesOutTooNewWithoutTheGamesVersionAndSaysWhy)
{
    const check::AddonIndex index = Index({Archive("a.pbo", {Class("A", {}, "2.01")})});

    const auto report = check::CheckAddons(index, NoGame, Western);

    EXPECT_TRUE(report.Findings.empty());
    EXPECT_EQ(check::ReportText(report, Western),
              "Checked 1 archive; \"Too new\" is left out: no game program was found.\nNothing is missing.\n");
}

// One call per class would go 100000 calls deep and could exhaust the stack, so this guards the
// walk over requirements against being rewritten as plain recursion.
TEST(CheckAddonsTest, FollowsLongChainsAndRingsWithoutRecursion)
{
    constexpr int Count = 100000;
    // Neither index gets a game config; every class needed is declared by an addon, so its absence
    // does not show in the findings.
    check::AddonIndex chain, ring;
    for (int i = 0; i < Count; ++i) {
        const std::string name = "C" + std::to_string(i);
        // The remainder closes the ring: for i = 99999 the next class is C0.
        const std::string next = "C" + std::to_string((i + 1) % Count);
        // The last class of the chain needs nothing, which leaves the chain open. Both branches
        // must have the same type, hence the empty vector spelled out.
        chain.Archives.push_back(Archive(name + ".pbo", {Class(name, i + 1 < Count ? std::vector{next} : std::vector<std::string>{})}));
        ring.Archives.push_back(Archive(name + ".pbo", {Class(name, {next})}));
    }

    EXPECT_TRUE(check::CheckAddons(chain, Game196, Western).Findings.empty());
    const auto report = check::CheckAddons(ring, Game196, Western);
    // Stops the test here if the count is wrong, since front() on an empty vector is undefined.
    ASSERT_EQ(report.Findings.size(), 1u);
    EXPECT_EQ(report.Findings.front().Kind, FindingKind::Cycle);
    // The whole ring is one finding that holds each class, not one finding per class.
    EXPECT_EQ(report.Findings.front().Classes.size(), static_cast<std::size_t>(Count));
}

// Only what the mission reaches counts: nothing leads to Unrelated, so its need for Gone is not
// reported. Base is needed by the hidden Tanks alone, so it has no finding of its own but still
// has to be unhidden.
TEST(CheckMissionTest, FollowsTheMissionsNeedsThroughItsAddonsAndComesOutCleanOnceUnhidden)
{
    check::AddonIndex index = Index({
        Archive("a.pbo", {Class("A", {"B"})}),
        Archive("b.pbx", {Class("B")}),
        Archive("t.pbx", {Class("Tanks", {"Base"})}),
        Archive("base.pbx", {Class("Base")}),
        Archive("u.pbo", {Class("Unrelated", {"Gone"})}),
    });

    // "a" matches class A in another case, "Tanks" and "tanks" give one finding, and
    // BIS_Resistance comes from the game's config.
    const auto report =
        check::CheckMission(index, {"a", "Tanks", "tanks", "Nowhere", "BIS_Resistance"}, Game196, Western);

    // When the mission itself is in need, the archives list only the providers: t.pbx for Tanks,
    // none for Nowhere.
    const std::vector<Expected> expected = {
        {FindingKind::Missing, "the mission needs Tanks, which the hidden addon t.pbx provides", {"t.pbx"}},
        {FindingKind::Missing, "a.pbo (A) needs B, which the hidden addon b.pbx provides", {"a.pbo", "b.pbx"}},
        {FindingKind::NotFound, "the mission needs Nowhere, which no addon of the folder provides", {}},
    };
    EXPECT_EQ(Found(report), expected);
    EXPECT_EQ(report.NeededHidden, (std::vector<std::string>{"b.pbx", "t.pbx", "base.pbx"}));

    // Imitates unhiding by renaming: the last letter turns b.pbx into b.pbo, and the index is
    // otherwise left as it was.
    for (auto& archive : index.Archives) {
        if (std::find(report.NeededHidden.begin(), report.NeededHidden.end(), archive.FileName) != report.NeededHidden.end())
            archive.FileName.back() = 'o';
    }
    // Nowhere is left out this time, because no unhiding can provide it and its finding would
    // remain.
    const auto after = check::CheckMission(index, {"a", "Tanks"}, Game196, Western);
    EXPECT_FALSE(after.SomethingMissing());
    EXPECT_TRUE(after.Findings.empty());
}

// Fixes the layout of the whole text: a heading appears only for a kind that has findings, and the
// addons to unhide close the report.
TEST(CheckReportTest, TextGroupsTheFindingsUnderTheirKinds)
{
    // One class is enough for three kinds: B is hidden, Gone is declared nowhere, and version 2 is
    // above 1.96. The version is printed as the class states it, "2" and not "2.00".
    const check::AddonIndex index = Index({Archive("a.pbo", {Class("A", {"B", "Gone"}, "2")}), Archive("b.pbx", {Class("B")})});

    EXPECT_EQ(check::ReportText(check::CheckAddons(index, Game196, Western), Western),
              "Checked 2 archives; the game is version 1.96.\n"
              "\nMissing\n  a.pbo (A) needs B, which the hidden addon b.pbx provides\n"
              "\nNot found anywhere\n  a.pbo (A) needs Gone, which no addon of the folder provides\n"
              "\nToo new\n  a.pbo (A) requires version 2 or higher; the game is 1.96\n"
              "\nUnhiding these addons provides what is missing: b.pbx\n");
}

} // namespace
