#pragma once

#include <cstdint>
#include <string>

namespace folder {

// The size text of the lists: whole bytes, kibibytes or mebibytes, remainder dropped ("1023B",
// "1KB", "3072MB").
std::string FormatSize(std::uint64_t size);

} // namespace folder
