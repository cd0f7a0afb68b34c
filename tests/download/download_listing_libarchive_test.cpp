#include "download/download_contents.h"
#include "download/download_listing.h"
#include "download/download_reader.h"
#include "download/download_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace download_testing;
using download::ContentKind;

const platform::CodePageCodec Codec(1251);

// Where each file of a download goes, as "kind target", in the download's order.
std::vector<std::string> Placed(const std::string& bytes, std::string_view downloadName = "Pack.zip")
{
    const auto listing = download::ListDownloadBytes(bytes, Codec, {});
    if (!listing)
        return {"refused: " + listing.error().Text};
    static const std::map<ContentKind, std::string> Kinds = {{ContentKind::Addon, "addon"},
                                                             {ContentKind::ModFolder, "mod"},
                                                             {ContentKind::Mission, "mission"},
                                                             {ContentKind::Other, "other"},
                                                             {ContentKind::Refused, "refused"}};
    std::vector<std::string> placed;
    for (const auto& file : download::ClassifyDownload(*listing, downloadName)) {
        std::string target;
        for (const auto& part : file.Target)
            target += (target.empty() ? "" : "/") + part;
        placed.push_back(Kinds.at(file.Kind) + " " + (target.empty() ? listing->Files[file.Index].Name : target));
    }
    return placed;
}

const std::string MissionPbo = Pbo({{"mission.sqm", "class Mission {};"}, {"description.ext", ""}});
const std::string AddonPbo = Pbo({{"config.cpp", "class CfgPatches {};"}});

struct LayoutCase {
    const char* Name;
    std::vector<Entry> Entries;
    std::vector<std::string> Placed;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* out)
{
    *out << layoutCase.Name;
}

class LayoutTest : public testing::TestWithParam<std::tuple<LayoutCase, Format>> {};

TEST_P(LayoutTest, SortsEveryFileByWhereItGoes)
{
    const auto& [c, format] = GetParam();
    // 7z keeps empty files after the others; where a file goes does not depend on its place.
    auto placed = Placed(WriteDownload(format, c.Entries), "Hold.Intro.zip");
    auto expected = c.Placed;
    std::ranges::sort(placed);
    std::ranges::sort(expected);
    EXPECT_EQ(placed, expected);
}

const std::vector<LayoutCase> Layouts = {
    {"Loose", {File("Tanks.pbo", AddonPbo), File("Jeep.PBO", AddonPbo)}, {"addon Tanks.pbo", "addon Jeep.pbo"}},
    {"Nested",
     {Special("Pack/", EntryType::Folder), File("Pack/Data/Tanks.pbo", AddonPbo), File("Pack/readme.txt", "Tanks\r\n")},
     {"addon Tanks.pbo", "other Pack/readme.txt"}},
    {"ModFolder",
     {File("ECP_1.085/@ECP/addons/ecp_a.pbo", AddonPbo), File("ECP_1.085/@ECP/Bin/config.bin", "raP"),
      File("ECP_1.085/@ECP/readme.txt", "ECP"), File("ECP_1.085/install.txt", "how")},
     {"mod @ECP/addons/ecp_a.pbo", "mod @ECP/Bin/config.bin", "mod @ECP/readme.txt", "other ECP_1.085/install.txt"}},
    {"AddonsInAnyCase", {File("FDF/AddOns/fdf.pbo", AddonPbo)}, {"mod FDF/AddOns/fdf.pbo"}},
    {"Missions",
     {File("MPMissions/Coop.Eden.pbo", AddonPbo), File("Hunt.Desert.pbo", MissionPbo),
      File("Missions/Hold.Noe/mission.sqm", "version=11;"), File("Missions/Hold.Noe/overview.html", "")},
     {"mission Coop.Eden.pbo", "mission Hunt.Desert.pbo", "mission Hold.Noe/mission.sqm", "mission Hold.Noe/overview.html"}},
    {"MissionAtTheTop", {File("mission.sqm", "version=11;"), File("init.sqs", "")},
     {"mission Hold.Intro/mission.sqm", "mission Hold.Intro/init.sqs"}},
    {"Mixed",
     {File("@Tanks/addons/t.pbo", AddonPbo), File("@Tanks/Missions/T.Eden/mission.sqm", ""), File("extra/j.pbo", AddonPbo),
      File("pics/shot.jpg", "jpg"), File("Tanks.Abel.pbo", AddonPbo)},
     {"mod @Tanks/addons/t.pbo", "mod @Tanks/Missions/T.Eden/mission.sqm", "addon j.pbo", "other pics/shot.jpg",
      "mission Tanks.Abel.pbo"}},
    {"ReadmeOnly", {File("readme.txt", "nothing here")}, {"other readme.txt"}},
    {"SameNameTwice", {File("a/x.pbo", AddonPbo), File("b/X.pbo", AddonPbo)}, {"addon x.pbo", "refused X.pbo"}},
};

