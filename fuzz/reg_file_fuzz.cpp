#include "platform/reg_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every key and value that the reader lists is found again by its own name.
void CheckLookups(const platform::RegFile& file)
{
    for (const platform::RegKey& key : file.Keys()) {
        if (file.FindKey(key.Path()) != &key || !file.HasKey(key.Path()))
            __builtin_trap();
        for (const platform::RegValue& value : key.Values()) {
            if (key.FindValue(value.Name) != &value)
                __builtin_trap();
        }
    }
}

// Keeps the values of every other key, chosen by the path so that a key read twice is chosen
// alike both times.
bool OddPath(std::string_view path)
{
    return path.size() % 2 == 1;
}

} // namespace

// Any bytes as a Wine system.reg and as our own REGEDIT4 settings file. Our settings file is
// read, changed and written back, so what we write must read back as itself; a filtered read
// lists the same keys and leaves out only the values of the keys it was told to pass over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto dialect : {platform::RegDialect::Wine, platform::RegDialect::Regedit4}) {
        const platform::RegFile whole = platform::ParseRegFile(bytes, dialect);
        CheckLookups(whole);
        const platform::RegFile filtered = platform::ParseRegFile(bytes, dialect, OddPath);
        if (filtered.Keys().size() != whole.Keys().size())
            __builtin_trap();
        for (std::size_t i = 0; i < whole.Keys().size(); ++i) {
            const platform::RegKey& key = filtered.Keys()[i];
            if (key.Path() != whole.Keys()[i].Path())
                __builtin_trap();
            if (!OddPath(key.Path()) ? !key.Values().empty()
                                     : key.Values().size() != whole.Keys()[i].Values().size())
                __builtin_trap();
        }
    }

    const std::string written = platform::FormatRegFile(platform::ParseRegFile(bytes, platform::RegDialect::Regedit4));
    if (platform::FormatRegFile(platform::ParseRegFile(written, platform::RegDialect::Regedit4)) != written)
        __builtin_trap();
    return 0;
}
