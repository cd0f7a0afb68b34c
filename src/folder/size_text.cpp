#include "folder/size_text.h"

namespace folder {

std::string FormatSize(std::uint64_t size)
{
    constexpr std::uint64_t KiB = 1024;
    constexpr std::uint64_t MiB = 1024 * KiB;
    if (size < KiB)
        return std::to_string(size) + "B";
    if (size < MiB)
        return std::to_string(size / KiB) + "KB";
    return std::to_string(size / MiB) + "MB";
}

} // namespace folder
