// The index of a folder of 10,000 made-up addons: built without a cache, beside one `cat` of
// every archive's entry table (each in a file of its own), and built again from its cache.
#include "bench_support.h"

#include "archive/pbo_writer.h"
#include "check/addon_index.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Runs = 5;
constexpr int Addons = 10000;
constexpr int OtherMembers = 49;

std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::string ConfigText(int addon)
{
    const std::string name = Numbered("Addon_%05d", addon);
    return "class CfgPatches\r\n{\r\n\tclass " + name + "\r\n\t{\r\n\t\tunits[] = {\"" + name + "_Tank\", \"" + name
           + "_Jeep\", \"" + name + "_Truck\"};\r\n\t\tweapons[] = {};\r\n\t\trequiredVersion = 1.85;\r\n"
             "\t\trequiredAddons[] = {\"BIS_Resistance\", \"Addon_Base\"};\r\n\t};\r\n};\r\n"
             "class CfgVehicles\r\n{\r\n\tclass Tank;\r\n\tclass " + name + "_Tank : Tank { displayName = \"Tank\"; };\r\n};\r\n";
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes))
        throw std::runtime_error("cannot write " + path);
}

// The addons, and beside them the entry table of each in a file of its own.
void MakeFolders(const std::string& addons, const std::string& tables)
{
    std::filesystem::create_directories(addons);
    std::filesystem::create_directories(tables);
    for (int addon = 0; addon < Addons; ++addon) {
        archive_testing::PboWriter writer;
        for (int member = 0; member < OtherMembers; ++member)
            writer.Member(Numbered("data\\texture_%02d.paa", member), std::string(64 + member, 'x'));
        writer.Member("config.cpp", ConfigText(addon));
        WriteFile(addons + Numbered("Addon_%05d.pbo", addon), writer.Bytes());
        WriteFile(tables + Numbered("table_%05d.bin", addon), writer.TableBytes());
    }
}

void CheckIndex(const check::AddonIndex& index)
{
    if (index.Archives.size() != Addons || index.Archives.back().Classes.size() != 1
        || index.Archives.back().Classes.front().Units.size() != 3 || index.CacheProblem)
        throw std::runtime_error("the index is not whole: " + bench::ReasonText(index.CacheProblem));
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string addons = scratch.Path() + "addons/";
    const std::string tables = scratch.Path() + "tables/";
    const std::string cache = scratch.Path() + "cache/index.bin";
    MakeFolders(addons, tables);

    const double cat = bench::BestCommandSeconds(Runs, "cd '" + tables + "' && echo *.bin | xargs cat");
    const double cold = bench::BestSeconds(Runs, [&] {
        std::filesystem::remove(cache);
        CheckIndex(check::BuildIndex(addons, cache, {}, {}));
    });
    const double warm = bench::BestSeconds(Runs, [&] { CheckIndex(check::BuildIndex(addons, cache, {}, {})); });

    bench::Report("check-10k-cold", cold, "cat (entry tables)", cat);
    bench::ReportMilliseconds("check-10k-warm", warm, "cat (entry tables)", cat);
    return 0;
}
