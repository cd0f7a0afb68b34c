#include "bare_renames.h"

#include <cstdio>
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

} // namespace bench
