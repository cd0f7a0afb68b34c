#include "game/vdf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The depth of the tree that was read; the reader's limit must hold for whatever it kept.
int Depth(const game::VdfNode& node)
{
    int deepest = 0;
    for (const game::VdfNode& child : node.Children) {
        if (child.IsBlock && !child.Value.empty())
            __builtin_trap();
        const int depth = child.IsBlock ? 1 + Depth(child) : 0;
        deepest = depth > deepest ? depth : deepest;
    }
    return deepest;
}

} // namespace

// Any bytes as a Steam "libraryfolders.vdf" or ".acf": the reader ends, keeps no deeper tree than
// its limit, and finds every key that it kept by that key's own name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::VdfDocument document = game::ParseVdf(bytes);
    if (Depth(document.Root) > game::VdfMaxDepth)
        __builtin_trap();
    for (const game::VdfNode& child : document.Root.Children) {
        if (document.Root.Find(child.Key) == nullptr)
            __builtin_trap();
    }
    return 0;
}
