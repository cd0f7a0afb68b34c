#include "folder/extension_change.h"

#include "folder/addon_names.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <map>
#include <string_view>

namespace folder {

namespace {

ExtensionChange ChangeExtensions(const std::string& folder, const std::vector<std::string>& names,
                                 std::string_view newExtension, const journal::Journal& journal,
                                 journal::BatchHeader header, const RenameProgress& progress = {})
{
    ExtensionChange change;
    change.NewNames.reserve(names.size());
    std::vector<journal::Step> steps;
    steps.reserve(names.size());
    for (const auto& name : names)
        steps.push_back({journal::StepKind::Rename, folder + name, folder + platform::ChangeFileExtension(name, newExtension), {}});
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), std::move(steps));
    if (!batch) {
        change.NewNames.resize(names.size());
        for (const auto& name : names)
            change.Failures.push_back({name, batch.error()});
        return change;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& step = batch->Steps()[i];
        const auto renamed = platform::RenameNoReplace(step.Path, step.Other);
        if (!renamed) {
            batch->Failed();
            change.NewNames.emplace_back();
            change.Failures.push_back({names[i], renamed.error()});
            continue;
        }
        batch->Done();
        change.NewNames.emplace_back(platform::ChangeFileExtension(names[i], newExtension));
        if (progress)
            progress(i + 1);
    }
    // An end mark that did not reach the disk leaves the batch to a recovery, which finds it done.
    (void)batch->Finish();
    return change;
}

journal::BatchHeader Header(std::string what, std::string doing, journal::ActionKind action, std::size_t count)
{
    journal::BatchHeader header;
    header.What = std::move(what);
    header.Doing = std::move(doing);
    header.Action = {action, count};
    return header;
}

} // namespace

ExtensionChange HideAddons(const std::string& folder, const std::vector<std::string>& names,
                           const journal::Journal& journal, const RenameProgress& progress)
{
    const std::string addons = Counted(names.size(), "addon", "addons");
    return ChangeExtensions(folder, names, HiddenExtension, journal,
                            Header("hide of " + addons, "hiding " + addons + " in", journal::ActionKind::Hide, names.size()),
                            progress);
}

ExtensionChange UnhideAddons(const std::string& folder, const std::vector<std::string>& names,
                             const journal::Journal& journal, const RenameProgress& progress)
{
    const std::string addons = Counted(names.size(), "addon", "addons");
    return ChangeExtensions(folder, names, ActiveExtension, journal,
                            Header("unhide of " + addons, "unhiding " + addons + " in", journal::ActionKind::Unhide, names.size()),
                            progress);
}

ExtensionChange UnhideNeededAddons(const std::string& folder, const std::vector<std::string>& names,
                                   const journal::Journal& journal)
{
    const std::string addons = Counted(names.size(), "needed addon", "needed addons");
    return ChangeExtensions(folder, names, ActiveExtension, journal,
                            Header("unhide of " + addons, "unhiding " + addons + " in", journal::ActionKind::UnhideNeeded,
                                   names.size()));
}

std::vector<FileFailure> UnhideNeededAddonsAt(const std::vector<std::string>& paths, const journal::Journal& journal)
{
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& path : paths) {
        const std::string_view name = platform::FileNameOf(path);
        byFolder[path.substr(0, path.size() - name.size())].emplace_back(name);
    }
    std::vector<FileFailure> failures;
    for (const auto& [folderPath, names] : byFolder) {
        for (FileFailure& failure : UnhideNeededAddons(folderPath, names, journal).Failures)
            failures.push_back({folderPath + failure.Name, std::move(failure.Why)});
    }
    return failures;
}

} // namespace folder
