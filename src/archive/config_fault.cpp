/*
 * Builds the ConfigFault values that say why a config cannot be read. FaultOf starts one without a
 * text; TextFault and NamedFault take a fault, word it and hand it back. TextFault replaces the
 * text while NamedFault puts a name before it, so a fault that needs both goes through NamedFault
 * last.
 */
#include "archive/config_fault.h"

#include "archive/lzss.h"
#include "archive/pbo_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace archive {

PackedDamage PackedDamageOf(std::string_view damage)
{
    constexpr std::array<std::pair<std::string_view, PackedDamage>, 5> known = {{
        {DamageEndsEarly, PackedDamage::EndsEarly},
        {DamageChecksum, PackedDamage::Checksum},
        {DamageMatchBeforeStart, PackedDamage::MatchBeforeStart},
        {DamageImpossibleSizes, PackedDamage::ImpossibleSizes},
        {DamageNegativeSize, PackedDamage::NegativeSize},
    }};
    // Matches the whole text exactly; anything else, empty text included, becomes Other.
    const auto found = std::ranges::find(known, damage, &std::pair<std::string_view, PackedDamage>::first);
    return found == known.end() ? PackedDamage::Other : found->second;
}

ConfigFault FaultOf(ConfigFaultKind kind, std::size_t number, std::string name)
{
    ConfigFault fault;
    fault.Fault = kind;
    fault.Number = number;
    fault.Name = std::move(name);
    return fault;
}

std::string WhereText(const TextPlace& place)
{
    if (!place.Line)
        return "the end of the text";
    return place.Member + ", line " + std::to_string(*place.Line);
}

ConfigFault TextFault(ConfigFault fault, std::string_view why, TextPlace place)
{
    // The place is worded before it is moved into the fault, as the move may leave its member name
    // empty.
    fault.Text = std::string(why) + " (" + WhereText(place) + ")";
    fault.Place = std::move(place);
    return fault;
}

ConfigFault NamedFault(std::string_view name, ConfigFault fault)
{
    fault.Text = std::string(name) + ": " + fault.Text;
    fault.Member = name;
    return fault;
}

ConfigFault BinarizedConfigFault(const BinarizedFault& fault)
{
    ConfigFault binarized = FaultOf(ConfigFaultKind::Binarized);
    binarized.Text = fault.Text;
    binarized.Binarized = fault.Damage;
    return binarized;
}

} // namespace archive
