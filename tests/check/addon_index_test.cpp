#include "check/addon_index.h"

#include "archive/binarized_config_writer.h"
#include "archive/pbo_writer.h"
#include "check/index_cache.h"
#include "platform/file_system.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace check {

void PrintTo(const IndexedClass& indexed, std::ostream* out)
{
    *out << indexed.Name << " units=" << testing::PrintToString(indexed.Units)
         << " weapons=" << testing::PrintToString(indexed.Weapons)
         << " requiredAddons=" << testing::PrintToString(indexed.RequiredAddons) << " version=" << indexed.RequiredVersion;
}

} // namespace check

namespace {

using archive_testing::PboWriter;
using check::IndexedArchive;
using check::IndexedClass;
using testing_support::TempFolder;

std::string Config(const std::string& name, const std::string& unit)
{
    return "class CfgPatches\r\n{\r\n\tclass " + name + "\r\n\t{\r\n\t\tunits[] = {\"" + unit
           + "\"};\r\n\t\tweapons[] = {\"Gun\"};\r\n\t\trequiredVersion = 1.85;\r\n"
             "\t\trequiredAddons[] = {\"BIS_Resistance\", \"Base\"};\r\n\t};\r\n};\r\n";
}

IndexedClass Class(const std::string& name, const std::string& unit)
{
    return {name, {unit}, {"Gun"}, {"BIS_Resistance", "Base"}, "1.85"};
}

std::string Archive(const std::string& name, const std::string& unit)
{
    return PboWriter().Member("data\\tex.paa", "texture").Member("config.cpp", Config(name, unit)).Bytes();
}

check::AddonIndex Build(const TempFolder& folder, const std::string& cachePath,
                        std::vector<std::pair<std::size_t, std::size_t>>* told = nullptr)
{
    const check::IndexProgress progress = [&](std::size_t read, std::size_t toRead) {
        if (told)
            told->emplace_back(read, toRead);
    };
    return check::BuildIndex(folder.Path(), cachePath, progress, {});
}

std::vector<std::string> NamesOf(const check::AddonIndex& index)
{
    std::vector<std::string> names;
    for (const IndexedArchive& archive : index.Archives)
        names.push_back(archive.FileName);
    return names;
}

const IndexedArchive& Find(const check::AddonIndex& index, const std::string& name)
{
    for (const IndexedArchive& archive : index.Archives)
        if (archive.FileName == name)
            return archive;
    throw std::runtime_error(name + " is not in the index");
}

// Writes a file whose write time is whole seconds, so that a test can set it again exactly: the C
// library on Windows sets no finer times.
void WriteFile(const TempFolder& folder, const std::string& name, const std::string& bytes)
{
    folder.Write(name, bytes);
    const auto time = std::filesystem::last_write_time(folder / name);
    std::filesystem::last_write_time(folder / name, std::chrono::floor<std::chrono::seconds>(time));
}

// New content of the same size under the old write time, which only a read of the file would see.
void ReplaceUnnoticed(const TempFolder& folder, const std::string& name, const std::string& content)
{
    const auto time = std::filesystem::last_write_time(folder / name);
    ASSERT_EQ(content.size(), folder.Read(name).size());
    folder.Write(name, content);
    std::filesystem::last_write_time(folder / name, time);
}

TEST(AddonIndexTest, ReadsTheClassesOfEveryArchiveInCaptionOrder)
{
    const TempFolder folder;
    folder.Write("tanks.pbo", Archive("Tanks", "T72"));
    folder.Write("Jeeps.PBX", Archive("Jeeps", "UAZ"));
    folder.Write("Plain.pbo", PboWriter().Member("data\\tex.paa", "texture").Bytes());
    folder.Write("Capital.pbo", PboWriter().Member("Config.CPP", Config("Capital", "M1")).Bytes());
    folder.Write("readme.txt", "not an addon");
    folder.Write("pbo", "not an addon either");
    std::filesystem::create_directory(folder / "Folder.pbo");

    const check::AddonIndex index = Build(folder, "");

    EXPECT_EQ(NamesOf(index), (std::vector<std::string>{"Capital.pbo", "Jeeps.PBX", "Plain.pbo", "tanks.pbo"}));
    EXPECT_EQ(Find(index, "Capital.pbo").Classes, std::vector<IndexedClass>{Class("Capital", "M1")});
    const IndexedArchive& tanks = Find(index, "tanks.pbo");
    EXPECT_EQ(tanks.Classes, std::vector<IndexedClass>{Class("Tanks", "T72")});
    EXPECT_EQ(tanks.Size, folder.Read("tanks.pbo").size());
    EXPECT_EQ(Find(index, "Jeeps.PBX").Classes, std::vector<IndexedClass>{Class("Jeeps", "UAZ")});
    // An archive without a config declares nothing, and that is no fault of it.
    EXPECT_EQ(Find(index, "Plain.pbo"), (IndexedArchive{"Plain.pbo", Find(index, "Plain.pbo").Size,
                                                         Find(index, "Plain.pbo").ModifiedTime, {}, std::nullopt}));
    for (const IndexedArchive& archive : index.Archives) {
        EXPECT_EQ(testing_support::ReasonText(archive.Problem), "") << archive.FileName;
        EXPECT_NE(archive.ModifiedTime, 0) << archive.FileName;
    }
}

TEST(AddonIndexTest, SaysWhyAnArchiveCouldNotBeReadAndKeepsWhatWasRead)
{
    const std::string noTable = "the archive cannot be read: it is not a PBO archive, or its table of members is cut short";
    const std::string full = Archive("Tanks", "T72");
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Problem; // empty: any reason will do, as long as there is one
        std::vector<IndexedClass> Classes;
    } cases[] = {
        {"cut in its table", full.substr(0, 10), noTable, {}},
        {"empty", "", noTable, {}},
        // Its config read as far as the cut would pass for one with a syntax error.
        {"cut in its config", full.substr(0, full.size() - 40),
         "the archive is cut short: its members' data run past the end of the file", {}},
        {"encrypted config",
         PboWriter().Member("config.cpp", Config("Tanks", "T72"), archive_testing::EncryptedMethod).Bytes(),
         "config.cpp is encrypted and cannot be shown",
         {}},
        {"config that stops midway",
         PboWriter()
             .Member("config.cpp", "class CfgPatches {\n class Tanks { units[] = {\"T72\"}; };\n"
                                   " class Broken { units[] = {a;} };\n};\n")
             .Bytes(),
         "",
         {{"Tanks", {"T72"}, {}, {}, ""}}},
    };
    const TempFolder folder;
    for (const auto& c : cases)
        folder.Write(std::string(c.Name) + ".pbo", c.Bytes);

