#include "platform/file_names.h"

namespace platform {

namespace {

// Windows takes "/" as a separator as well as "\", and Qt gives paths with "/" there too.
#ifdef _WIN32
constexpr std::string_view Separators = "\\/";
constexpr std::string_view NameEnds = "\\/:";
#else
constexpr std::string_view Separators = "/";
constexpr std::string_view NameEnds = "/";
#endif

} // namespace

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
    const auto separator = path.find_last_of(NameEnds);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WithTrailingSeparator(std::string folder)
{
    if (folder.empty() || Separators.find(folder.back()) == std::string_view::npos)
        folder += PathSeparator;
    return folder;
}

} // namespace platform
