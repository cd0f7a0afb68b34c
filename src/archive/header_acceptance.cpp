/*
 * Decides from an archive's header properties whether the game would skip it. RefusalOfHeader
 * looks up two properties through a helper that turns a missing one into an empty string, and
 * tests pboVersion before product, so the version is what is told when both would refuse.
 * RefusalOf then joins kind, value and English text into one result.
 */
#include "archive/header_acceptance.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace archive {

namespace {

constexpr std::array<std::string_view, 3> AcceptedProducts = {"OFP: Cold War Crisis", "OFP: Resistance", "VBS"};

// The result refers into the caller's list or to the static empty string, so it must not be used
// after properties is gone.
const std::string& PropertyValue(const std::vector<PboProperty>& properties, std::string_view name)
{
    static const std::string none;
    const auto found = std::ranges::find_if(
        properties, [name](const PboProperty& property) { return platform::SameIgnoringAsciiCase(property.Name, name); });
    return found == properties.end() ? none : found->Value;
}

std::string RefusalText(HeaderRefusalKind kind, const std::string& value)
{
    switch (kind) {
    case HeaderRefusalKind::LaterPboVersion:
        return "its header has the pboVersion \"" + value + "\" of an archive packed for a later game";
    case HeaderRefusalKind::OtherProduct: break;
    }
    return "its header names the product \"" + value + "\", not this game";
}

} // namespace

HeaderRefusal RefusalOf(HeaderRefusalKind kind, std::string value)
{
    HeaderRefusal refusal;
    // The text is built first, because value is moved from below.
    refusal.Text = RefusalText(kind, value);
    refusal.Refusal = kind;
    refusal.Value = std::move(value);
    return refusal;
}

std::optional<HeaderRefusal> RefusalOfHeader(const std::vector<PboProperty>& properties)
{
    if (const std::string& version = PropertyValue(properties, "pboVersion"); !version.empty())
        return RefusalOf(HeaderRefusalKind::LaterPboVersion, version);
    const std::string& product = PropertyValue(properties, "product");
    // Whole names are compared: "vbs" passes, "VBSx" does not.
    const bool accepted = product.empty() || std::ranges::any_of(AcceptedProducts, [&](std::string_view known) {
                              return platform::SameIgnoringAsciiCase(product, known);
                          });
    if (accepted)
        return std::nullopt;
    return RefusalOf(HeaderRefusalKind::OtherProduct, product);
}

} // namespace archive
