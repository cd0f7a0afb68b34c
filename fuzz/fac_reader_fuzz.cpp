#include "config/configuration_file.h"
#include "config/configuration_load.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Copies(const std::vector<std::string_view>& names)
{
    return {names.begin(), names.end()};
}

} // namespace

// Any bytes as a configuration file. Every name is a non-empty slice of the file without a NUL,
// the names written again read back the same, and planning a load against lists made of them
// ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto names = config::ParseConfiguration(bytes);
    if (!names) {
        if (bytes.empty() || bytes.front() == '\0')
            __builtin_trap();
        return 0;
    }
    for (const auto* section : {&names->Active, &names->Hidden}) {
        for (const std::string_view name : *section) {
            if (name.empty() || name.find('\0') != std::string_view::npos || name.data() < bytes.data()
                || name.data() + name.size() > bytes.data() + bytes.size())
                __builtin_trap();
        }
    }
    const std::vector<std::string> active = Copies(names->Active);
    const std::vector<std::string> hidden = Copies(names->Hidden);
    const std::string written = config::FormatConfiguration(active, hidden);
    if (written.size() > size + 3)
        __builtin_trap();
    const auto reread = config::ParseConfiguration(written);
    if (!reread || reread->Active != names->Active || reread->Hidden != names->Hidden)
        __builtin_trap();

    static const platform::CodePageCodec codec(1252);
    (void)config::PlanLoad(*names, hidden, active, codec);
    (void)config::PlanLoad(*names, active, hidden, codec);
    return 0;
}
