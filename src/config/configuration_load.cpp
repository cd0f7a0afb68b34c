#include "config/configuration_load.h"

#include "folder/addon_names.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

#include <string_view>
#include <unordered_set>

namespace config {

namespace {

using NameSet = std::unordered_set<std::string_view>;

// A configuration names the addons of one folder: a real one is a few kilobytes.
constexpr std::size_t MaxConfigurationBytes = 64 * platform::MiB;

NameSet SetOf(const std::vector<std::string>& captions)
{
    return NameSet(captions.begin(), captions.end());
}

struct Lists {
    const NameSet& Own;
    const NameSet& Other;
    const platform::CodePageCodec& Codec;
};

// The file name a name of the file stands for: its conversion when that is in a list, else its bytes.
std::string FileNameFor(std::string_view name, const Lists& lists, std::string_view lookedFor)
{
    auto converted = platform::CodePageToFileName(lists.Codec, name);
    if (!converted || *converted == name)
        return std::string(name);
    if (lists.Own.contains(*converted) || lists.Other.contains(platform::ChangeFileExtension(*converted, lookedFor)))
        return std::move(*converted);
    return std::string(name);
}

// One section against its own list and the other one; lookedFor is the extension an addon has in
// the other list, newExtension the one it gets.
void PlanSection(const std::vector<std::string_view>& names, const Lists& lists, std::string_view lookedFor,
                 std::string_view newExtension, NameSet& renamed, std::vector<LoadStep>& steps)
{
    for (const std::string_view fileEntry : names) {
        const std::string name = FileNameFor(fileEntry, lists, lookedFor);
        if (lists.Own.contains(name))
            continue;
        const std::string otherName = platform::ChangeFileExtension(name, lookedFor);
        const auto found = lists.Other.find(otherName);
        if (found == lists.Other.end()) {
            steps.push_back({LoadStep::Kind::Missing, platform::CodePageTextForMessages(lists.Codec, fileEntry), {}});
            continue;
        }
        if (!renamed.insert(*found).second)
            continue;
        steps.push_back({LoadStep::Kind::Rename, otherName, platform::ChangeFileExtension(otherName, newExtension)});
    }
}

} // namespace

std::vector<LoadStep> PlanLoad(const ConfigurationNames& names, const std::vector<std::string>& activeList,
                               const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec)
{
    const NameSet active = SetOf(activeList);
    const NameSet hidden = SetOf(hiddenList);
    NameSet renamed;
    std::vector<LoadStep> steps;
    PlanSection(names.Active, {active, hidden, codec}, folder::HiddenExtension, folder::ActiveExtension, renamed, steps);
    PlanSection(names.Hidden, {hidden, active, codec}, folder::ActiveExtension, folder::HiddenExtension, renamed, steps);
    return steps;
}

AppliedConfiguration ApplyConfiguration(const std::string& folder, const std::vector<LoadStep>& steps,
                                        const journal::Journal& journal, const std::string& path)
{
    AppliedConfiguration applied;
    std::vector<journal::Step> renames;
    for (const auto& step : steps) {
        if (step.What == LoadStep::Kind::Rename)
            renames.push_back({journal::StepKind::Rename, folder + step.Name, folder + step.NewName, {}});
    }
    const std::string file = path.empty() ? std::string("a configuration") : std::string(platform::FileNameOf(path));
    journal::BatchHeader header;
    header.What = "apply of " + file;
    header.Action = {journal::ActionKind::Apply, 0, 0, 0, path.empty() ? std::string() : file};
    header.Doing = "applying " + file + " to";
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), std::move(renames));
    for (const auto& step : steps) {
        if (step.What == LoadStep::Kind::Missing) {
            applied.Missing.push_back(step.Name);
            continue;
        }
        if (!batch) {
            applied.Failures.push_back({step.Name, batch.error()});
            continue;
        }
        if (auto renamed = platform::RenameNoReplace(folder + step.Name, folder + step.NewName); !renamed) {
            batch->Failed();
            applied.Failures.push_back({step.Name, std::move(renamed).error()});
            continue;
        }
        batch->Done();
        applied.Renamed.push_back(step.Name);
    }
    if (batch)
        (void)batch->Finish();
    return applied;
}

PlannedConfiguration PlanConfiguration(const std::string& path, const std::vector<std::string>& activeList,
                                       const std::vector<std::string>& hiddenList,
                                       const platform::CodePageCodec& codec)
{
    const auto bytes = platform::ReadFileBytes(path, MaxConfigurationBytes);
    if (!bytes)
        return {ConfigurationRead::Unreadable, {}, bytes.error()};
    const auto names = ParseConfiguration(*bytes);
    if (!names)
        return {ConfigurationRead::NotAConfiguration, {}, names.error()};
    return {ConfigurationRead::Read, PlanLoad(*names, activeList, hiddenList, codec), std::nullopt};
}

LoadedConfiguration LoadConfiguration(const std::string& folder, const std::string& path,
                                      const std::vector<std::string>& activeList,
                                      const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec,
                                      const journal::Journal& journal)
{
    const auto planned = PlanConfiguration(path, activeList, hiddenList, codec);
    if (planned.Read != ConfigurationRead::Read)
        return {planned.Read, {}, planned.Problem};
    return {ConfigurationRead::Read, ApplyConfiguration(folder, planned.Steps, journal, path), std::nullopt};
}

folder::ListReport DescribeMissing(const std::vector<std::string>& names)
{
    if (names.size() == 1)
        return {"File " + names.front() + " not found in this folder!", {}};
    return folder::DescribeList("These files were not found in this folder:", names);
}

} // namespace config
