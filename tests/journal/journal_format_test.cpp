#include "journal/journal_format.h"

#include <gtest/gtest.h>

namespace {

using journal::BatchHeader;
using journal::Outcome;
using journal::Step;
using journal::StepKind;

BatchHeader SampleHeader()
{
    return {"01-2-0", journal::BatchKind::Undo, "hide of 3 addons", "undoing hide of 3 addons in", "/games/addons/",
            "00-1-0", 1700000000, {journal::ActionKind::Hide, 3}};
}

std::vector<Step> SampleSteps()
{
    // A name with a line end, a colon and digits, which the fields must carry as bytes.
    return {{StepKind::Rename, "/games/addons/A.pbo", "/games/addons/A.pbx", {}},
            {StepKind::Trash, "/games/addons/12:3\n.pbo", {}, {}},
            {StepKind::Replace, "/games/addons/comments.txt", "/state/k.kept", "0123456789abcdef"},
            {StepKind::Create, "/games/addons/B.pbo", "/downloads/B.pbo", {}},
            {StepKind::MakeFolder, "/games/@ECP/", {}, {}},
            {StepKind::Place, "/games/@ECP/ecp.pbo", "/games/@ECP/.brimvale-x1", {}},
            {StepKind::RemoveFolder, "/games/@ECP/", {}, {}}};
}

// A batch as a program leaves it: its plan, then a mark for each step that ended.
std::string SampleBatch()
{
    return journal::EncodePlan(SampleHeader(), SampleSteps()) + journal::DoneMark()
           + journal::IntentMark("/trash/files/x", "/trash/info/x.trashinfo") + journal::DoneMark()
           + journal::IntentMark("/state/old.kept", "") + journal::LeftMark("fedcba9876543210") + journal::FailedMark()
           + journal::RevertedMark() + journal::EndMark();
}

TEST(JournalFormat, ReadsBackThePlanAndEveryMark)
{
    const auto record = journal::DecodeBatch(SampleBatch());
    ASSERT_TRUE(record) << record.error().Text;
    EXPECT_EQ(record->Header, SampleHeader());
    EXPECT_EQ(record->Steps, SampleSteps());
    ASSERT_EQ(record->States.size(), 7u);
    EXPECT_EQ(record->States[0].Result, Outcome::Done);
    EXPECT_EQ(record->States[1].Result, Outcome::Done);
    EXPECT_EQ(record->States[1].Place, "/trash/files/x");
    EXPECT_EQ(record->States[1].Note, "/trash/info/x.trashinfo");
    // The put-back mark belongs to the last done step, not to the failed one before it.
    EXPECT_EQ(record->States[2].Result, Outcome::Reverted);
    EXPECT_EQ(record->States[2].Place, "/state/old.kept");
    EXPECT_EQ(record->States[2].Note, "fedcba9876543210");
    EXPECT_EQ(record->States[3].Result, Outcome::Failed);
    EXPECT_EQ(record->States[4].Result, Outcome::NotRun);
    EXPECT_TRUE(record->Ended);
}

// The batches of a program that kept no actions are read all the same, their English words alone
// saying what they did.
TEST(JournalFormat, AHeaderWithoutAnActionReadsAsUnknown)
{
    BatchHeader header = SampleHeader();
    header.Action = {journal::ActionKind::Comment, 0, 0, 0, "Tanks"};
    const std::string withAction = journal::EncodePlan(header, {});
    const auto action = withAction.find("AK1:01:01:05:Tanks\n");
    ASSERT_NE(action, std::string::npos) << withAction;
    const std::string before = withAction.substr(0, action) + "\n";
    const auto record = journal::DecodeBatch(before + "P" + journal::ContentHash(before) + "\n");
    ASSERT_TRUE(record) << record.error().Text;
    EXPECT_EQ(record->Header.What, "hide of 3 addons");
    EXPECT_EQ(record->Header.Action, journal::BatchAction{});
    const auto again = journal::DecodeBatch(withAction);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Header.Action, header.Action);
}

TEST(JournalFormat, KeepsNamesInsideTheFolderWithoutIt)
{
    const std::string plan = journal::EncodePlan(SampleHeader(), SampleSteps());
    EXPECT_NE(plan.find("5:A.pbo5:A.pbx"), std::string::npos);
    EXPECT_EQ(plan.find("/games/addons/A.pbo"), std::string::npos);
}

// A file cut anywhere is either refused with where, or is what a program that stopped there left:
// its plan whole and a prefix of its marks. No cut is read as more than was written.
TEST(JournalFormat, AFileCutAtAnyByteIsRefusedOrReadAsThePrefixItIs)
{
    const std::string whole = SampleBatch();
    const std::size_t planSize = journal::EncodePlan(SampleHeader(), SampleSteps()).size();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const auto record = journal::DecodeBatch(std::string_view(whole).substr(0, length));
        if (length < planSize) {
            EXPECT_FALSE(record);
            continue;
        }
        if (!record) {
            EXPECT_NE(record.error().Text.find("at byte"), std::string::npos);
            continue;
        }
        EXPECT_FALSE(record->Ended);
        EXPECT_EQ(record->Steps, SampleSteps());
    }
}

// The batch with a piece of its plan changed, and the plan's sum made anew, so that only the
// change itself can be refused.
std::string Resummed(const std::string& batch, const std::string& from, const std::string& to)
{
    std::string plan = batch.substr(0, batch.find("\nP") + 1);
    plan.replace(plan.find(from), from.size(), to);
    return plan + "P" + journal::ContentHash(plan) + "\n";
}

TEST(JournalFormat, RefusesDamage)
{
    const std::string whole = SampleBatch();
    using Kind = journal::JournalDamageKind;
    struct Case {
        const char* What;
        std::string Bytes;
        Kind Damage;
    };
    std::string flipped = whole;
    flipped[20] ^= 0x01; // inside the header: the plan's sum no longer fits
    std::string longField = whole;
    longField.replace(longField.find("16:hide"), 3, "9999999999:");
    const std::vector<Case> cases = {
        {"empty", "", Kind::NotAJournal},
        {"another file", "[Trash Info]\nPath=/x\n", Kind::NotAJournal},
        {"a changed byte of the plan", flipped, Kind::PlanChanged},
        {"a length past the end", longField, Kind::DamagedHeader},
        {"an unknown mark", whole.substr(0, whole.size() - 1) + "?", Kind::UnknownMark},
        {"bytes after the end", whole + "+", Kind::BytesAfterEnd},
        {"more marks than steps", journal::EncodePlan(SampleHeader(), {}) + "+", Kind::MoreMarksThanSteps},
        {"a put back before any done step", journal::EncodePlan(SampleHeader(), SampleSteps()) + "-~", Kind::UndoneStepPutBack},
        {"an unknown action", Resummed(whole, "AH1:3", "AZ1:3"), Kind::DamagedHeader},
        {"an action count that is no number", Resummed(whole, "AH1:3", "AH1:x"), Kind::DamagedHeader},
        {"an action without its counts", Resummed(whole, "AH1:31:01:0", "AH1:3"), Kind::DamagedHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto decoded = journal::DecodeBatch(c.Bytes);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().Damage, c.Damage);
        // The English names the byte that the window's words name.
        if (c.Damage != Kind::NotAJournal) {
            EXPECT_TRUE(decoded.error().Text.ends_with(" at byte " + std::to_string(decoded.error().At))) << decoded.error().Text;
        } else {
            EXPECT_EQ(decoded.error().Text, "not a journal file");
        }
    }
}

} // namespace