std::string LayoutName(const testing::TestParamInfo<std::tuple<LayoutCase, Format>>& info)
{
    static const char* const Formats[] = {"Zip", "SevenZip", "Tar", "TarGzip"};
    return std::string(std::get<0>(info.param).Name) + Formats[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         testing::Combine(testing::ValuesIn(Layouts), testing::Values(Format::Zip, Format::SevenZip, Format::TarGzip)),
                         LayoutName);

TEST(DownloadListingTest, ReadsARarAndAZipOfHandMadeBytes)
{
    const std::vector<Entry> entries = {File("Tanks/addons/tanks.pbo", AddonPbo), File("Readme.txt", "Desert tanks\r\nv1")};
    const std::vector<std::string> placed = {"mod Tanks/addons/tanks.pbo", "other Readme.txt"};
    EXPECT_EQ(Placed(StoredRar(entries)), placed);
    EXPECT_EQ(Placed(StoredZip(entries)), placed);
    const auto listing = download::ListDownloadBytes(StoredRar(entries), Codec, {});
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Files[1].FirstLine, "Desert tanks");
}

// Names that old packers stored in the code page of their system are read in the game's one,
// and the listing says so.
TEST(DownloadListingTest, ReadsNamesThatAreNotUtf8InTheGamesCodePage)
{
    const auto listing = download::ListDownloadBytes(StoredZip({File("\xD2\xE0\xED\xEA.pbo", AddonPbo)}), Codec, {});
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing->NamesInCodePage);
    EXPECT_EQ(listing->Files[0].Name, "\xD0\xA2\xD0\xB0\xD0\xBD\xD0\xBA.pbo"); // "Танк.pbo"
    EXPECT_FALSE(download::ListDownloadBytes(WriteDownload(Format::Zip, {File("Tanks.pbo", "")}), Codec, {})->NamesInCodePage);
}

using download::RefusalKind;

struct HostileCase {
    const char* Name;
    std::string Bytes;
    // The command line's English, and the kind that the window words.
    const char* Refusal;
    RefusalKind Kind;
    std::uint64_t Number = 0;
};

void PrintTo(const HostileCase& hostileCase, std::ostream* out)
{
    *out << hostileCase.Name;
}

class HostileEntryTest : public testing::TestWithParam<HostileCase> {};

// Each refused entry is listed with its reason and is never given a path to be written at.
TEST_P(HostileEntryTest, RefusesTheEntryWithItsReason)
{
    const auto& c = GetParam();
    const auto listing = download::ListDownloadBytes(c.Bytes, Codec, {});
    ASSERT_TRUE(listing) << listing.error().Text;
    ASSERT_GE(listing->Files.size(), 1u);
    const auto& hostile = listing->Files[0];
    ASSERT_TRUE(hostile.Refused);
    EXPECT_EQ(hostile.Refused->Text, c.Refusal);
    EXPECT_EQ(hostile.Refused->Refusal, c.Kind);
    EXPECT_EQ(hostile.Refused->Number, c.Number);
    EXPECT_TRUE(hostile.Path.empty());
    EXPECT_TRUE(listing->Files.size() == 1 || !listing->Files[1].Refused) << "the rest of the download is still listed";
}

const Entry Good = File("good.pbo", AddonPbo);