    const check::AddonIndex index = Build(folder, "");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const IndexedArchive& archive = Find(index, std::string(c.Name) + ".pbo");
        EXPECT_TRUE(archive.Problem);
        if (!c.Problem.empty()) {
            EXPECT_EQ(testing_support::ReasonText(archive.Problem), c.Problem);
        }
        // What the reader made of the class it stopped in is its own affair.
        ASSERT_GE(archive.Classes.size(), c.Classes.size());
        EXPECT_EQ(std::vector<IndexedClass>(archive.Classes.begin(), archive.Classes.begin() + c.Classes.size()), c.Classes);
    }
}

// The game's own config as it ships: binarized, declaring the classes under CfgPatches.
std::string BinarizedConfig(const std::vector<std::string>& classes)
{
    namespace config = archive_testing;
    config::ConfigClass patches{"CfgPatches", "", {}};
    for (const std::string& name : classes) {
        patches.Entries.push_back(
            config::Class({name, "", {config::Array("units", {}), config::Value("requiredVersion", 1.96f)}}));
    }
    return config::TableLayoutBytes({"", "", {config::Class(patches), config::Class({"CfgVehicles", "", {}})}}, 2);
}

std::string TextConfig(const std::string& name)
{
    return "class CfgPatches { class " + name + " { units[] = {}; }; };";
}

std::vector<std::string> GameClassesOf(const check::AddonIndex& index)
{
    std::vector<std::string> names;
    for (const IndexedArchive& file : index.GameConfig.Files) {
        for (const IndexedClass& indexed : file.Classes)
            names.push_back(indexed.Name);
    }
    return names;
}

