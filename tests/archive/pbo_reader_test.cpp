#include "archive/pbo_reader.h"

#include "archive/pbo_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

namespace {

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

    friend void PrintTo(const ReadCase& readCase, std::ostream* out) { *out << readCase.Name; }
};

class PboReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PboReaderTest, ReadsTheMemberFromAFileAndFromAStream)
{
    const ReadCase& readCase = GetParam();
    const testing_support::TempFolder folder;
    folder.Write("addon.pbo", readCase.Archive);
    EXPECT_EQ(archive::ReadPboMember(folder / "addon.pbo", readCase.MemberName, readCase.MaxBytes),
              readCase.Expected);

    std::istringstream stream(readCase.Archive);
    EXPECT_EQ(archive::ReadPboMember(stream, readCase.MemberName, readCase.MaxBytes), readCase.Expected);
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
        ReadCase{"CaseCounts", PboWriter().Member("Config.cpp", "cfg").Bytes(), "config.cpp", ""},
        ReadCase{"TrailingBlankCounts", PboWriter().Member("config.cpp ", "cfg").Bytes(), "config.cpp", ""},
        ReadCase{"LongerNameDoesNotMatch",
                 PboWriter().Member("config.cpp.bak", "old").Member("config.cpp", "cfg").Bytes(), "config.cpp", "cfg"},
        ReadCase{"MissingMember", ThreeMembers().Bytes(), "config.bin", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Data, PboReaderTest,
    testing::Values(
        ReadCase{"ZeroBytesKept", PboWriter().Member("a", "x").Member("data.bin", "a\0b\0\0c"s).Bytes(), "data.bin",
                 "a\0b\0\0c"s},
        ReadCase{"PackedPassedOverByStoredSize",
                 PboWriter().Member("config.cpp", "\x01\xFFpacked\x80", archive_testing::PackedMethod)
                     .Member("b.bin", "BBB").Bytes(),
                 "b.bin", "BBB"},
        ReadCase{"PackedMemberItself", PboWriter().Member("config.cpp", "\x01\xFFpacked\x80", archive_testing::PackedMethod).Bytes(),
                 "config.cpp", "\x01\xFFpacked\x80"}),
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
                 "config.cpp", ""},
        // A first entry without a name is read in full, without properties, and adds no data.
        ReadCase{"FirstEntryWithoutNameAndStoredMethod",
                 PboWriter().MemberWithSize("", 7, "").Member("a.txt", "AAAAA").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"FirstEntryWithoutNameAndPackedMethod",
                 PboWriter().Member("", "", archive_testing::PackedMethod).Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"SecondEntryWithoutNameEndsTheTable",
                 PboWriter().Member("", "").Member("", "").Member("config.cpp", "cfg").Bytes(), "config.cpp", ""},
        ReadCase{"EndsInsideProperties",
                 Truncated(PboWriter().ProductHeader({"prefix", "x\\tanks"}).Member("a.txt", "A").Bytes(), 30),
                 "a.txt", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A reader that wants only the start of a member reads no more of it.
INSTANTIATE_TEST_SUITE_P(
    Limits, PboReaderTest,
    testing::Values(
        ReadCase{"StartOfTheMember", ThreeMembers().Bytes(), "config.cpp", "class", 5},
        ReadCase{"LimitOfTheMembersSize", ThreeMembers().Bytes(), "config.cpp", "class C{};\r\n", 12},
        ReadCase{"LimitAboveTheMembersSize", ThreeMembers().Bytes(), "config.cpp", "class C{};\r\n", 13},
        ReadCase{"NoBytes", ThreeMembers().Bytes(), "config.cpp", "", 0},
        ReadCase{"HugeStatedSize", PboWriter().MemberWithSize("config.cpp", HugeSize, "cfg").Bytes(), "config.cpp",
                 "cf", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the table or the data says more than the file holds.
INSTANTIATE_TEST_SUITE_P(
    DamagedArchives, PboReaderTest,
    testing::Values(
        ReadCase{"EndsInsideAName", Truncated(ThreeMembers().Bytes(), 3), "a.txt", ""},
        ReadCase{"EndsInsideFields", Truncated(ThreeMembers().Bytes(), 10), "a.txt", ""},
        ReadCase{"EndsBeforeClosingEntry",
                 Truncated(ThreeMembers().Bytes(), ThreeMembers().TableBytes().size() - 21), "a.txt", ""},
        ReadCase{"EndsInsideMember", Truncated(ThreeMembers().Bytes(), ThreeMembers().TableBytes().size() + 5 + 3),
                 "config.cpp", "cla"},
        ReadCase{"HugeSizeInSmallFile", PboWriter().MemberWithSize("config.cpp", HugeSize, "cfg").Bytes(),
                 "config.cpp", "cfg"},
        ReadCase{"HugeSizeBeforeMember",
                 PboWriter().MemberWithSize("a.txt", HugeSize, "AAAAA").Member("config.cpp", "cfg").Bytes(),
                 "config.cpp", ""},
        ReadCase{"NegativeSizeBeforeMember",
                 PboWriter().MemberWithSize("a.txt", -5, "").Member("config.cpp", "cfg").Bytes(), "config.cpp", ""},
        ReadCase{"NegativeSizeOfMember", PboWriter().MemberWithSize("config.cpp", -1, "cfg").Bytes(), "config.cpp",
                 ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PboReaderFileTest, GivesEmptyTextForAnArchiveThatCannotBeRead)
{
    const testing_support::TempFolder folder;
    EXPECT_EQ(archive::ReadPboMember(folder / "missing.pbo", "config.cpp"), "");
    EXPECT_EQ(archive::ReadPboMember(folder.Path(), "config.cpp"), "");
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
    EXPECT_EQ(archive::ReadPboMember(folder / "big.pbo", "config.cpp"), "cfg");
}

} // namespace