INSTANTIATE_TEST_SUITE_P(
    Entries, HostileEntryTest,
    testing::Values(HostileCase{"ClimbsOut", WriteDownload(Format::Zip, {File("../../evil.pbo", "x"), Good}),
                                "its name climbs out of its folder (\"..\")", RefusalKind::ClimbsOut},
                    HostileCase{"Absolute", WriteDownload(Format::Tar, {File("/tmp/evil.pbo", "x"), Good}),
                                "its name starts at the root of a disk", RefusalKind::StartsAtRoot},
                    HostileCase{"DriveLetter", StoredZip({File("C:\\evil.pbo", "x"), Good}), "its name names a drive or a stream (\":\")",
                                RefusalKind::NamesDrive},
                    HostileCase{"Device", WriteDownload(Format::Zip, {File("CON.pbo", "x"), Good}), "its name is a device of Windows",
                                RefusalKind::DeviceName},
                    HostileCase{"Symlink", WriteDownload(Format::Zip, {Special("link.pbo", EntryType::Symlink, "/etc/passwd"), Good}),
                                "it is a link, and links in a download are never followed", RefusalKind::Link},
                    HostileCase{"HardLink", WriteDownload(Format::Tar, {Special("hard.pbo", EntryType::HardLink, "/etc/passwd"), Good}),
                                "it is a link, and links in a download are never followed", RefusalKind::Link},
                    HostileCase{"DeviceFile", WriteDownload(Format::Tar, {Special("tty.pbo", EntryType::Device), Good}),
                                "it is a device, a pipe or a socket, not a file", RefusalKind::Special},
                    HostileCase{"Encrypted", WriteEncryptedZip({File("secret.pbo", "x")}), "it is encrypted", RefusalKind::Encrypted},
                    HostileCase{"NotInTheCodePage", StoredZip({File("\x98.pbo", "x"), Good}),
                                "its name is neither UTF-8 nor text of code page 1251", RefusalKind::NameNotText, 1251}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.Name; });

// libarchive's own words are the reason, and the kind says what could not be read: the
// download, its table, or the data of a file of it.
TEST(DownloadListingTest, RefusesADownloadThatCannotBeReadWithItsReason)
{
    const std::string zip = WriteDownload(Format::Zip, {File("a.pbo", std::string(5000, 'a')), File("b.pbo", "b")});
    const std::string sevenZip = WriteDownload(Format::SevenZip, {File("a.pbo", std::string(5000, 'a'))});
    const struct {
        std::string Bytes;
        RefusalKind Kind;
        const char* Subject;
    } cases[] = {{"not a download at all", RefusalKind::NotADownload, ""},
                 {std::string("RE~^\x1A\x07\x00old rar"), RefusalKind::NotADownload, ""},
                 {zip.substr(0, zip.size() / 2), RefusalKind::DataDamaged, "b.pbo"},
                 {sevenZip.substr(0, sevenZip.size() - 20), RefusalKind::Damaged, ""}};
    for (const auto& c : cases) {
        const auto listing = download::ListDownloadBytes(c.Bytes, Codec, {});
        ASSERT_FALSE(listing);
        EXPECT_FALSE(listing.error().Text.empty());
        EXPECT_EQ(listing.error().Refusal, c.Kind) << listing.error().Text;
        EXPECT_EQ(listing.error().Cause.Text, listing.error().Text);
        EXPECT_EQ(listing.error().Subject, c.Subject);
    }
}

TEST(DownloadListingTest, RefusesADownloadWhoseStatedSizesPassTheLimit)
{
    download::DownloadLimits limits;
    limits.MaxUnpackedBytes = 1000;
    const auto bytes = WriteDownload(Format::Zip, {File("a.pbo", std::string(600, 'a')), File("b.pbo", std::string(600, 'b'))});
    const auto listing = download::ListDownloadBytes(bytes, Codec, limits);
    ASSERT_FALSE(listing);
    EXPECT_EQ(listing.error().Text, "it would unpack to more than 0 MB, the most a download may unpack to");
    EXPECT_EQ(listing.error().Refusal, RefusalKind::OverSize);
    limits.MaxUnpackedBytes = std::uint64_t{5000} << 20;
    EXPECT_EQ(download::CheckUnpacked(limits.MaxUnpackedBytes + 1, limits.MaxUnpackedBytes, limits).error().Number, 5000u);

    limits = {};
    limits.RatioFreeBytes = 10000;
    const auto packed = WriteDownload(Format::Zip, {File("zeros.pbo", std::string(200000, '\0'))});
    const auto bomb = download::ListDownloadBytes(packed, Codec, limits);
    ASSERT_FALSE(bomb);
    EXPECT_EQ(bomb.error().Text, "it would unpack to more than 100 times its own size, as only a bomb does");
    EXPECT_EQ(bomb.error().Refusal, RefusalKind::OverRatio);
    EXPECT_EQ(bomb.error().Number, 100u);
}

TEST(DownloadListingTest, KnowsDownloadsByTheirNames)
{
    for (const char* name : {"a.zip", "B.RAR", "c.7z", "d.tar.gz", "e.TGZ", "f.tar.zst", "/x.y/g.tar.xz"})
        EXPECT_TRUE(download::IsDownloadPath(name)) << name;
    for (const char* name : {"a.pbo", "zip", ".zip.txt", "x.gz", "readme"})
        EXPECT_FALSE(download::IsDownloadPath(name)) << name;
}

} // namespace
