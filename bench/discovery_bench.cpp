// Finding the game in a made-up home with 10 Steam libraries and 3 prefixes (the Wine prefix and
// two Proton prefixes), each prefix's system.reg the size of a fresh Wine prefix's, beside bare
// reads of the same files.
#include "bench_support.h"

#include "game/discovery.h"
#include "game/places.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 20;
constexpr int Libraries = 10;
constexpr int RegistryKeys = 9000;

void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// About 1.7 MB, as wineboot writes it; none of its keys is one of the game's.
std::string SystemReg()
{
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    for (int key = 0; key < RegistryKeys; ++key) {
        const std::string n = std::to_string(key);
        text += "[Software\\\\Classes\\\\CLSID\\\\{0000" + n + "-0000-0000-C000-000000000046}] 1600000000\n"
                "#time=1d6a2b3c4d5e6f7\n@=\"Component class " + n + "\"\n\"ThreadingModel\"=\"Both\"\n"
                "\"InprocServer32\"=\"C:\\\\windows\\\\system32\\\\component" + n + ".dll\"\n\n";
    }
    return text;
}

// The files that discovery reads, read whole and nothing more.
std::size_t ReadBare(const std::vector<std::string>& files)
{
    std::size_t bytes = 0;
    for (const auto& file : files) {
        std::string content(std::filesystem::file_size(file), '\0');
        std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(content.size()));
        bytes += content.size();
    }
    return bytes;
}

} // namespace

int main()
{
    bench::ScratchFolder scratch;
    const std::string home = scratch.Path() + "home";
    const std::string steam = home + "/.local/share/Steam";
    const std::string registry = SystemReg();
    std::vector<std::string> files{home + "/.wine/system.reg", steam + "/steamapps/libraryfolders.vdf"};
    Write(files[0], registry);

    std::string libraries = "\"libraryfolders\"\n{\n";
    for (int index = 0; index < Libraries; ++index) {
        const std::string library = index == 0 ? steam : scratch.Path() + "library" + std::to_string(index);
        std::filesystem::create_directories(library + "/steamapps/common");
        libraries += "\t\"" + std::to_string(index) + "\"\n\t{\n\t\t\"path\"\t\t\"" + library + "\"\n\t}\n";
        if (index == 4 || index == 9) {
            files.push_back(library + "/steamapps/compatdata/65790/pfx/system.reg");
            Write(files.back(), registry);
        }
        if (index == 9) {
            std::filesystem::create_directories(library + "/steamapps/common/ARMA Cold War Assault/AddOns");
            files.push_back(library + "/steamapps/appmanifest_65790.acf");
            Write(files.back(), "\"AppState\"\n{\n\t\"installdir\"\t\t\"ARMA Cold War Assault\"\n}\n");
        }
    }
    Write(files[1], libraries + "}\n");

    const game::Places places = game::UnixPlaces({home, {}, {}});
    if (game::Discover(places).Installs.size() != 1)
        throw std::runtime_error("the made-up home does not give the one install it holds");

    std::size_t read = 0;
    const double bare = bench::BestSeconds(Runs, [&] { read += ReadBare(files); });
    const double discovery = bench::BestSeconds(Runs, [&] { read += game::Discover(places).Installs.size(); });
    std::fprintf(stderr, "%zu\n", read % 2);
    bench::ReportMilliseconds("discovery-10-libraries", discovery, "bare reads of its files", bare);
}
