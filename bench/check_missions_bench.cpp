// Every mission of a game folder checked at once: 500 missions, a quarter of them packed, each
// mission.sqm between 50 KB and 2 MB as the editor writes them, against a folder of addons whose
// index cache is warm; beside one `cat` of the same mission files.
#include "bench_support.h"

#include "archive/pbo_writer.h"
#include "check/addon_index.h"
#include "check/mission_scan.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Runs = 5;
constexpr int Missions = 500;
constexpr int Addons = 200;
constexpr double SmallestSqm = 50.0 * 1024;
constexpr double LargestSqm = 2.0 * 1024 * 1024;

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes))
        throw std::runtime_error("cannot write " + path);
}

std::string AddonName(int addon)
{
    char name[32];
    std::snprintf(name, sizeof name, "Addon_%03d", addon);
    return name;
}

// The sizes grow evenly on a log scale, so that small missions are as many as large ones.
std::string MissionText(int mission)
{
    const double share = static_cast<double>(mission) / (Missions - 1);
    const auto size = static_cast<std::size_t>(SmallestSqm * std::pow(LargestSqm / SmallestSqm, share));
    std::string text = "version=11;\r\nclass Mission\r\n{\r\n\taddOns[]=\r\n\t{\r\n\t\t\"bis_resistance\",\r\n\t\t\""
                       + AddonName(mission % Addons) + "\"\r\n\t};\r\n\taddOnsAuto[]=\r\n\t{\r\n\t\t\""
                       + AddonName((mission * 7) % Addons) + "\"\r\n\t};\r\n\trandomSeed=4931;\r\n\tclass Groups\r\n\t{\r\n";
    for (int group = 0; text.size() < size; ++group) {
        text += "\t\tclass Item" + std::to_string(group) + "\r\n\t\t{\r\n\t\t\tside=\"WEST\";\r\n\t\t\tclass Vehicles\r\n"
                "\t\t\t{\r\n\t\t\t\titems=1;\r\n\t\t\t\tclass Item0\r\n\t\t\t\t{\r\n"
                "\t\t\t\t\tposition[]={9632.547852,47.915123,3887.491943};\r\n\t\t\t\t\tazimut=90.000000;\r\n"
                "\t\t\t\t\tid=" + std::to_string(group) + ";\r\n\t\t\t\t\tside=\"WEST\";\r\n"
                "\t\t\t\t\tvehicle=\"SoldierWB\";\r\n\t\t\t\t\tleader=1;\r\n\t\t\t\t\tskill=0.600000;\r\n"
                "\t\t\t\t\tinit=\"this setDammage 0; [this] exec \"\"init.sqs\"\"\";\r\n\t\t\t\t};\r\n\t\t\t};\r\n\t\t};\r\n";
    }
    text += "\t};\r\n};\r\nclass Intro\r\n{\r\n\taddOns[]=\r\n\t{\r\n\t\t\"bis_resistance\"\r\n\t};\r\n};\r\n";
    return text;
}

void MakeGame(const std::string& game)
{
    std::filesystem::create_directories(game + "AddOns");
    std::filesystem::create_directories(game + "MPMissions");
    for (int addon = 0; addon < Addons; ++addon) {
        const std::string config = "class CfgPatches { class " + AddonName(addon) + " { units[] = {}; }; };";
        // Every fifth one hidden, so that some missions need hidden addons.
        WriteFile(game + "AddOns/" + AddonName(addon) + (addon % 5 == 0 ? ".pbx" : ".pbo"),
                  archive_testing::PboWriter().Member("config.cpp", config).Member("data\\m.p3d", std::string(4096, 'm')).Bytes());
    }
    for (int mission = 0; mission < Missions; ++mission) {
        const std::string name = "Mission_" + std::to_string(mission) + ".Malden";
        if (mission % 4 == 0) {
            WriteFile(game + "MPMissions/" + name + ".pbo",
                      archive_testing::PboWriter().Member("mission.sqm", MissionText(mission)).Bytes());
            continue;
        }
        std::filesystem::create_directories(game + "MPMissions/" + name);
        WriteFile(game + "MPMissions/" + name + "/mission.sqm", MissionText(mission));
    }
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string game = scratch.Path() + "game/";
    MakeGame(game);
    const std::string cache = scratch.Path() + "cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);

    check::MissionScanRequest request;
    request.AddonFolders = {game + "AddOns/"};
    request.Places = {{game + "MPMissions/", "MPMissions"}};
    std::size_t checked = 0;
    const auto scan = [&] {
        const check::MissionScan done = check::ScanMissions(request, {}, {}, {});
        if (const platform::Status kept = check::KeepMissionScanCaches(done); !kept)
            throw std::runtime_error(kept.error().Text);
        checked = done.MissionsChecked;
    };
    // The first run writes the index cache, which every timed run then reads.
    scan();
    if (checked != Missions)
        throw std::runtime_error("not every mission was checked");
    const double cat = bench::BestCommandSeconds(
        Runs, "cd '" + game + "MPMissions' && find . -name mission.sqm -o -name '*.pbo' | xargs cat");
    const double seconds = bench::BestSeconds(Runs, scan);
    bench::Report("check-missions-500", seconds, "cat (mission files)", cat);
    return 0;
}