TEST(AddonIndexTest, ReadsTheGamesOwnConfigBesideTheAddonFolder)
{
    const std::string program = "ColdWarAssault.exe";
    const struct {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Files; // under the game's folder
        std::string AddonFolder;
        std::vector<std::string> Classes;
        bool Known;
        std::string Problem; // of the first file that has one
    } cases[] = {
        {"binarized, names in any case",
         {{"BIN/Config.bin", BinarizedConfig({"BIS_Resistance", "BIS_WeaponPack"})}},
         "AddOns/",
         {"BIS_Resistance", "BIS_WeaponPack"},
         true,
         ""},
        {"text, with an include from beside it",
         {{"bin/config.cpp", "#include \"patches.hpp\"\n"}, {"bin/patches.hpp", TextConfig("BIS_Uaz")}},
         "AddOns/",
         {"BIS_Uaz"},
         true,
         ""},
        {"the binarized one before the text",
         {{"bin/config.bin", BinarizedConfig({"FromBin"})}, {"bin/config.cpp", TextConfig("FromText")}},
         "AddOns/",
         {"FromBin"},
         true,
         ""},
        {"dta archives, with a config or without",
         {{"DTA/Data.pbo", PboWriter().Member("data\\tex.paa", "x").Bytes()},
          {"DTA/bin.PBO", PboWriter().Member("config.cpp", TextConfig("BIS_Dta")).Bytes()}},
         "AddOns/",
         {"BIS_Dta"},
         true,
         ""},
        {"the game's and the expansion's, from the expansion's addon folder",
         {{"bin/config.bin", BinarizedConfig({"BIS_Main"})},
          {"Res/bin/config.bin", BinarizedConfig({"BIS_Resistance"})},
          {"Res/dta/res.pbo", PboWriter().Member("config.cpp", TextConfig("BIS_ResDta")).Bytes()}},
         "Res/AddOns/",
         {"BIS_Main", "BIS_Resistance", "BIS_ResDta"},
         true,
         ""},
        {"absent", {}, "AddOns/", {}, false, ""},
        {"damaged", {{"bin/config.bin", BinarizedConfig({"BIS_Resistance"}).substr(0, 30)}}, "AddOns/", {}, false,
         "config.bin: the binarized config is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempFolder root;
        std::filesystem::create_directories(root / "Game/AddOns");
        std::filesystem::create_directories(root / "Game/Res/AddOns");
        root.Write("Game/" + program, "");
        for (const auto& [name, bytes] : c.Files) {
            std::filesystem::create_directories(std::filesystem::path(root / ("Game/" + name)).parent_path());
            root.Write("Game/" + name, bytes);
        }
        const std::string addons = root / ("Game/" + c.AddonFolder);
        root.Write("Game/" + c.AddonFolder + "a.pbo", Archive("A", "U"));

        const check::AddonIndex index = check::BuildIndex(addons, "", {}, {});

        EXPECT_EQ(index.GameConfig.InstallFolder, root / "Game/");
        EXPECT_EQ(GameClassesOf(index), c.Classes);
        EXPECT_EQ(index.GameConfig.Known(), c.Known);
        const auto problem = std::find_if(index.GameConfig.Files.begin(), index.GameConfig.Files.end(),
                                          [](const IndexedArchive& file) { return file.Problem.has_value(); });
        EXPECT_EQ(problem == index.GameConfig.Files.end() ? "" : problem->Problem->Text.substr(0, c.Problem.size()), c.Problem);
        EXPECT_EQ(NamesOf(index), std::vector<std::string>{"a.pbo"});
    }
}

TEST(AddonIndexTest, TakesTheGamesOwnConfigFromTheCacheUntilItChanges)
{
    const TempFolder root;
    std::filesystem::create_directories(root / "Game/AddOns");
    std::filesystem::create_directories(root / "Game/bin");
    WriteFile(root, "Game/bin/config.bin", BinarizedConfig({"BIS_One"}));
    WriteFile(root, "Game/AddOns/a.pbo", Archive("A", "U"));
    const std::string addons = root / "Game/AddOns/";
    const std::string cache = root / "index.bin";
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const auto build = [&] {
        told.clear();
        return check::BuildIndex(addons, cache, [&](std::size_t read, std::size_t toRead) { told.emplace_back(read, toRead); }, {});
    };
    ASSERT_EQ(GameClassesOf(build()), std::vector<std::string>{"BIS_One"});
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{2, 2}));

    ReplaceUnnoticed(root, "Game/bin/config.bin", BinarizedConfig({"BIS_Two"}));
    EXPECT_EQ(GameClassesOf(build()), std::vector<std::string>{"BIS_One"});
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{0, 0}));

    std::filesystem::last_write_time(root / "Game/bin/config.bin",
                                     std::filesystem::last_write_time(root / "Game/bin/config.bin") + std::chrono::seconds(2));
    EXPECT_EQ(GameClassesOf(build()), std::vector<std::string>{"BIS_Two"});
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{1, 1}));
}

