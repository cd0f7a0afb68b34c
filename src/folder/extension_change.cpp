#include "folder/extension_change.h"

#include "folder/addon_names.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <string_view>

namespace folder {

namespace {

ExtensionChange ChangeExtensions(const std::string& folder, const std::vector<std::string>& names,
                                 std::string_view newExtension)
{
    ExtensionChange change;
    change.NewNames.reserve(names.size());
    for (const auto& name : names) {
        std::string newName = platform::ChangeFileExtension(name, newExtension);
        const auto renamed = platform::RenameNoReplace(folder + name, folder + newName);
        if (!renamed) {
            change.NewNames.emplace_back();
            change.Failures.push_back({name, renamed.error()});
            continue;
        }
        change.NewNames.emplace_back(std::move(newName));
    }
    return change;
}

} // namespace

ExtensionChange HideAddons(const std::string& folder, const std::vector<std::string>& names)
{
    return ChangeExtensions(folder, names, HiddenExtension);
}

ExtensionChange UnhideAddons(const std::string& folder, const std::vector<std::string>& names)
{
    return ChangeExtensions(folder, names, ActiveExtension);
}

} // namespace folder
