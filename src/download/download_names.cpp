#include "download/download_reader.h"

#include "platform/ascii_case.h"

#include <array>

namespace download {

bool IsDownloadPath(std::string_view path)
{
    static constexpr std::array<std::string_view, 9> Endings = {".zip", ".rar", ".7z", ".tar", ".tar.gz", ".tgz",
                                                                ".tar.xz", ".tar.zst", ".tar.bz2"};
    for (const auto ending : Endings) {
        if (path.size() > ending.size() && platform::SameIgnoringAsciiCase(path.substr(path.size() - ending.size()), ending))
            return true;
    }
    return false;
}

} // namespace download
