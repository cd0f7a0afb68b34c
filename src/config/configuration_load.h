#pragma once

#include "config/configuration_file.h"
#include "folder/file_failures.h"

#include <functional>
#include <string>
#include <vector>

namespace config {

// One thing a load does, in the order of the file's names.
struct LoadStep {
    enum class Kind { Rename, Missing };
    Kind What = Kind::Rename;
    std::string Name; // Rename: the caption of the file renamed; Missing: the name in the file, as messages show it
    std::string NewName; // Rename only
};

// What applying the names to the lists asks for. Every name is looked up in the lists as they
// stand before any rename; a name already in its own list asks for nothing. A file is renamed at
// most once, so a name that the file holds twice does not ask to rename a file that is gone.
// The file's names are code-page text: each is looked up as the file name it converts to, and
// as its bytes stand when that finds nothing.
std::vector<LoadStep> PlanLoad(const ConfigurationNames& names, const std::vector<std::string>& activeList,
                               const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec);

// Carries out the steps in the folder: renames never replace a file, each missing name is
// reported at its turn, and the renames that failed are returned.
std::vector<folder::FileFailure> ApplyLoad(const std::string& folder, const std::vector<LoadStep>& steps,
                                           const std::function<void(const std::string& name)>& reportMissing);

} // namespace config
