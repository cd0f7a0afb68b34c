#pragma once

#include "folder/addon_folder.h"
#include "platform/result.h"
#include "platform/text_codec.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace folder {

// The addon that a typed name means, or why there is none: NotFound for no addon of that name,
// Failed for several that differ from it only in case.
using Lookup = platform::Result<const Addon*>;

// Finds the addons of a list by the names a user types, with or without extension, letters
// compared without regard to case as the game's file system does, with the letters of the game's
// code page; a name that matches exactly wins. Each lookup takes constant time, so that thousands
// of names are found at once.
class AddonFinder final {
public:
    AddonFinder(const std::vector<Addon>& list, const platform::CodePageCodec& codec);

    [[nodiscard("the lookup is the only result")]] Lookup Find(std::string_view typed) const;

private:
    std::string Folded(std::string_view name) const;

    const platform::CodePageCodec& Codec;
    // Keyed by the letters folded to lower case.
    std::unordered_multimap<std::string, const Addon*> ByBase;
    std::unordered_multimap<std::string, const Addon*> ByName;
};

// The addon of either list that a typed name means, active first.
[[nodiscard("the lookup is the only result")]] Lookup FindAddon(const AddonFolder& folder, std::string_view typed,
                                                                const platform::CodePageCodec& codec);

} // namespace folder