TEST(AddonIndexTest, TakesAnUnchangedArchiveFromTheCacheEvenAfterAHideOrUnhide)
{
    const TempFolder folder;
    const std::string cache = folder / "cache/deeper/index.bin";
    WriteFile(folder, "tanks.pbo", Archive("Tanks", "T72"));
    WriteFile(folder, "jeeps.pbx", Archive("Jeeps", "UAZ"));
    WriteFile(folder, "boats.pbo", Archive("Boats", "RHIB"));
    ASSERT_EQ(testing_support::ReasonText(Build(folder, cache).CacheProblem), "");
    ASSERT_TRUE(folder.Exists("cache/deeper/index.bin"));

    // Content that the cache does not know, under the same size and time: only a read would show it.
    ReplaceUnnoticed(folder, "tanks.pbo", Archive("Tanks", "T80"));
    ReplaceUnnoticed(folder, "jeeps.pbx", Archive("Jeeps", "GAZ"));
    ReplaceUnnoticed(folder, "boats.pbo", Archive("Boats", "LCVP"));
    ASSERT_TRUE(platform::RenameNoReplace(folder / "tanks.pbo", folder / "tanks.pbx"));
    ASSERT_TRUE(platform::RenameNoReplace(folder / "jeeps.pbx", folder / "jeeps.pbo"));
    std::filesystem::last_write_time(folder / "boats.pbo",
                                     std::filesystem::last_write_time(folder / "boats.pbo") + std::chrono::seconds(2));
    std::vector<std::pair<std::size_t, std::size_t>> told;

    const check::AddonIndex index = Build(folder, cache, &told);

    EXPECT_EQ(Find(index, "tanks.pbx").Classes, std::vector<IndexedClass>{Class("Tanks", "T72")});
    EXPECT_EQ(Find(index, "jeeps.pbo").Classes, std::vector<IndexedClass>{Class("Jeeps", "UAZ")});
    // Another write time is another file.
    EXPECT_EQ(Find(index, "boats.pbo").Classes, std::vector<IndexedClass>{Class("Boats", "LCVP")});
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{1, 1}));
}

TEST(AddonIndexTest, RewritesTheCacheOnlyWhenSomethingChanged)
{
    const TempFolder folder;
    const std::string cache = folder / "index.bin";
    WriteFile(folder, "tanks.pbo", Archive("Tanks", "T72"));
    WriteFile(folder, "jeeps.pbo", Archive("Jeeps", "UAZ"));
    // A copy that kept its time, hidden beside the original: both match one key, size and time.
    WriteFile(folder, "tanks.pbx", folder.Read("tanks.pbo"));
    std::filesystem::last_write_time(folder / "tanks.pbx", std::filesystem::last_write_time(folder / "tanks.pbo"));
    ASSERT_EQ(testing_support::ReasonText(Build(folder, cache).CacheProblem), "");
    const auto old = std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(cache)) - std::chrono::hours(1);
    std::filesystem::last_write_time(cache, old);

    (void)Build(folder, cache);
    EXPECT_EQ(std::filesystem::last_write_time(cache), old);

    std::filesystem::remove(folder / "jeeps.pbo");
    const check::AddonIndex index = Build(folder, cache);
    EXPECT_NE(std::filesystem::last_write_time(cache), old);
    const auto kept = check::ReadIndexCache(folder.Read("index.bin"), folder.Path());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Archives.size(), 2u);
    EXPECT_EQ(kept->Archives.front().Key, "tanks");
    EXPECT_EQ(kept->Archives.back().Key, "tanks");
    EXPECT_EQ(NamesOf(index), (std::vector<std::string>{"tanks.pbo", "tanks.pbx"}));
}

