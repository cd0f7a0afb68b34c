#pragma once

#include "download/download_refusal.h"

#include <string>
#include <string_view>
#include <vector>

namespace download {

// Deeper than any real download; a name past it is refused rather than walked.
inline constexpr std::size_t MaxEntryDepth = 32;

// The folders and the file name that an entry's name stands for, with "/" or "\\" between them,
// each one a plain name that stays inside whatever folder it is put in; or why the entry may not
// be written: a name that climbs out (".."), starts at a root or a drive, holds what no Windows
// file name may, or names a Windows device.
[[nodiscard]] platform::Result<std::vector<std::string>, DownloadRefusal> SafeEntryPath(std::string_view name);

} // namespace download
