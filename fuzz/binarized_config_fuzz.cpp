#include "archive/binarized_config.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The reader's own bound on its text; a text beyond it means that offsets or repeated strings
// made it grow without limit.
constexpr std::size_t TextPerInputByte = 32;
constexpr std::size_t TextAllowance = std::size_t{1} << 16;

} // namespace

// Any bytes as a binarized config: a text or a problem of the kind its text says, never both, never an unterminated last
// line, and never a text out of proportion to the input. The CfgPatches text alone reads the
// same bytes as good: it fails only where the whole text does, and is never longer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const archive::ConfigText result = archive::TextOfBinarizedConfig(bytes);
    if (!result && result.error().Text.empty())
        __builtin_trap();
    // The kind of a problem is the one its text says: an unknown format, or damage.
    if (!result && (result.error().Damage.Kind == archive::BinarizedFaultKind::UnknownFormat)
                       != (result.error().Text == archive::UnknownConfigFormatProblem))
        __builtin_trap();
    const std::string text = result.value_or("");
    if (text.size() > TextPerInputByte * size + TextAllowance)
        __builtin_trap();
    if (!text.empty() && !text.ends_with("\r\n"))
        __builtin_trap();
    const archive::ConfigText patches = archive::PatchesTextOfBinarizedConfig(bytes);
    if (result && (!patches || patches->size() > text.size()))
        __builtin_trap();
    return 0;
}
