#include "archive/config_patches.h"
#include "archive/config_paths.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Every member name stands for a slice of the input chosen by the name, so that includes reach
// text of the fuzzer's making; one name in seven is missing.
std::optional<std::string> Slice(std::string_view input, const std::string& memberName)
{
    std::size_t hash = 5381;
    for (const char c : memberName)
        hash = hash * 33 + static_cast<unsigned char>(c);
    if (hash % 7 == 0)
        return std::nullopt;
    const std::size_t start = hash % (input.size() + 1);
    return std::string(input.substr(start, (hash / 7) % (input.size() + 1)));
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

// Any bytes as an addon's config text. Everything kept must come from the text that was read:
// without directives that is the input itself, with them no more than the input and its cap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const archive::IncludeReader include = [input](const std::string& name) { return Slice(input, name); };
    const archive::ConfigPatches patches = archive::ReadConfigPatches(input, "config.cpp", include);
    // The same bytes as a config whose paths name an archive: a name is a piece of the input.
    Check(archive::PathPrefixOfConfig(input).size() <= size);

    Check(!patches.StopReason || !patches.StopReason->Text.empty());
    // A stop inside a text always says where, and its English ends with that place, so that the
    // window's words and the command line's name the same spot; a token stood there only when the
    // reader expected something else.
    if (patches.StopReason) {
        Check(patches.StopReason->Place.has_value());
        Check(patches.StopReason->Text.ends_with(" (" + archive::WhereText(*patches.StopReason->Place) + ")"));
        Check(!patches.StopReason->Token || patches.StopReason->Fault == archive::ConfigFaultKind::Unexpected);
    }
    const bool plain = input.find('#') == std::string_view::npos;
    const std::size_t bound = plain ? size : size + archive::ExpandedTextCap(size);
    Check(patches.Classes.size() <= bound / 3);
    Check(plain ? patches.SkippedIncludes.empty() : patches.SkippedIncludes.size() <= bound);
    std::size_t total = 0;
    const auto add = [&](const std::string& field, std::size_t limit) {
        Check(field.size() <= limit);
        total += field.size();
    };
    for (const archive::PatchClass& patch : patches.Classes) {
        Check(!patch.Name.empty());
        for (const auto* list : {&patch.Units, &patch.Weapons, &patch.RequiredAddons}) {
            for (const std::string& item : *list) {
                Check(!item.empty());
                add(item, bound);
            }
        }
        for (const auto* value : {&patch.Name, &patch.RequiredVersion, &patch.Version})
            add(*value, bound);
        // An author array is joined with ", ", which may be longer than the commas it stands for.
        add(patch.Author, 2 * bound);
    }
    Check(total <= 2 * bound);
    return 0;
}
