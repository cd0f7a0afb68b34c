#include "platform/file_names.h"

namespace platform {

std::string_view FileExtension(std::string_view name)
{
    const auto dot = name.find_last_of(".\\/:");
    if (dot == std::string_view::npos || name[dot] != '.')
        return {};
    return name.substr(dot);
}

std::string ChangeFileExtension(std::string_view name, std::string_view newExtension)
{
    std::string result(name.substr(0, name.size() - FileExtension(name).size()));
    result += newExtension;
    return result;
}

std::string_view FileNameOf(std::string_view path)
{
#ifdef _WIN32
    const auto separator = path.find_last_of("\\:");
#else
    const auto separator = path.find_last_of('/');
#endif
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WithTrailingSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != PathSeparator)
        folder += PathSeparator;
    return folder;
}

} // namespace platform
