// The reader of "*.modset" files, which players share with each other.
#include "mods/mod_set_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto mods = mods::ReadModSetText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (mods) {
        for (const auto& mod : *mods) {
            if (mod.empty())
                __builtin_trap();
        }
    }
    return 0;
}
