#include "game/game_version.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Any bytes as a Windows program: the reader must check every read against the size before it
// asks, so a read that reaches past the end is a fault here rather than a short read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const game::ReadAt read = [&](std::uint64_t offset, std::span<char> into) -> std::size_t {
        if (offset > size || into.size() > size - offset)
            __builtin_trap();
        std::memcpy(into.data(), data + offset, into.size());
        return into.size();
    };
    (void)game::VersionOfProgram(size, read);
    return 0;
}
