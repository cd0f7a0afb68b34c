#include "archive/header_acceptance.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace archive {

namespace {

constexpr std::array<std::string_view, 3> AcceptedProducts = {"OFP: Cold War Crisis", "OFP: Resistance", "VBS"};

const std::string& PropertyValue(const std::vector<PboProperty>& properties, std::string_view name)
{
    static const std::string none;
    const auto found = std::ranges::find_if(
        properties, [name](const PboProperty& property) { return platform::SameIgnoringAsciiCase(property.Name, name); });
    return found == properties.end() ? none : found->Value;
}

} // namespace

std::string HeaderRefusal(const std::vector<PboProperty>& properties)
{
    if (const std::string& version = PropertyValue(properties, "pboVersion"); !version.empty())
        return "its header has the pboVersion \"" + version + "\" of an archive packed for a later game";
    const std::string& product = PropertyValue(properties, "product");
    const bool accepted = product.empty() || std::ranges::any_of(AcceptedProducts, [&](std::string_view known) {
                              return platform::SameIgnoringAsciiCase(product, known);
                          });
    return accepted ? std::string() : "its header names the product \"" + product + "\", not this game";
}

} // namespace archive
