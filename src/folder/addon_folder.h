#pragma once

#include "folder/addon_names.h"
#include "platform/caption_order.h"
#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folder {

struct Addon {
    std::string Name; // bytes as the file system gave them
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0; // as the folder listing gives it; only compared, never shown
    platform::CaptionKey Key;      // empty when the folder was read without caption order
};

enum class ListOrder {
    Caption,  // as the window shows the lists
    AsListed, // as the system gives them: all that a rename needs, without making a key per name
};

// The addons of one folder in two lists, as the window shows them and every command sees them.
struct AddonFolder {
    std::string Path; // ends with the separator
    std::vector<Addon> Active;
    std::vector<Addon> Hidden;
    // Why the folder could not be listed whole; the lists then hold what was read until then,
    // which nothing may be done or written from.
    std::optional<platform::Reason> ListingProblem;

    bool Complete() const { return !ListingProblem; }
    const std::vector<Addon>& List(AddonState state) const { return state == AddonState::Active ? Active : Hidden; }
    // The file names of both lists, active first.
    std::vector<std::string> FileNames() const;
};

// Reads the folder once for both lists. Only regular files are addons: a folder named "x.pbo" is
// none, and opening a pipe or a device could block.
[[nodiscard("the folder is the only result")]] AddonFolder ReadAddonFolder(const std::string& folder,
                                                                          unsigned codePage, ListOrder order);

// Both lists as one, in caption order, for whatever goes through the whole folder at once.
std::vector<Addon> InCaptionOrder(const AddonFolder& folder);

std::vector<std::string> NamesOf(const std::vector<Addon>& list);

} // namespace folder
