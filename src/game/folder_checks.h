#pragma once

#include <filesystem>
#include <string>

namespace game {

inline bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The same folder reached by two names (a link, another spelling) has one identity.
inline std::string FolderIdentity(const std::string& folder)
{
    std::error_code error;
    const auto canonical = std::filesystem::canonical(folder, error);
    return error ? folder : canonical.string();
}

} // namespace game
