// The check of a load set of 5 folders of 4,000 made-up addons each (the game's AddOns and four
// mods, a tenth of the names of the last three also in the first): with every folder's cache warm,
// and without any cache beside one `cat` of every archive's entry table, each in a file of its own.
#include "bench_support.h"

#include "archive/pbo_writer.h"
#include "check/check_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Runs = 5;
constexpr int Folders = 5;
constexpr int AddonsPerFolder = 4000;
constexpr int OtherMembers = 49;

std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::string ConfigText(const std::string& name)
{
    return "class CfgPatches\r\n{\r\n\tclass " + name + "\r\n\t{\r\n\t\tunits[] = {\"" + name + "_Tank\"};\r\n"
           "\t\tweapons[] = {};\r\n\t\trequiredVersion = 1.85;\r\n\t\trequiredAddons[] = {\"Addon_0_00000\"};\r\n"
           "\t};\r\n};\r\n";
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes))
        throw std::runtime_error("cannot write " + path);
}

// Folder 0 is the game's AddOns; folder n is mod "@Mod_n", the first tenth of whose names are
// those of "@Mod_1" from the second mod on, so that the load skips all but one copy of each.
void MakeFolders(const std::string& game, const std::string& tables)
{
    std::filesystem::create_directories(tables);
    std::filesystem::create_directories(game);
    WriteFile(game + "flashpoint.exe", "");
    for (int folder = 0; folder < Folders; ++folder) {
        const std::string addons = folder == 0 ? game + "AddOns/" : game + Numbered("@Mod_%d", folder) + "/addons/";
        std::filesystem::create_directories(addons);
        for (int addon = 0; addon < AddonsPerFolder; ++addon) {
            const bool shared = folder > 1 && addon < AddonsPerFolder / 10;
            const std::string name = Numbered("Addon_%d_", shared ? 1 : folder) + Numbered("%05d", addon);
            archive_testing::PboWriter writer;
            for (int member = 0; member < OtherMembers; ++member)
                writer.Member(Numbered("data\\texture_%02d.paa", member), std::string(64 + member, 'x'));
            writer.Member("config.cpp", ConfigText(name));
            WriteFile(addons + name + ".pbo", writer.Bytes());
            WriteFile(tables + Numbered("table_%d_", folder) + Numbered("%05d.bin", addon), writer.TableBytes());
        }
    }
}

check::CheckRun Checked(const check::CheckRequest& request)
{
    check::CheckRun run = check::RunCheck(request, {}, {});
    const std::size_t expected = Folders * AddonsPerFolder - (Folders - 2) * (AddonsPerFolder / 10);
    if (!run.Checked || run.Report.ArchivesChecked != expected || run.Report.SomethingMissing())
        throw std::runtime_error("the check did not cover the load set: " + std::to_string(run.Report.ArchivesChecked));
    return run;
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string game = scratch.Path() + "game/";
    const std::string tables = scratch.Path() + "tables/";
    const std::string cache = scratch.Path() + "cache/";
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    MakeFolders(game, tables);

    const auto set = mods::ParseLoadSet(game::Game::OperationFlashpoint, "@Mod_1;@Mod_2;@Mod_3;@Mod_4");
    const check::CheckRequest request{game + "AddOns/", std::nullopt, 1252, "1.96", *set, mods::RootsOf(game, {})};

    const double cat = bench::BestCommandSeconds(Runs, "cd '" + tables + "' && echo *.bin | xargs cat");
    const double cold = bench::BestSeconds(Runs, [&] {
        std::filesystem::remove_all(cache);
        const check::CheckRun run = Checked(request);
        if (const std::string problem = check::KeepCheckCaches(run); !problem.empty())
            throw std::runtime_error(problem);
    });
    const double warm = bench::BestSeconds(Runs, [&] { (void)Checked(request); });

    bench::Report("load-check-5x4k-cold", cold, "cat (entry tables)", cat);
    bench::ReportMilliseconds("load-check-5x4k-warm", warm, "cat (entry tables)", cat);
    return 0;
}
