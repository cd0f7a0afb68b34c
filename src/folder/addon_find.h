#pragma once

#include "platform/text_codec.h"

#include <optional>
#include <string>
#include <string_view>

namespace folder {

// An addon as a find compares it: its name and its comment in the game's code page, each letter
// in lower case. Made once per addon, so that a find costs a search per addon, not a conversion.
struct FindableAddon {
    std::string Name;
    std::string Comment;
    // A name that does not convert to the code page keeps its bytes, with only ASCII folded.
    bool NameInCodePage = true;
};

[[nodiscard]] FindableAddon MakeFindable(std::string_view fileName, std::string_view comment,
                                         const platform::CodePageCodec& codec);

// A text the user typed (UTF-8): an addon matches when its name or its comment contains it,
// letters compared without regard to case in the code page. An empty text matches every addon.
class AddonFind final {
public:
    AddonFind(std::string_view typed, const platform::CodePageCodec& codec);

    bool Empty() const { return Raw.empty(); }
    bool Matches(const FindableAddon& addon) const;

private:
    // Nothing when the text holds a character that the code page has not: then no code-page text
    // can hold it, only a name kept as bytes.
    std::optional<std::string> InCodePage;
    std::string Raw;
};

// The rule for one addon, for a caller that asks once.
[[nodiscard]] bool MatchesFind(std::string_view typed, std::string_view fileName, std::string_view comment,
                               const platform::CodePageCodec& codec);

} // namespace folder