TEST(AddonIndexTest, IgnoresAndRewritesACacheFileThatCannotBeTrusted)
{
    const TempFolder folder;
    const TempFolder otherFolder;
    const std::string cache = folder / "index.bin";
    WriteFile(folder, "tanks.pbo", Archive("Tanks", "T72"));
    WriteFile(otherFolder, "tanks.pbo", folder.Read("tanks.pbo"));
    std::filesystem::last_write_time(otherFolder / "tanks.pbo", std::filesystem::last_write_time(folder / "tanks.pbo"));
    (void)Build(folder, cache);
    const std::string good = folder.Read("index.bin");
    (void)Build(otherFolder, otherFolder / "index.bin");
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 1);
    ReplaceUnnoticed(folder, "tanks.pbo", Archive("Tanks", "T80"));

    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"a changed byte", flipped},
        {"cut short", good.substr(0, good.size() - 1)},
        {"empty", ""},
        {"foreign", std::string(good.size(), 'x')},
        {"another folder's", otherFolder.Read("index.bin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("index.bin", c.Bytes);

        const check::AddonIndex index = Build(folder, cache);

        EXPECT_EQ(Find(index, "tanks.pbo").Classes, std::vector<IndexedClass>{Class("Tanks", "T80")});
        const auto rewritten = check::ReadIndexCache(folder.Read("index.bin"), folder.Path());
        ASSERT_TRUE(rewritten);
        EXPECT_EQ(rewritten->Archives.front().Classes, std::vector<IndexedClass>{Class("Tanks", "T80")});
    }
}

TEST(AddonIndexTest, GivesTheIndexWhenTheCacheCannotBeWritten)
{
    const TempFolder folder;
    folder.Write("tanks.pbo", Archive("Tanks", "T72"));
    folder.Write("file", "a file where the cache's folder would be");

    const check::AddonIndex index = Build(folder, folder / "file/index.bin");

    EXPECT_TRUE(index.CacheProblem);
    EXPECT_EQ(Find(index, "tanks.pbo").Classes, std::vector<IndexedClass>{Class("Tanks", "T72")});
}

// Another program renames and rewrites archives between the listing and their reading: what
// was read then is not what the folder holds, so it is said and never kept.
TEST(AddonIndexTest, SaysTheFolderChangedAndCachesNothingOfWhatChangedWhileItWasRead)
{
    const TempFolder folder;
    for (const char* name : {"a", "b", "c"})
        folder.Write(std::string(name) + ".pbo", Archive(std::string("C") + name, "U"));
    const std::string cache = folder / "index.bin";
    const check::IndexProgress renameFirst = [&](std::size_t read, std::size_t) {
        if (read > 0)
            return;
        std::filesystem::rename(folder / "a.pbo", folder / "a.pbx");
        folder.Write("b.pbo", Archive("Cb", "a unit of a longer name"));
    };

    const check::AddonIndex raced = check::BuildIndex(folder.Path(), cache, renameFirst, {});
    EXPECT_TRUE(raced.FolderChanged);
    EXPECT_TRUE(Find(raced, "a.pbo").ReadFailedForNow);
    EXPECT_TRUE(Find(raced, "b.pbo").ReadFailedForNow);
    EXPECT_FALSE(Find(raced, "c.pbo").ReadFailedForNow);
    EXPECT_EQ(testing_support::ReasonText(raced.CacheProblem), "");

    std::vector<std::pair<std::size_t, std::size_t>> told;
    const check::AddonIndex again = Build(folder, cache, &told);
    EXPECT_FALSE(again.FolderChanged);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), (std::pair<std::size_t, std::size_t>{0, 2})) << "a.pbx and b.pbo read again, c.pbo cached";
    EXPECT_EQ(Find(again, "b.pbo").Classes, std::vector<IndexedClass>{Class("Cb", "a unit of a longer name")});
}

