#include "config/configuration_load.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

#include <string_view>
#include <unordered_set>

namespace config {

namespace {

using NameSet = std::unordered_set<std::string_view>;

NameSet SetOf(const std::vector<std::string>& captions)
{
    return NameSet(captions.begin(), captions.end());
}

// One section against its own list and the other one; lookedFor is the extension an addon has in
// the other list, newExtension the one it gets.
void PlanSection(const std::vector<std::string_view>& names, const NameSet& own, const NameSet& other,
                 std::string_view lookedFor, std::string_view newExtension, NameSet& renamed,
                 std::vector<LoadStep>& steps)
{
    for (const std::string_view name : names) {
        if (own.contains(name))
            continue;
        const std::string otherName = platform::ChangeFileExtension(name, lookedFor);
        const auto found = other.find(otherName);
        if (found == other.end()) {
            steps.push_back({LoadStep::Kind::Missing, std::string(name), {}});
            continue;
        }
        if (!renamed.insert(*found).second)
            continue;
        steps.push_back({LoadStep::Kind::Rename, otherName, platform::ChangeFileExtension(otherName, newExtension)});
    }
}

} // namespace

std::vector<LoadStep> PlanLoad(const ConfigurationNames& names, const std::vector<std::string>& activeList,
                               const std::vector<std::string>& hiddenList)
{
    const NameSet active = SetOf(activeList);
    const NameSet hidden = SetOf(hiddenList);
    NameSet renamed;
    std::vector<LoadStep> steps;
    PlanSection(names.Active, active, hidden, ".pbx", ".pbo", renamed, steps);
    PlanSection(names.Hidden, hidden, active, ".pbo", ".pbx", renamed, steps);
    return steps;
}

std::vector<folder::FileFailure> ApplyLoad(const std::string& folder, const std::vector<LoadStep>& steps,
                                           const std::function<void(const std::string& name)>& reportMissing)
{
    std::vector<folder::FileFailure> failures;
    for (const auto& step : steps) {
        if (step.What == LoadStep::Kind::Missing) {
            reportMissing(step.Name);
            continue;
        }
        if (auto renamed = platform::RenameNoReplace(folder + step.Name, folder + step.NewName); !renamed)
            failures.push_back({step.Name, std::move(renamed.Reason)});
    }
    return failures;
}

} // namespace config
