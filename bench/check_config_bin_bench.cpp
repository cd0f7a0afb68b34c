// The index of a folder whose one addon has a 16 MB config.bin (a CfgPatches class, then many
// vehicle classes): the check reads its CfgPatches without turning the file into its whole text.
#include "bench_support.h"

#include "archive/binarized_config_writer.h"
#include "archive/pbo_writer.h"
#include "check/addon_index.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace archive_testing;

constexpr std::size_t ConfigSize = std::size_t{16} << 20;

std::string ConfigBin()
{
    ConfigClass vehicles{"CfgVehicles", "", {}};
    ConfigClass root{"", "", {Class({"CfgPatches", "", {Class({"Big", "", {Array("units", {"Big_Tank"}),
                                                                            Value("requiredVersion", 1.85f)}})}})}};
    // Every class repeats the same strings, so that its text is far larger than its bytes.
    const ConfigClass vehicle{"Tank", "Base", {Value("displayName", "A tank of the desert"), Value("armor", 400),
                                               Array("weapons", {"Gun", "MachineGun", 0.5f})}};
    for (std::size_t i = 0; i < ConfigSize / 28; ++i)
        vehicles.Entries.push_back(Class(vehicle));
    root.Entries.push_back(Class(vehicles));
    std::string bytes = TableLayoutBytes(root, 4);
    if (bytes.size() < ConfigSize)
        throw std::runtime_error("the config is only " + std::to_string(bytes.size()) + " bytes");
    return bytes;
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string addons = scratch.Path() + "addons/";
    std::filesystem::create_directories(addons);
    bench::RunInChild([&] {
        std::ofstream out(addons + "big.pbo", std::ios::binary | std::ios::trunc);
        if (!(out << PboWriter().Member("config.bin", ConfigBin()).Bytes()))
            throw std::runtime_error("cannot write the archive");
    });

    const double before = bench::PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    const check::AddonIndex index = check::BuildIndex(addons, {}, {}, {});
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (index.Archives.size() != 1 || index.Archives.front().Classes.size() != 1)
        throw std::runtime_error("the index is not whole: "
                                 + (index.Archives.empty() ? std::string() : bench::ReasonText(index.Archives.front().Problem)));
    std::fprintf(stderr, "indexed in %.2f s, %.1f MB on disk\n", seconds.count(),
                 static_cast<double>(std::filesystem::file_size(addons + "big.pbo")) / (1 << 20));
    bench::ReportMemory("check-config-bin-16mb-mb", bench::PeakMegabytes(), "before the indexing", before);
    return 0;
}