TEST(AddonIndexTest, ToldProgressEndsWithEveryArchiveRead)
{
    const TempFolder folder;
    constexpr std::size_t Count = 130;
    for (std::size_t i = 0; i < Count; ++i)
        folder.Write("addon" + std::to_string(i) + ".pbo", Archive("A" + std::to_string(i), "U"));
    std::vector<std::pair<std::size_t, std::size_t>> told;

    (void)Build(folder, "", &told);

    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{Count, Count}));
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_LT(told[i - 1].first, told[i].first);
        EXPECT_EQ(told[i].second, Count);
    }
}

// An index of a folder that was not read would pass for a folder without addons.
TEST(AddonIndexTest, GivesTheReasonAndNoIndexOrCacheForAFolderThatCannotBeListed)
{
    const TempFolder folder;
    folder.Write("file.pbo", Archive("F", "U"));
    std::filesystem::create_directory(folder / "gone");
    const std::string gone = folder / "gone/";
    std::filesystem::remove(gone);
    for (const std::string& path : {folder / "file.pbo/", gone}) {
        SCOPED_TRACE(path);
        const check::AddonIndex index = check::BuildIndex(path, folder / "index.bin", {}, {});
        EXPECT_TRUE(index.ListingProblem);
        EXPECT_TRUE(index.Archives.empty());
        EXPECT_FALSE(folder.Exists("index.bin"));
    }
}

#ifndef _WIN32
// Opening a pipe to read it waits for a writer, which would hang the check.
TEST(AddonIndexTest, ReadsNoPipeOrDeviceNamedAsAnArchive)
{
    const TempFolder folder;
    folder.Write("tanks.pbo", Archive("Tanks", "T72"));
    ASSERT_EQ(::mkfifo((folder / "pipe.pbo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.pbx");
    const check::AddonIndex index = Build(folder, "");
    EXPECT_EQ(NamesOf(index), std::vector<std::string>{"tanks.pbo"});
}
#endif

TEST(AddonIndexTest, StopsBetweenArchivesAndWritesNoCache)
{
    const TempFolder folder;
    constexpr std::size_t Count = 100;
    for (std::size_t i = 0; i < Count; ++i)
        folder.Write("addon" + std::to_string(1000 + i) + ".pbo", Archive("A" + std::to_string(i), "U"));
    std::stop_source stop;
    const check::IndexProgress progress = [&](std::size_t read, std::size_t) {
        if (read > 0)
            stop.request_stop();
    };

    const check::AddonIndex index = check::BuildIndex(folder.Path(), folder / "index.bin", progress, stop.get_token());

    ASSERT_FALSE(index.Archives.empty());
    EXPECT_LT(index.Archives.size(), Count);
    EXPECT_EQ(index.Archives.front().FileName, "addon1000.pbo");
    for (const IndexedArchive& archive : index.Archives)
        EXPECT_EQ(archive.Classes.size(), 1u) << archive.FileName;
    EXPECT_FALSE(folder.Exists("index.bin"));
}

#ifndef _WIN32
TEST(AddonIndexTest, LeavesOutTheArchiveWhoseReadingAStopCutShort)
{
    const TempFolder folder;
    folder.Write("a.pbo", Archive("A", "U"));
    // Long to read: its config includes many members of whitespace, each charged as it is read.
    PboWriter slow;
    std::string config;
    for (int i = 0; i < 100; ++i) {
        const std::string member = "m" + std::to_string(i) + ".h";
        config += "#include \"" + member + "\"\n";
        slow.Member(member, std::string(512 * 1024, ' '));
    }
    folder.Write("b.pbo", slow.Member("config.cpp", config + Config("B", "U")).Bytes());
    // The stop comes as soon as the index opens b.pbo.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (folder / "b.pbo").c_str(), IN_OPEN), 0);
    std::stop_source stop;
    std::thread stopper([&] {
        pollfd opened {watch, POLLIN, 0};
        if (::poll(&opened, 1, 60'000) == 1)
            stop.request_stop();
    });

    const check::AddonIndex index = check::BuildIndex(folder.Path(), folder / "index.bin", {}, stop.get_token());
    stopper.join();
    ::close(watch);

    EXPECT_TRUE(stop.stop_requested());
    EXPECT_EQ(NamesOf(index), std::vector<std::string>{"a.pbo"});
    EXPECT_FALSE(folder.Exists("index.bin"));
}
#endif

} // namespace
