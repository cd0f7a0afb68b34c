#pragma once

#include "archive/pbo_reader.h"
#include "platform/result.h"

#include <optional>
#include <string>
#include <vector>

namespace archive {

// What of an archive's product header the game refuses.
enum class HeaderRefusalKind {
    LaterPboVersion, // Value: the pboVersion that it sets, which only the later games write
    OtherProduct,    // Value: the product that it names, none of this game's
};

// Why the game skips an archive for its product header: the kind and the property's value as the
// header has it (bytes of the game's code page), and the English text ("its header names the
// product \"Arma 3\", not this game").
struct HeaderRefusal : platform::Reason {
    HeaderRefusalKind Refusal = HeaderRefusalKind::OtherProduct;
    std::string Value = {};

    bool operator==(const HeaderRefusal&) const = default;
};

[[nodiscard("the refusal is the result")]] HeaderRefusal RefusalOf(HeaderRefusalKind kind, std::string value);

// Whether the game skips the archive for its product header; nothing when it takes it. The game
// looks a property up by its name in any letter case, the first of that name counting, and
// refuses a "product" that is set and none of its own (in any letter case), and any
// "pboVersion" that is set: archives packed for the later games of the series.
[[nodiscard("the refusal is the result")]] std::optional<HeaderRefusal>
RefusalOfHeader(const std::vector<PboProperty>& properties);

} // namespace archive
