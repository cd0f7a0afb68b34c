#include "journal/journal_format.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as a batch file of the journal. A batch read from them has one state per step, and
// its plan written again reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = journal::DecodeBatch(bytes);
    if (!record)
        return 0;
    if (record->States.size() != record->Steps.size())
        __builtin_trap();
    const auto again = journal::DecodeBatch(journal::EncodePlan(record->Header, record->Steps));
    if (!again || again->Header != record->Header || again->Steps != record->Steps || again->Ended)
        __builtin_trap();
    return 0;
}
