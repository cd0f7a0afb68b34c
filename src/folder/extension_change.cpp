#include "folder/extension_change.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

namespace folder {

ExtensionChange ChangeExtensions(const std::string& folder, const std::vector<std::string>& names,
                                 std::string_view newExtension)
{
    ExtensionChange change;
    change.Renamed.reserve(names.size());
    for (const auto& name : names) {
        const auto renamed =
            platform::RenameNoReplace(folder + name, folder + platform::ChangeFileExtension(name, newExtension));
        change.Renamed.push_back(renamed.Ok);
        if (!renamed)
            change.Failures.push_back({name, renamed.Reason});
    }
    return change;
}

} // namespace folder
