#include "archive/addon_info.h"
#include "archive/lzss.h"
#include "archive/pbo_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view PackedMethodBytes = "srpC";

// A stored member is a slice of the archive, so anything else means the reader made bytes up,
// unless a packed member may have been unpacked.
void CheckMember(const archive::PboMember& member, const std::string& bytes)
{
    if (member.State != archive::MemberState::Read && !member.Data.empty())
        __builtin_trap();
    if ((member.State == archive::MemberState::Damaged) == member.Damage.empty())
        __builtin_trap();
    const bool mayBeUnpacked = bytes.find(PackedMethodBytes) != std::string::npos;
    if (!mayBeUnpacked && bytes.find(member.Data) == std::string::npos)
        __builtin_trap();
    if (member.Data.size() > archive::MaxUnpackedSize || member.Data.size() > bytes.size() * archive::MaxPackingRatio)
        __builtin_trap();
}

} // namespace

// Any bytes as an archive, and as a config text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(bytes);
    archive::PboArchive archive(stream);
    const std::array<std::string_view, 2> names = {"config.cpp", "config.bin"};
    const archive::PboMember member = archive.Read(names);
    CheckMember(member, bytes);

    // Asking for less gives the start of the same member, whatever its state.
    constexpr std::size_t Start = 7;
    const archive::PboMember start = archive.Read(names, Start);
    if (start.State != member.State || start.Name != member.Name || start.Data != member.Data.substr(0, Start))
        __builtin_trap();

    // The archive knows why it cannot be read exactly when a lookup says so.
    if ((member.State == archive::MemberState::Unreadable) == !archive.Problem().has_value())
        __builtin_trap();

    const std::string shown = archive::ShownConfigText(member.Data);
    if (archive::ScannedRequiredVersion(member.Data).size() > shown.size())
        __builtin_trap();
    (void)archive::ShownConfigText(bytes);
    return 0;
}
