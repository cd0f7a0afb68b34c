#include "archive/mission_addons.h"
#include "archive/mission_skim.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

} // namespace

// Any bytes as a mission.sqm: no name empty or named twice in any letter case, no more names
// than the cap, a problem that fits on one line and has a kind of its own, and for config text the same result as the
// reading of every token, its skim the same with the widest instructions and without them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const archive::MissionAddons result = archive::MissionAddonsOfText(bytes);
    if (result.AddOns.size() > archive::MaxMissionAddons || (result.Problem && result.Problem->Text.find('\n') != std::string::npos))
        __builtin_trap();
    // Every fault of a text has a kind that the window words, and a text without one has none.
    if (result.Problem.has_value() != (result.Fault.Kind != archive::MissionFaultKind::InText)
        || (!result.Problem && result.Fault != archive::MissionFault{}))
        __builtin_trap();
    if (!bytes.starts_with(std::string_view("\0raP", 4))) {
        const archive::MissionAddons whole = archive::MissionAddonsOfWholeText(bytes);
        if (whole.AddOns != result.AddOns || whole.Problem != result.Problem || whole.Fault != result.Fault
            || whole.HasMissionClass != result.HasMissionClass)
            __builtin_trap();
        if (archive::SkimMissionText(bytes) != archive::SkimMissionText(bytes, archive::SkimInstructions::Baseline))
            __builtin_trap();
    }
    std::unordered_set<std::string> seen;
    for (const std::string& name : result.AddOns) {
        if (name.empty() || !seen.insert(Lowered(name)).second)
            __builtin_trap();
    }
    return 0;
}
