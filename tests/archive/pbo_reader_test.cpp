#include "archive/pbo_reader.h"

#include "archive/lzss.h"
#include "archive/lzss_packer.h"
#include "archive/pbo_writer.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

namespace archive {

void PrintTo(MemberState state, std::ostream* out)
{
    constexpr std::array names = {"Read", "Missing", "Unreadable", "Encrypted", "Damaged"};
    *out << names[static_cast<std::size_t>(state)];
}

} // namespace archive

namespace {

using archive::MemberState;
using archive_testing::PboWriter;
using namespace std::string_literals;

constexpr std::int32_t HugeSize = std::numeric_limits<std::int32_t>::max();

// a.txt, config.cpp and b.bin, with data lengths 5, 12 and 3.
PboWriter ThreeMembers()
{
    PboWriter writer;
    writer.Member("a.txt", "AAAAA").Member("config.cpp", "class C{};\r\n").Member("b.bin", "BBB");
    return writer;
}

std::string Truncated(const std::string& bytes, std::size_t length)
{
    return bytes.substr(0, length);
}

struct ReadCase {
    const char* Name;
    std::string Archive;
    const char* MemberName;
    std::string Expected;
    std::size_t MaxBytes = archive::WholeMember;
    MemberState State = MemberState::Read;
    std::string_view Damage = {};

