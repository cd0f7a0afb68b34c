#include "archive/addon_info.h"
#include "archive/pbo_reader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Any bytes as an archive, and as a config text. A member is always a slice of the archive, so
// anything else found here means the reader made bytes up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream archive(bytes);
    const std::string member = archive::ReadPboMember(archive, "config.cpp");
    if (bytes.find(member) == std::string::npos)
        __builtin_trap();

    const archive::AddonInfo info = archive::AddonInfoFromConfig(member);
    if (info.MinVer.size() > info.ConfigText.size())
        __builtin_trap();
    (void)archive::AddonInfoFromConfig(bytes);
    return 0;
}
