// Unpacking a 16 MiB config text packed into an archive member, beside `gzip -dc` of the same
// text: the decoder should be no slower than a standard tool doing the same job.
#include "bench_support.h"

#include "archive/lzss_packer.h"
#include "archive/pbo_reader.h"
#include "archive/pbo_writer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Runs = 9;
constexpr std::size_t TextSize = std::size_t{16} << 20;

// Generated class lines with varying numbers, as a large addon's config holds them.
std::string ConfigText()
{
    std::string text = "class CfgPatches\r\n{\r\n\tclass Tanks\r\n\t{\r\n\t\tunits[] = {};\r\n"
                       "\t\tweapons[] = {};\r\n\t\trequiredVersion = 1.85;\r\n\t};\r\n};\r\nclass CfgVehicles\r\n{\r\n";
    for (int i = 0; text.size() < TextSize; ++i) {
        const std::string n = std::to_string(i);
        text += "\tclass Vehicle" + n + " : Tank\r\n\t{\r\n\t\tdisplayName = \"Tank " + n + "\";\r\n\t\tarmor = "
            + std::to_string(200 + i * 37 % 900) + ";\r\n\t\tmaxSpeed = " + std::to_string(40 + i * 13 % 80)
            + ";\r\n\t\tmodel = \"\\tanks\\t" + std::to_string(i % 97) + ".p3d\";\r\n\t};\r\n";
    }
    text.resize(TextSize);
    return text;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string text = ConfigText();
    const std::string archive = scratch.Path() + "big.pbo";
    WriteFile(archive, archive_testing::PboWriter()
                           .Member("data\\tex.paa", std::string(4096, 'x'))
                           .PackedMember("config.cpp", text)
                           .Bytes());
    const std::string gzipped = scratch.Path() + "config.cpp.gz";
    WriteFile(scratch.Path() + "config.cpp", text);
    if (std::system(("gzip -c '" + scratch.Path() + "config.cpp' > '" + gzipped + "'").c_str()) != 0)
        throw std::runtime_error("cannot gzip the config text");

    const double gzip = bench::BestCommandSeconds(Runs, "gzip -dc '" + gzipped + "'");
    const double read = bench::BestSeconds(Runs, [&] {
        if (archive::ReadPboMember(archive, "config.cpp").Data != text)
            throw std::runtime_error("the reader did not unpack config.cpp");
    });

    bench::Report("lzss-16mib", read, "gzip -dc", gzip);
    return 0;
}