    friend void PrintTo(const ReadCase& readCase, std::ostream* out) { *out << readCase.Name; }
};

void ExpectMember(const archive::PboMember& member, const ReadCase& readCase)
{
    EXPECT_EQ(member.State, readCase.State);
    EXPECT_EQ(member.Data, readCase.Expected);
    EXPECT_EQ(member.Damage, readCase.Damage);
    const bool found = readCase.State != MemberState::Missing && readCase.State != MemberState::Unreadable;
    EXPECT_EQ(member.Name, found ? readCase.MemberName : "");
}

class PboReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PboReaderTest, ReadsTheMemberFromAFileAndFromAStream)
{
    const ReadCase& readCase = GetParam();
    const testing_support::TempFolder folder;
    folder.Write("addon.pbo", readCase.Archive);
    {
        SCOPED_TRACE("file");
        ExpectMember(archive::ReadPboMember(folder / "addon.pbo", readCase.MemberName, readCase.MaxBytes), readCase);
    }
    SCOPED_TRACE("stream");
    std::istringstream stream(readCase.Archive);
    ExpectMember(archive::ReadPboMember(stream, readCase.MemberName, readCase.MaxBytes), readCase);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PboReaderTest,
    testing::Values(
        ReadCase{"FirstMember", ThreeMembers().Bytes(), "a.txt", "AAAAA"},
        ReadCase{"MiddleMember", ThreeMembers().Bytes(), "config.cpp", "class C{};\r\n"},
        ReadCase{"LastMember", ThreeMembers().Bytes(), "b.bin", "BBB"},
        ReadCase{"AfterAnEmptyMember", PboWriter().Member("empty", "").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"EmptyMember", PboWriter().Member("empty", "").Member("config.cpp", "cfg").Bytes(), "empty", ""},
        ReadCase{"FirstOfTwoEqualNames", PboWriter().Member("config.cpp", "one").Member("config.cpp", "two").Bytes(),
                 "config.cpp", "one"}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Names, PboReaderTest,
    testing::Values(
        ReadCase{"TrailingBlankCounts", PboWriter().Member("config.cpp ", "cfg").Bytes(), "config.cpp", "",
                 archive::WholeMember, MemberState::Missing},
        ReadCase{"LongerNameDoesNotMatch",
                 PboWriter().Member("config.cpp.bak", "old").Member("config.cpp", "cfg").Bytes(), "config.cpp", "cfg"},
        ReadCase{"MissingMember", ThreeMembers().Bytes(), "config.bin", "", archive::WholeMember,
                 MemberState::Missing}),
    [](const auto& info) { return std::string(info.param.Name); });

const std::string SomeConfig = "class CfgPatches\r\n{\r\n\tclass Tanks\r\n\t{\r\n\t\tunits[] = {};\r\n"
                               "\t\trequiredVersion = 1.85;\r\n\t};\r\n};\r\n";

INSTANTIATE_TEST_SUITE_P(
    Data, PboReaderTest,
    testing::Values(
        ReadCase{"ZeroBytesKept", PboWriter().Member("a", "x").Member("data.bin", "a\0b\0\0c"s).Bytes(), "data.bin",
                 "a\0b\0\0c"s},
        ReadCase{"PackedPassedOverByStoredSize",
                 PboWriter().PackedMember("config.cpp", SomeConfig).Member("b.bin", "BBB").Bytes(), "b.bin", "BBB"},
        ReadCase{"PackedMemberUnpacked",
                 PboWriter().Member("a.txt", "AAAAA").PackedMember("config.cpp", SomeConfig).Bytes(), "config.cpp",
                 SomeConfig},
        // Tools store a member that would not shrink as it is, with its own size as the original.
        ReadCase{"PackedMethodStoredAsItIs",
                 PboWriter().Member("config.cpp", "\x01\xFFnot packed\x80", archive_testing::PackedMethod).Bytes(),
                 "config.cpp", "\x01\xFFnot packed\x80"},
        // Newer archives end with a zero byte and a 20-byte hash of everything before it.
        ReadCase{"HashAfterTheData",
                 PboWriter().Member("a.txt", "AAAAA").PackedMember("config.cpp", SomeConfig).Bytes() + '\0'
                     + std::string(20, '\x5A'),
                 "config.cpp", SomeConfig},
        ReadCase{"OtherMethodsReadAsStored", PboWriter().Member("config.cpp", "cfg", 0x12345678).Bytes(),
                 "config.cpp", "cfg"}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    ProductHeaders, PboReaderTest,
    testing::Values(
        ReadCase{"WithProperties",
                 PboWriter().ProductHeader({"prefix", "x\\tanks", "version", "1.2"}).Member("a.txt", "AAAAA")
                     .Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"FirstMemberAfterProperties",
                 PboWriter().ProductHeader({"prefix", "x\\tanks"}).Member("a.txt", "AAAAA").Bytes(), "a.txt", "AAAAA"},
        ReadCase{"WithoutProperties",
                 PboWriter().ProductHeader({}).Member("a.txt", "AAAAA").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        // Only the first entry can be a header: after it, an empty name closes the table.
        ReadCase{"AfterTheFirstEntryEndsTheTable",
                 PboWriter().Member("a.txt", "AAAAA").ProductHeader({"p", "q"}).Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Missing},
        // A first entry without a name is read in full, without properties, and adds no data.
        ReadCase{"FirstEntryWithoutNameAndStoredMethod",
                 PboWriter().MemberWithSize("", 7, "").Member("a.txt", "AAAAA").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"FirstEntryWithoutNameAndPackedMethod",
                 PboWriter().Member("", "", archive_testing::PackedMethod).Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"SecondEntryWithoutNameEndsTheTable",
                 PboWriter().Member("", "").Member("", "").Member("config.cpp", "cfg").Bytes(), "config.cpp", "",
                 archive::WholeMember, MemberState::Missing},
        ReadCase{"EndsInsideProperties",
                 Truncated(PboWriter().ProductHeader({"prefix", "x\\tanks"}).Member("a.txt", "A").Bytes(), 30),
                 "a.txt", "", archive::WholeMember, MemberState::Unreadable}),
    [](const auto& info) { return std::string(info.param.Name); });

// A reader that wants only the start of a member reads no more of it.
INSTANTIATE_TEST_SUITE_P(
    Limits, PboReaderTest,
    testing::Values(
        ReadCase{"StartOfTheMember", ThreeMembers().Bytes(), "config.cpp", "class", 5},
        ReadCase{"LimitOfTheMembersSize", ThreeMembers().Bytes(), "config.cpp", "class C{};\r\n", 12},
        ReadCase{"LimitAboveTheMembersSize", ThreeMembers().Bytes(), "config.cpp", "class C{};\r\n", 13},
        ReadCase{"NoBytes", ThreeMembers().Bytes(), "config.cpp", "", 0},
        ReadCase{"StartOfAPackedMember", PboWriter().PackedMember("config.cpp", SomeConfig).Bytes(), "config.cpp",
                 SomeConfig.substr(0, 20), 20},
        // The whole stream is still checked.
        ReadCase{"StartOfADamagedPackedMember",
                 PboWriter().RawPackedMember("config.cpp", 3, "\x07" "abc\x01\x00\x00\x00"s).Bytes(), "config.cpp", "", 2,
                 MemberState::Damaged, archive::DamageChecksum}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the table or the data says more than the file holds. Data cut anywhere make every member
// unreadable, also one that lies whole before the cut.
INSTANTIATE_TEST_SUITE_P(
    DamagedArchives, PboReaderTest,
    testing::Values(
        ReadCase{"EndsInsideAName", Truncated(ThreeMembers().Bytes(), 3), "a.txt", "", archive::WholeMember,
                 MemberState::Unreadable},
        ReadCase{"EndsInsideFields", Truncated(ThreeMembers().Bytes(), 10), "a.txt", "", archive::WholeMember,
                 MemberState::Unreadable},
        ReadCase{"EndsBeforeClosingEntry",
                 Truncated(ThreeMembers().Bytes(), ThreeMembers().TableBytes().size() - 21), "a.txt", "",
                 archive::WholeMember, MemberState::Unreadable},
        ReadCase{"EndsInsideMember", Truncated(ThreeMembers().Bytes(), ThreeMembers().TableBytes().size() + 5 + 3),
                 "config.cpp", "", archive::WholeMember, MemberState::Unreadable},
        ReadCase{"EndsInsideALaterMember", Truncated(ThreeMembers().Bytes(), ThreeMembers().Bytes().size() - 1),
                 "a.txt", "", archive::WholeMember, MemberState::Unreadable},
        ReadCase{"EndsWithTheLastMember", ThreeMembers().Bytes(), "b.bin", "BBB"},
        ReadCase{"HugeSizeInSmallFile", PboWriter().MemberWithSize("config.cpp", HugeSize, "cfg").Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Unreadable},
        ReadCase{"HugeSizeBeforeMember",
                 PboWriter().MemberWithSize("a.txt", HugeSize, "AAAAA").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Unreadable},
        ReadCase{"NegativeSizeBeforeMember",
                 PboWriter().MemberWithSize("a.txt", -5, "").Member("config.cpp", "cfg").Bytes(), "config.cpp", "",
                 archive::WholeMember, MemberState::Damaged, archive::DamageNegativeSize},
        ReadCase{"NegativeSizeOfMember", PboWriter().MemberWithSize("config.cpp", -1, "cfg").Bytes(), "config.cpp",
                 "", archive::WholeMember, MemberState::Damaged, archive::DamageNegativeSize},
        ReadCase{"PackedMemberEndsInsideItsData",
                 Truncated(PboWriter().PackedMember("config.cpp", SomeConfig).Bytes(),
                           PboWriter().PackedMember("config.cpp", SomeConfig).Bytes().size() - 1),
                 "config.cpp", "", archive::WholeMember, MemberState::Unreadable},
        ReadCase{"PackedMemberChecksumWrong",
                 PboWriter().RawPackedMember("config.cpp", 3, "\x07" "abc\x00\x00\x00\x00"s).Bytes(), "config.cpp", "",
                 archive::WholeMember, MemberState::Damaged, archive::DamageChecksum},
        ReadCase{"PackedMemberTooLarge",
                 PboWriter().RawPackedMember("config.cpp", (64u << 20) + 1, std::string(1 << 20, '\0')).Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Damaged, archive::DamageImpossibleSizes},
        ReadCase{"PackedMemberGrowsTooMuch", PboWriter().RawPackedMember("config.cpp", 2001, "0123456789").Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Damaged, archive::DamageImpossibleSizes}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Encryption, PboReaderTest,
    testing::Values(
        ReadCase{"EncryptedMember",
                 PboWriter().Member("config.cpp", "secret", archive_testing::EncryptedMethod).Bytes(), "config.cpp",
                 "", archive::WholeMember, MemberState::Encrypted},
        ReadCase{"OtherEncryptedMethod",
                 PboWriter().Member("config.cpp", "secret", archive_testing::OtherEncryptedMethod).Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Encrypted},
        ReadCase{"MemberAfterAnEncryptedOne",
                 PboWriter().Member("a.txt", "secret", archive_testing::EncryptedMethod).Member("config.cpp", "cfg")
                     .Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"EncryptedTable",
                 PboWriter().ProductHeader({"prefix", "tanks", "Encryption", "x"}).Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "", archive::WholeMember, MemberState::Encrypted},
        ReadCase{"EncryptionAsAValueOnly",
                 PboWriter().ProductHeader({"prefix", "encryption"}).Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PboReaderFileTest, CannotReadAnArchiveThatCannotBeOpened)
{
    const testing_support::TempFolder folder;
    for (const std::string& path : {folder / "missing.pbo", folder.Path()}) {
        archive::PboArchive archive(path);
        EXPECT_FALSE(archive.IsReadable()) << path;
        EXPECT_EQ(archive::ReadPboMember(path, "config.cpp").State, MemberState::Unreadable) << path;
    }
}

// The offsets of members far into an archive do not fit 32 bits.
TEST(PboReaderFileTest, FindsAMemberBeyondFourGibibytes)
{
    PboWriter writer;
    for (const char* name : {"big1", "big2", "big3"})
        writer.MemberWithSize(name, HugeSize, "");
    writer.Member("config.cpp", "cfg");
    const std::string table = writer.TableBytes();
    const std::int64_t memberAt = static_cast<std::int64_t>(table.size()) + 3 * std::int64_t{HugeSize};

    const testing_support::TempFolder folder;
    {
        // Seeking past the end leaves a hole, so the file takes no room on disk.
        std::ofstream out(folder / "big.pbo", std::ios::binary);
        out << table;
        out.seekp(memberAt);
        out << "cfg";
        if (!out)
            GTEST_SKIP() << "cannot write a file of this size here";
    }
    EXPECT_EQ(archive::ReadPboMember(folder / "big.pbo", "config.cpp").Data, "cfg");
}

// The table is read in blocks: entries that straddle them, and names longer than one, must not
// shift a member's place.
TEST(PboReaderFileTest, ReadsATableLargerThanItsReadBuffer)
{
    PboWriter writer;
    writer.ProductHeader({"prefix", std::string(300 << 10, 'p'), "version", "2"});
    std::string expected;
    for (int i = 0; i < 20000; ++i)
        writer.Member("data\\texture_" + std::to_string(i) + ".paa", std::to_string(i));
    writer.Member(std::string(600 << 10, 'n'), "long name");
    writer.Member(std::string(256 << 10, 'm'), "exactly one block");
    writer.PackedMember("config.cpp", SomeConfig);
    const std::string bytes = writer.Bytes();

    std::istringstream stream(bytes);
    archive::PboArchive archive(stream);
    const std::array<std::string_view, 3> names = {"config.cpp", "data\\texture_12345.paa", "data\\texture_0.paa"};
    for (std::size_t first = 0; first < names.size(); ++first) {
        const archive::PboMember member = archive.Read(std::span(names).subspan(first));
        EXPECT_EQ(member.State, MemberState::Read) << names[first];
        EXPECT_EQ(member.Data, (std::array<std::string, 3>{SomeConfig, "12345", "0"}[first])) << names[first];
    }
    // The property too long to keep is left out with its value.
    ASSERT_EQ(archive.Properties().size(), 1u);
    EXPECT_EQ(archive.Properties()[0].Name, "version");
}

TEST(PboArchiveTest, KeepsTheProductProperties)
{
    const struct {
        const char* Name;
        std::vector<std::string> Strings;
        std::vector<std::pair<std::string, std::string>> Expected;
        bool EntriesFollow = true; // else the strings after the end are taken for entries
    } cases[] = {
        {"Pairs", {"prefix", "x\\tanks", "version", "1.2"}, {{"prefix", "x\\tanks"}, {"version", "1.2"}}},
        {"None", {}, {}},
        // The first empty string ends them, even in a value's place.
        {"EmptyValueEndsThem", {"prefix", "", "version", "1.2"}, {{"prefix", ""}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::istringstream stream(PboWriter().ProductHeader(c.Strings).Member("config.cpp", "cfg").Bytes());
        archive::PboArchive archive(stream);
        ASSERT_TRUE(archive.IsReadable());
        std::vector<std::pair<std::string, std::string>> properties;
        for (const archive::PboProperty& property : archive.Properties())
            properties.emplace_back(property.Name, property.Value);
        EXPECT_EQ(properties, c.Expected);
        // The same stream, left at its end, serves the next reader.
        if (c.EntriesFollow) {
            EXPECT_EQ(archive::ReadPboMember(stream, "config.cpp").Data, "cfg");
        }
    }
}

TEST(PboArchiveTest, PrefersTheFirstNameGivenWhateverTheTableOrder)
{
    const std::array<std::string_view, 2> names = {"config.cpp", "config.bin"};
    const struct {
        const char* Name;
        std::string Archive;
        const char* Found;
        std::string Data;
    } cases[] = {
        {"TextFirst", PboWriter().Member("config.cpp", "text").Member("config.bin", "binary").Bytes(), "config.cpp",
         "text"},
        {"BinaryFirst", PboWriter().Member("config.bin", "binary").Member("config.cpp", "text").Bytes(), "config.cpp",
         "text"},
        {"OnlyBinary", PboWriter().Member("a.txt", "a").Member("config.bin", "binary").Bytes(), "config.bin",
         "binary"},
        {"FirstOfEachName",
         PboWriter().Member("config.bin", "b1").Member("config.cpp", "t1").Member("config.cpp", "t2").Bytes(),
         "config.cpp", "t1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::istringstream stream(c.Archive);
        const archive::PboMember member = archive::PboArchive(stream).Read(names);
        EXPECT_EQ(member.State, MemberState::Read);
        EXPECT_EQ(member.Name, c.Found);
        EXPECT_EQ(member.Data, c.Data);
    }
}

// The game finds members whatever the letter case and slashes of their stored names.
TEST(PboArchiveTest, FindsNamesAsTheGameDoes)
{
    const std::string bytes = PboWriter()
                                  .Member("Data\\Tex\xC9.paa", "texture")
                                  .Member("Config.Cpp", "text")
                                  .Member("scripts\\init.sqs", "script")
                                  .Member("MISSION.SQM", "mission")
                                  .Bytes();
    const struct {
        std::string_view Sought;
        const char* Found; // empty when missing
    } cases[] = {
        {"config.cpp", "Config.Cpp"},
        {"CONFIG.CPP", "Config.Cpp"},
        {"mission.sqm", "MISSION.SQM"},
        {"data/tex\xC9.PAA", "Data\\Tex\xC9.paa"},
        // Letters outside ASCII are the code page's: they do not fold.
        {"data/tex\xE9.paa", ""},
        {"Scripts/Init.sqs", "scripts\\init.sqs"},
        {"scripts\\init.sqs", "scripts\\init.sqs"},
        {"config.cpp ", ""},
    };
    std::istringstream stream(bytes);
    archive::PboArchive archive(stream);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sought);
        const archive::PboMember member = archive.Read(std::span(&c.Sought, 1));
        EXPECT_EQ(member.Name, c.Found);
        EXPECT_EQ(member.State, std::string_view(c.Found).empty() ? MemberState::Missing : MemberState::Read);
    }
    std::istringstream again(bytes);
    EXPECT_EQ(archive::ReadPboMember(again, "CONFIG.cpp").Data, "text");
}

TEST(PboArchiveTest, KnowsItsTableIsCutShortOnceALookupReachesTheCut)
{
    const std::string bytes = ThreeMembers().Bytes();
    std::istringstream stream(Truncated(bytes, ThreeMembers().TableBytes().size() - 5));
    archive::PboArchive archive(stream);
    const std::array<std::string_view, 1> names = {"a.txt"};
    EXPECT_EQ(archive.Read(names).State, MemberState::Unreadable);
    EXPECT_FALSE(archive.IsReadable());
}

TEST(PboArchiveTest, SaysWhyItCannotBeRead)
{
    const std::string cut = "the archive is cut short: its members' data run past the end of the file";
    const std::string noTable = "the archive cannot be read: it is not a PBO archive, or its table of members is cut short";
    const std::string download = PboWriter().Member("config.cpp", SomeConfig).Member("data.bin", std::string(300, 'd')).Bytes();
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Problem; // also before a lookup, unless the lookup finds it
        std::string AfterLookup;
    } cases[] = {
        {"Whole", download, "", ""},
        {"DownloadCutAt200Bytes", download.substr(0, 200), "", cut},
        {"HtmlPage", "<!DOCTYPE html>\n<html><body>Not found</body></html>\n", noTable, noTable},
        {"Empty", "", noTable, noTable},
        {"TableCutShort", download.substr(0, 40), "", noTable},
    };
    const testing_support::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("addon.pbo", c.Bytes);
        archive::PboArchive archive(folder / "addon.pbo");
        EXPECT_EQ(testing_support::ReasonText(archive.Problem()), c.Problem);
        const std::array<std::string_view, 1> names = {"config.cpp"};
        const archive::PboMember member = archive.Read(names);
        EXPECT_EQ(member.State, c.AfterLookup.empty() ? MemberState::Read : MemberState::Unreadable);
        EXPECT_EQ(testing_support::ReasonText(archive.Problem()), c.AfterLookup);
        EXPECT_EQ(archive.IsReadable(), c.AfterLookup.empty());
    }
    EXPECT_EQ(testing_support::ReasonText(archive::PboArchive(folder / "missing.pbo").Problem()), "the archive cannot be read: No such file or directory");
}

} // namespace
