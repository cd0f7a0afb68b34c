#pragma once

#include <string>
#include <vector>

namespace bench {

// The 10,000 addons that the hide benchmarks hide, every second one of a folder of 20,000 made
// with MakeFiles(folder, "Addon_", 20000, ".pbo").
inline constexpr int HiddenAddons = 10000;
std::vector<std::string> HiddenNames();

// The baseline of hiding: the bare renames of the named ".pbo" files, from one extension to the
// other, in a plain loop. Throws when one fails.
void RenameAll(const std::string& folder, const std::vector<std::string>& names, const char* from, const char* to);

// The folder of 20,000 addons, "addons/" under parent, made afresh; ends with "/".
std::string MakeHideFolder(const std::string& parent);

// The best of several runs of the baseline over the folder, each undone before the next.
double BareHideSeconds(const std::string& folder, const std::vector<std::string>& names, int runs);

} // namespace bench
