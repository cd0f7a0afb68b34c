#include "settings/mod_set_setting.h"

#include "platform/ascii_case.h"
#include "settings/setting_values.h"

#include <algorithm>

namespace settings {

namespace {

constexpr const char* ModSetsValue = "ModSets";
constexpr const char* ChosenModLineValue = "ModLine";
constexpr const char* ChosenModSetValue = "ModSet";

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

ModSetNameRefusal Refused(ModSetNameFault fault, std::string english, std::string_view name)
{
    return {platform::Failure(std::move(english)), fault, std::string(name)};
}

ModSetNameRefusal Unknown(std::string_view name)
{
    return {platform::NotFound("No mod set is named \"" + std::string(name) + "\"."), ModSetNameFault::Unknown,
            std::string(name)};
}

} // namespace

ModSetNameStatus CheckModSetName(std::string_view name)
{
    using enum ModSetNameFault;
    if (name.empty())
        return Refused(Empty, "A mod set needs a name.", name);
    if (name.size() > LongestModSetName)
        return Refused(TooLong, "A mod set's name is at most " + std::to_string(LongestModSetName) + " bytes long.", name);
    const bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (control || name.find_first_of("|=") != std::string_view::npos)
        return Refused(Forbidden, "The mod set name \"" + std::string(name) + "\" holds \"|\", \"=\" or a control character.",
                       name);
    if (name.front() == ' ' || name.back() == ' ')
        return Refused(BlankAtEnd, "The mod set name \"" + std::string(name) + "\" begins or ends with a blank.", name);
    return {};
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

platform::Result<StoredModSet, ModSetNameRefusal> FindModSet(platform::Registry& registry, std::string_view name)
{
    for (StoredModSet& set : ReadModSets(registry)) {
        if (platform::SameIgnoringAsciiCase(set.Name, name))
            return std::move(set);
    }
    return Unknown(name);
}

ModSetNameStatus SaveModSet(platform::Registry& registry, const StoredModSet& set)
{
    if (ModSetNameStatus named = CheckModSetName(set.Name); !named)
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
    return {};
}

ModSetNameStatus DeleteModSet(platform::Registry& registry, std::string_view name)
{
    std::vector<StoredModSet> sets = ReadModSets(registry);
    const auto erased = std::erase_if(sets, [&](const StoredModSet& kept) {
        return platform::SameIgnoringAsciiCase(kept.Name, name);
    });
    if (erased == 0)
        return Unknown(name);
    StoreTextSetting(registry, ModSetsValue, Joined(sets));
    return {};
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
