#include "settings/mod_set_setting.h"

#include "platform/ascii_case.h"
#include "settings/setting_values.h"

#include <algorithm>

namespace settings {

namespace {

constexpr const char* ModSetsValue = "ModSets";
constexpr const char* ChosenModLineValue = "ModLine";
constexpr const char* ChosenModSetValue = "ModSet";
constexpr std::size_t LongestName = 64;

std::string Joined(const std::vector<StoredModSet>& sets)
{
    std::string text;
    for (const StoredModSet& set : sets) {
        if (!text.empty())
            text += '|';
        text += set.Name + "=" + set.ModLine;
    }
    return text;
}

} // namespace

platform::Status CheckModSetName(std::string_view name)
{
    if (name.empty())
        return platform::Failure("A mod set needs a name.");
    if (name.size() > LongestName)
        return platform::Failure("A mod set's name is at most " + std::to_string(LongestName) + " bytes long.");
    const bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (control || name.find_first_of("|=") != std::string_view::npos)
        return platform::Failure("The mod set name \"" + std::string(name) + "\" holds \"|\", \"=\" or a control character.");
    if (name.front() == ' ' || name.back() == ' ')
        return platform::Failure("The mod set name \"" + std::string(name) + "\" begins or ends with a blank.");
    return platform::Success();
}

std::vector<StoredModSet> ReadModSets(platform::Registry& registry)
{
    const std::string text = ReadTextSetting(registry, ModSetsValue);
    std::vector<StoredModSet> sets;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || !CheckModSetName(piece.substr(0, equals)))
            continue;
        sets.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))});
    }
    return sets;
}

platform::Result<StoredModSet> FindModSet(platform::Registry& registry, std::string_view name)
{
    for (StoredModSet& set : ReadModSets(registry)) {
        if (platform::SameIgnoringAsciiCase(set.Name, name))
            return std::move(set);
    }
    return platform::NotFound("No mod set is named \"" + std::string(name) + "\".");
}

platform::Status SaveModSet(platform::Registry& registry, const StoredModSet& set)
{
    if (platform::Status named = CheckModSetName(set.Name); !named)
        return named;
    std::vector<StoredModSet> sets = ReadModSets(registry);
    const auto same = std::find_if(sets.begin(), sets.end(), [&](const StoredModSet& kept) {
        return platform::SameIgnoringAsciiCase(kept.Name, set.Name);
    });
    if (same != sets.end())
        *same = set;
    else
        sets.push_back(set);
    StoreTextSetting(registry, ModSetsValue, Joined(sets));
    return platform::Success();
}

platform::Status DeleteModSet(platform::Registry& registry, std::string_view name)
{
    std::vector<StoredModSet> sets = ReadModSets(registry);
    const auto erased = std::erase_if(sets, [&](const StoredModSet& kept) {
        return platform::SameIgnoringAsciiCase(kept.Name, name);
    });
    if (erased == 0)
        return platform::NotFound("No mod set is named \"" + std::string(name) + "\".");
    StoreTextSetting(registry, ModSetsValue, Joined(sets));
    return platform::Success();
}

std::string ReadChosenModLine(platform::Registry& registry)
{
    return ReadTextSetting(registry, ChosenModLineValue);
}

std::string ReadChosenModSetName(platform::Registry& registry)
{
    return ReadTextSetting(registry, ChosenModSetValue);
}

void StoreChosenMods(platform::Registry& registry, const std::string& modLine, const std::string& setName)
{
    StoreTextSetting(registry, ChosenModLineValue, modLine);
    StoreTextSetting(registry, ChosenModSetValue, setName);
}

} // namespace settings
