#include "check/index_cache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using check::CachedArchive;
using check::IndexedArchive;

const std::string Folder = "/games/ofp/addons/";

archive::ConfigFault Fault(archive::ConfigFaultKind kind, std::string text)
{
    archive::ConfigFault fault = archive::FaultOf(kind);
    fault.Text = std::move(text);
    return fault;
}

// Every detail that a fault can carry, so that none is lost on the way through the file.
archive::ConfigFault StoppedInText()
{
    archive::ConfigFault fault = Fault(archive::ConfigFaultKind::Unexpected, "config.cpp: ';' stands where '{' after units[] = should be (data\\cfg.hpp, line 7)");
    fault.Member = "config.cpp";
    fault.Place = archive::TextPlace{"data\\cfg.hpp", 7};
    fault.Name = "units";
    fault.Token = ";";
    fault.Expected = archive::ExpectedThing::ArrayBrace;
    return fault;
}

archive::ConfigFault BinarizedDamaged()
{
    archive::ConfigFault fault = Fault(archive::ConfigFaultKind::Binarized, "config.bin: the binarized config is damaged (...)");
    fault.Member = "config.bin";
    fault.Binarized = {archive::BinarizedFaultKind::CountPast, 9, 120, 40};
    return fault;
}

archive::ConfigFault Unopened()
{
    archive::ConfigFault fault = Fault(archive::ConfigFaultKind::ArchiveUnopened, "the archive cannot be read: Permission denied");
    fault.Cause = platform::Failure("Permission denied");
    return fault;
}

std::vector<IndexedArchive> Archives()
{
    IndexedArchive refused{"Arma.pbo", 3, 4, {{"ArmaOnly", {}, {}, {}, ""}},
                           Fault(archive::ConfigFaultKind::ArchiveCutShort, "data cut short")};
    refused.RefusedBy = archive::RefusalOf(archive::HeaderRefusalKind::OtherProduct, "Arma 3");
    refused.CutShort = true;
    refused.PathPrefix = "arma";
    refused.ContentHash = 0xFEDCBA9876543210;
    return {
        {"Tanks.pbo", 1234, 1'700'000'000'123'456'789,
         {{"Tanks", {"T72", "T80"}, {"Gun"}, {"BIS_Resistance"}, "1.85"}, {"Extra", {}, {}, {}, ""}},
         std::nullopt},
        refused,
        // A key that ends like an extension itself, bytes that are not text, and a time below 0.
        {"Odd.pbo.PBX", 0, -5, {{std::string("a\0\xFF", 3), {"", "u"}, {}, {}, ""}}, StoppedInText()},
        {"Empty.pbx", 7, 0, {}, std::nullopt},
    };
}

// The checksum is the 64-bit FNV-1a of everything before it, so that a test can change a field
// and still get past it to the check of that field.
std::string Resealed(std::string bytes)
{
    bytes.resize(bytes.size() - 8);
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((hash >> (8 * i)) & 0xFF);
    return bytes;
}

