#pragma once

#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One entry of Steam's text format: a key with either a text value or a block of entries.
struct VdfNode {
    std::string Key;
    std::string Value;
    std::vector<VdfNode> Children;
    bool IsBlock = false;

    // The first child of that key, compared without regard to case as Steam does; nullptr when
    // there is none.
    [[nodiscard("a missing key is reported by nullptr")]] const VdfNode* Find(std::string_view key) const;
};

struct VdfDocument {
    VdfNode Root; // a block that holds the top-level entries
    // Nothing when the whole text was read; else what was wrong and at which byte. What was read
    // before stays in Root.
    std::optional<platform::Reason> Problem;
};

// Blocks deeper than this are refused, so that a crafted file cannot exhaust the stack.
inline constexpr int VdfMaxDepth = 32;

// Reads the text of a ".vdf" or ".acf" file in one pass over the bytes.
[[nodiscard("the problem tells whether the document is whole")]] VdfDocument ParseVdf(std::string_view text);

} // namespace game
