#include "bare_renames.h"

#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace bench {

std::vector<std::string> HiddenNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < HiddenAddons; ++i)
        names.push_back("Addon_" + std::to_string(i * 2) + ".pbo");
    return names;
}

void RenameAll(const std::string& folder, const std::vector<std::string>& names, const char* from, const char* to)
{
    for (const auto& name : names) {
        const std::string base = name.substr(0, name.size() - 4);
        if (std::rename((folder + base + from).c_str(), (folder + base + to).c_str()) != 0)
            throw std::runtime_error("a bare rename failed");
    }
}

std::string MakeHideFolder(const std::string& parent)
{
    const std::string addons = parent + "addons/";
    std::filesystem::create_directory(addons);
    MakeFiles(addons, "Addon_", 2 * HiddenAddons, ".pbo", 16);
    return addons;
}

double BareHideSeconds(const std::string& folder, const std::vector<std::string>& names, int runs)
{
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        best = std::min(best, BestSeconds(1, [&] { RenameAll(folder, names, ".pbo", ".pbx"); }));
        RenameAll(folder, names, ".pbx", ".pbo");
    }
    return best;
}

} // namespace bench
