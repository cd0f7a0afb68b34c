#include "download/entry_path.h"

#include "platform/ascii_case.h"

#include <array>

namespace download {

namespace {

bool IsDeviceName(std::string_view part)
{
    // Windows opens the device whatever extension follows ("nul.txt").
    const std::string base = platform::AsciiLowered(part.substr(0, part.find('.')));
    static constexpr std::array<std::string_view, 4> Devices = {"con", "prn", "aux", "nul"};
    for (const auto device : Devices) {
        if (base == device)
            return true;
    }
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' && base[3] <= '9';
}

platform::Result<void, DownloadRefusal> CheckPart(std::string_view part)
{
    if (part == "..")
        return Refused(RefusalKind::ClimbsOut, "its name climbs out of its folder (\"..\")");
    for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ':')
            return Refused(RefusalKind::NamesDrive, "its name names a drive or a stream (\":\")");
        if (byte < 0x20 || std::string_view("<>\"|?*").find(c) != std::string_view::npos)
            return Refused(RefusalKind::CharacterNotInName, "its name holds a character that Windows file names cannot hold");
    }
    if (part.back() == '.' || part.back() == ' ')
        return Refused(RefusalKind::EndsWithDot, "its name ends with a dot or a space, which Windows drops");
    if (part.size() > 255)
        return Refused(RefusalKind::PartTooLong, "a part of its name is longer than a file name may be");
    if (IsDeviceName(part))
        return Refused(RefusalKind::DeviceName, "its name is a device of Windows");
    return {};
}

} // namespace

platform::Result<std::vector<std::string>, DownloadRefusal> SafeEntryPath(std::string_view name)
{
    if (name.empty())
        return Refused(RefusalKind::NoName, "it has no name");
    if (name.front() == '/' || name.front() == '\\')
        return Refused(RefusalKind::StartsAtRoot, "its name starts at the root of a disk");
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (auto checked = CheckPart(part); !checked)
            return std::move(checked).error();
        if (parts.size() == MaxEntryDepth)
            return Refused(RefusalKind::TooDeep, "its name is nested deeper than " + std::to_string(MaxEntryDepth) + " folders", {},
                           MaxEntryDepth);
        parts.emplace_back(part);
    }
    if (parts.empty())
        return Refused(RefusalKind::NoName, "it has no name");
    return parts;
}

} // namespace download
