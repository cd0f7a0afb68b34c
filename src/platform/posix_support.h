#pragma once

// What the POSIX implementations of the platform layer share. POSIX only.

#include <string>

namespace platform {

// The folder a path lies in, for the system's calls: "." for a bare name, "/" for a name at the top.
inline std::string FolderOfPath(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace platform