std::string WithNumber(std::string bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Le32(std::size_t value)
{
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string WithByte(std::string bytes, std::size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

TEST(IndexCacheTest, ReadsBackWhatItWroteUnderTheNamesLessTheirExtensionsAndTheGamesFilesUnderTheirPaths)
{
    const std::vector<IndexedArchive> gameFiles = {
        {"/games/ofp/bin/config.bin", 99, 3, {{"BIS_Resistance", {}, {}, {}, ""}}, BinarizedDamaged()},
        {"/games/ofp/Res/dta/data.pbo", 5, 4, {}, Unopened()},
    };
    const auto read = check::ReadIndexCache(check::FormatIndexCache(Folder, Archives(), gameFiles), Folder);

    ASSERT_TRUE(read);
    const std::vector<IndexedArchive> written = Archives();
    ASSERT_EQ(read->Archives.size(), written.size());
    const char* keys[] = {"Tanks", "Arma", "Odd.pbo", "Empty"};
    for (std::size_t i = 0; i < written.size(); ++i) {
        const IndexedArchive& archive = written[i];
        EXPECT_EQ(read->Archives[i],
                  (CachedArchive {keys[i], archive.Size, archive.ModifiedTime, archive.Classes, archive.Problem,
                                  archive.RefusedBy, archive.CutShort, archive.PathPrefix, archive.ContentHash}));
    }
    ASSERT_EQ(read->GameFiles.size(), gameFiles.size());
    for (std::size_t i = 0; i < gameFiles.size(); ++i) {
        const IndexedArchive& file = gameFiles[i];
        EXPECT_EQ(read->GameFiles[i], (CachedArchive {file.FileName, file.Size, file.ModifiedTime, file.Classes, file.Problem}));
    }
    const auto empty = check::ReadIndexCache(check::FormatIndexCache(Folder, {}, {}), Folder);
    ASSERT_TRUE(empty) << empty.error().Text;
    EXPECT_EQ(*empty, check::CachedIndex {});
}

TEST(IndexCacheTest, RefusesEveryCutAndEveryChangedByte)
{
    const std::string bytes = check::FormatIndexCache(Folder, Archives(), {});
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(check::ReadIndexCache(bytes.substr(0, size), Folder)) << "cut to " << size;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_FALSE(check::ReadIndexCache(changed, Folder)) << "changed at " << at;
    }
}

// Faults behind a checksum that matches, as a file written by another program or version has.
TEST(IndexCacheTest, RefusesForeignFilesAndCountsBeyondTheBytesEvenWithAGoodChecksum)
{
    const std::vector<IndexedArchive> one = {{"Tanks.pbo", 1, 2, {{"Tanks", {"T72"}, {}, {}, ""}}, std::nullopt}};
    const std::string bytes = check::FormatIndexCache(Folder, one, {});
    // Magic 8, version 4, the folder's length and bytes, the count of archives, then the archive:
    // its key's length and bytes, size 8, time 8, the problem's flag (none), the refusal's
    // kind 1 and its value's length (empty), cut short 1, the path prefix's length (empty),
    // hashed 1, the hash 8, its class count, and the class: its name's length and bytes, then the
    // count of units.
    const std::size_t version = 8;
    const std::size_t archiveCount = 12 + 4 + Folder.size();
    const std::size_t problem = archiveCount + 4 + 4 + 5 + 16;
    const std::size_t refusal = problem + 1;
    const std::size_t cutShort = refusal + 1 + 4;
    const std::size_t hashed = cutShort + 1 + 4;
    const std::size_t classCount = hashed + 1 + 8;
    const std::size_t unitCount = classCount + 4 + 4 + 5;
    ASSERT_TRUE(check::ReadIndexCache(Resealed(bytes), Folder));

    const struct {
        const char* Name;
        std::string Bytes;
        std::string Folder;
    } cases[] = {
        {"another folder", bytes, "/games/ofp/res/addons/"},
        {"the folder without its separator", bytes, "/games/ofp/addons"},
        {"another magic", Resealed("X" + bytes.substr(1)), Folder},
        {"the version before", Resealed(WithNumber(bytes, version, 1)), Folder},
        {"a byte after the end", Resealed(bytes + "x"), Folder},
        {"one archive more", Resealed(WithNumber(bytes, archiveCount, 2)), Folder},
        {"an endless count of archives", Resealed(WithNumber(bytes, archiveCount, 0xFFFFFFFF)), Folder},
        {"an endless count of classes", Resealed(WithNumber(bytes, classCount, 0xFFFFFFFF)), Folder},
        {"an endless count of units", Resealed(WithNumber(bytes, unitCount, 0xFFFFFFFF)), Folder},
        {"an endless folder name", Resealed(WithNumber(bytes, 12, 0xFFFFFFFF)), Folder},
        // Flags and a hash that the writer never makes, which would not be written back as read.
        {"a cut-short flag of 2", Resealed(WithByte(bytes, cutShort, 2)), Folder},
        {"a hashed flag of 2", Resealed(WithByte(bytes, hashed, 2)), Folder},
        {"a hash without its flag", Resealed(WithByte(bytes, hashed + 1, 7)), Folder},
        {"a refusal of a kind that is not written", Resealed(WithByte(bytes, refusal, 3)), Folder},
        {"a refused value without its refusal", Resealed(WithNumber(WithByte(bytes, refusal, 0), refusal + 1, 1)), Folder},
        {"a problem's flag of 2", Resealed(WithByte(bytes, problem, 2)), Folder},
        {"no bytes", "", Folder},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(check::ReadIndexCache(c.Bytes, c.Folder)) << c.Name;
}

// A problem's kinds are codes: one past the last that is written is a file of another version.
TEST(IndexCacheTest, RefusesAProblemOfAKindThatIsNotWritten)
{
    const std::vector<IndexedArchive> one = {{"Tanks.pbo", 1, 2, {}, StoppedInText()}};
    const std::string bytes = check::FormatIndexCache(Folder, one, {});
    // After the problem's flag: its kind, then the kind of its English reason.
    const std::size_t kind = 12 + 4 + Folder.size() + 4 + 4 + 5 + 16 + 1;
    ASSERT_TRUE(check::ReadIndexCache(Resealed(WithByte(bytes, kind, static_cast<char>(archive::ConfigFaultKind::FileTooLarge))), Folder));

    EXPECT_FALSE(check::ReadIndexCache(Resealed(WithByte(bytes, kind, static_cast<char>(archive::ConfigFaultKind::FileTooLarge) + 1)), Folder));
    EXPECT_FALSE(check::ReadIndexCache(Resealed(WithByte(bytes, kind + 1, 0x7F)), Folder));
}

// Caches of the formats before are rebuilt: were they read, version 3's refusal text would be
// taken for a kind and a value, and version 4's problem text for a problem's kind and details.
TEST(IndexCacheTest, ACacheOfAFormatBeforeIsNotRead)
{
    const std::string head = "BVINDEX\x1A"s;
    const std::string entryHead = Le32(4) + "Arma" + std::string(8, '\3') + std::string(8, '\4');
    const std::string entryTail = "\0"s + Le32(0) + "\0"s + std::string(8, '\0') + Le32(0);
    const std::string refusal = "its header names the product \"Arma 3\", not this game";
    const std::string problem = "config.bin: the binarized config is damaged (a count of 9 at byte 120 runs past the 40 bytes left)";
    const std::string version3 = head + Le32(3) + Le32(Folder.size()) + Folder + Le32(1) + entryHead + Le32(0)
        + Le32(refusal.size()) + refusal + entryTail + Le32(0) + std::string(8, '\0');
    const std::string version4 = head + Le32(4) + Le32(Folder.size()) + Folder + Le32(1) + entryHead
        + Le32(problem.size()) + problem + "\0"s + Le32(0) + entryTail + Le32(0) + std::string(8, '\0');

    for (const std::string& bytes : {version3, version4}) {
        const auto read = check::ReadIndexCache(Resealed(bytes), Folder);

        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().Text, "the cache is of another format or version");
    }
}

TEST(IndexCacheTest, NamesTheFileAfterTheFolderPathsBytes)
{
    const std::string name = check::IndexCacheFileName(Folder);

    EXPECT_EQ(name, check::IndexCacheFileName(Folder));
    ASSERT_EQ(name.size(), std::string("index-0123456789abcdef.bin").size());
    EXPECT_TRUE(name.starts_with("index-") && name.ends_with(".bin")) << name;
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 6), name.size() - 4) << name;
    for (const std::string other : {"/games/ofp/Addons/", "/games/ofp/addons", "/games/ofp/res/addons/"})
        EXPECT_NE(check::IndexCacheFileName(other), name) << other;
}

} // namespace
