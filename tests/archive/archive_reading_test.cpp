#include "archive/addon_config.h"

#include "archive/pbo_writer.h"

#include "support/reason_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stop_token>
#include <string>

namespace {

using namespace archive_testing;
using namespace std::string_literals;

constexpr std::size_t ConfigBytes = std::size_t{1} << 20;
const std::string Patches = "class CfgPatches { class Tanks { units[] = {\"T72\"}; }; };\n";

std::string Includes(int count, const std::string& name)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "#include \"" + name + "\"\n";
    return text;
}

std::string DistinctIncludes(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "#include \"missing" + std::to_string(i) + ".h\"\n";
    return text;
}

// A packed member whose checksum is one off, each byte of its data stored as it is.
std::string WrongChecksum(std::size_t size)
{
    std::string packed;
    for (std::size_t i = 0; i < size; i += 8)
        packed += "\xFF" + std::string(8, '\0');
    return packed + "\x01\x00\x00\x00"s;
}

struct HostileCase {
    const char* Name;
    std::string Archive;
    archive::ReadingLimits Limits;
    std::size_t Unpackings;
    std::size_t MaxCharged; // what the reading may have cost at most
    std::string StopReason; // the start of it; empty when the reading completes
    std::size_t Classes;

    friend void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.Name; }
};

class HostileIncludeTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileIncludeTest, CostsWhatItsBudgetAllows)
{
    std::istringstream stream(GetParam().Archive);
    archive::PboArchive pbo(stream);
    archive::ArchiveReading reading(pbo, GetParam().Limits);

    const archive::ArchivePatches read = archive::ReadArchivePatches(reading, ConfigBytes);

    EXPECT_EQ(testing_support::ReasonText(read.Problem), "");
    EXPECT_EQ(pbo.Counts().Unpackings, GetParam().Unpackings);
    EXPECT_LE(reading.Account().Charged(), GetParam().MaxCharged);
    EXPECT_EQ(read.Patches.Complete(), GetParam().StopReason.empty()) << testing_support::ReasonText(read.Patches.StopReason);
    EXPECT_TRUE(testing_support::ReasonText(read.Patches.StopReason).starts_with(GetParam().StopReason)) << testing_support::ReasonText(read.Patches.StopReason);
    EXPECT_EQ(read.Patches.Classes.size(), GetParam().Classes);
}

constexpr std::size_t Mib = std::size_t{1} << 20;
const std::string Nuls(4 * Mib, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileIncludeTest,
    testing::Values(
        HostileCase{"PackedMemberUnpackedOnce",
                    PboWriter().Member("config.cpp", Includes(40, "z.h") + Patches).PackedMember("z.h", Nuls).Bytes(),
                    {}, 1, 6 * Mib, "", 1},
        HostileCase{"DamagedMemberUnpackedOnceAndCharged",
                    PboWriter().Member("config.cpp", Includes(40, "z.h") + Patches)
                        .RawPackedMember("z.h", 4 * Mib, WrongChecksum(4 * Mib)).Bytes(),
                    {}, 1, 10 * Mib, "", 1},
        HostileCase{"MissingMemberLookedUpOnce",
                    PboWriter().Member("config.cpp", Includes(2000, "none.h") + Patches).Member("a.h", "").Bytes(),
                    {.Lookups = 3}, 0, 64 * 1024, "", 1},
        HostileCase{"IncludesCapped",
                    PboWriter().Member("config.cpp", Includes(5, "a.h") + Patches).Member("a.h", "x = 1;").Bytes(),
                    {.Includes = 4}, 0, 64 * 1024, "more than 4 includes (config.cpp", 0},
        HostileCase{"LookupsCapped",
                    PboWriter().Member("config.cpp", DistinctIncludes(5) + Patches).Bytes(),
                    {.Lookups = 4}, 0, 64 * 1024, "more than 4 members looked up (config.cpp", 0},
        HostileCase{"BytesCapped",
                    PboWriter().Member("config.cpp", Includes(1, "z.h") + Patches).PackedMember("z.h", Nuls).Bytes(),
                    {.Bytes = 2 * Mib}, 1, 2 * Mib, "reading the archive would take more than 2 MB", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A damaged member stays skipped however often it is included, and is told once.
TEST(ArchiveReadingTest, DamagedIncludeIsSkippedOnce)
{
    std::istringstream stream(PboWriter()
                                  .Member("config.cpp", Includes(3, "z.h") + Patches)
                                  .RawPackedMember("z.h", 64, WrongChecksum(64))
                                  .Bytes());
    archive::PboArchive pbo(stream);
    archive::ArchiveReading reading(pbo);
    const archive::ArchivePatches read = archive::ReadArchivePatches(reading, ConfigBytes);
    EXPECT_EQ(read.Patches.SkippedIncludes,
              (std::vector<archive::SkippedInclude>{{"z.h", archive::IncludeProblem::NoSuchMember}}));
}

TEST(ArchiveReadingTest, StopRequestEndsTheReadingInsideTheArchive)
{
    std::string config;
    for (int i = 0; i < 20000; ++i)
        config += "class C" + std::to_string(i) + " {};\n";
    std::istringstream stream(PboWriter().Member("config.cpp", config + Patches).Bytes());
    archive::PboArchive pbo(stream);
    std::stop_source stop;
    archive::ArchiveReading reading(pbo, {}, stop.get_token());
    const archive::AddonConfig text = archive::ReadAddonConfig(reading, ConfigBytes);
    ASSERT_EQ(testing_support::ReasonText(text.Problem), "");

    stop.request_stop();
    const archive::ConfigPatches patches = archive::ReadAddonPatches(reading, text);

    EXPECT_FALSE(patches.Complete());
    EXPECT_TRUE(testing_support::ReasonText(patches.StopReason).starts_with(archive::StopRequestedReason)) << testing_support::ReasonText(patches.StopReason);
    EXPECT_TRUE(patches.Classes.empty());
    EXPECT_EQ(testing_support::ReasonText(archive::ReadArchivePatches(reading, ConfigBytes).Problem), archive::StopRequestedReason);
}

} // namespace
