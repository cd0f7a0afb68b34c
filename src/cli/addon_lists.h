#pragma once

#include "platform/caption_order.h"
#include "platform/text_codec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cli {

struct Addon {
    std::string Name; // bytes as the file system gave them
    std::uint64_t Size = 0;
    platform::CaptionKey Key;
};

// The two lists of the window, each in caption order.
struct AddonLists {
    std::vector<Addon> Active;
    std::vector<Addon> Hidden;
};

// Reads the folder once per list, as a refresh of the window does. A folder that cannot be listed
// whole throws, with the reason, so that nothing is done from part of it.
[[nodiscard("the lists are the only result")]] AddonLists ReadAddonLists(const std::string& folder,
                                                                        unsigned codePage);

// The same lists by name alone, in the order the system gives, from one pass over the folder:
// all that a rename needs. Throws as ReadAddonLists does.
[[nodiscard("the lists are the only result")]] AddonLists ReadAddonNames(const std::string& folder);

std::vector<std::string> NamesOf(const std::vector<Addon>& list);

// A name as the user typed it: refused (std::invalid_argument) when it could reach outside the
// addon folder, since it is never meant as a path.
void CheckTypedName(std::string_view typed);

// Why there is no match, or the addon that a typed name means.
struct Lookup {
    const Addon* Match = nullptr;
    // No addon of that name, or several that differ only in case.
    std::string Problem;
    bool Ambiguous = false;
};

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

} // namespace cli
