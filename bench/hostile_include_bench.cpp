// An addon whose config.cpp includes 40 times a packed member of 64 MiB of NUL bytes, once with a
// right checksum and once with a wrong one: reading its information and its CfgPatches should
// unpack the member once per reading and keep none of it, whatever the number of includes.
#include "bench_support.h"

#include "archive/addon_info.h"
#include "archive/lzss_packer.h"
#include "archive/pbo_writer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Includes = 40;
constexpr std::size_t MemberSize = std::size_t{64} << 20;

void WriteArchive(const std::string& path, bool rightChecksum)
{
    std::string config;
    for (int i = 0; i < Includes; ++i)
        config += "#include \"z.h\"\n";
    config += "class CfgPatches { class Hostile { units[] = {}; requiredVersion = 1.85; }; };\n";
    std::string packed = archive_testing::PackLzss(std::string(MemberSize, '\0'));
    if (!rightChecksum)
        packed.back() = static_cast<char>(packed.back() ^ 1);
    const std::string bytes =
        archive_testing::PboWriter().Member("config.cpp", config).RawPackedMember("z.h", MemberSize, packed).Bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string right = scratch.Path() + "right.pbo";
    const std::string wrong = scratch.Path() + "wrong.pbo";
    bench::RunInChild([&] {
        WriteArchive(right, true);
        WriteArchive(wrong, false);
    });

    const double before = bench::PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    const archive::AddonInfo info = archive::ReadAddonInfo(right);
    const archive::AddonInfo damaged = archive::ReadAddonInfo(wrong);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (info.Name != "Hostile" || damaged.Name != "Hostile")
        throw std::runtime_error("the classes were not read: " + bench::ReasonText(info.Problem)
                                 + bench::ReasonText(damaged.Problem));
    std::fprintf(stderr, "both archives read in %.2f s\n", seconds.count());
    bench::ReportMemory("hostile-include-40x64mib-mb", bench::PeakMegabytes(), "before the reading", before);
    return 0;
}
