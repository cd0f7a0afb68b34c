#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive_testing {

inline constexpr std::uint32_t StoredMethod = 0;
inline constexpr std::uint32_t PackedMethod = 0x43707273;
inline constexpr std::uint32_t ProductHeaderMethod = 0x56657273;
inline constexpr std::uint32_t EncryptedMethod = 0x456E6372;
inline constexpr std::uint32_t OtherEncryptedMethod = 0x456E636F;

// Builds archive bytes: the entries in the order they are added, the closing entry, then the
// data of the entries in the same order.
class PboWriter final {
public:
    // An entry with an empty name and the product header's packing method, followed by its
    // property strings and the empty string that ends them.
    PboWriter& ProductHeader(const std::vector<std::string>& properties);

    // Its original size is the size of data, so a member with PackedMethod is one stored as it is.
    PboWriter& Member(std::string_view name, std::string_view data, std::uint32_t packingMethod = StoredMethod);

    // data packed with PackLzss.
    PboWriter& PackedMember(std::string_view name, std::string_view data);

    // Packed bytes as they stand, for streams damaged by hand.
    PboWriter& RawPackedMember(std::string_view name, std::uint32_t originalSize, std::string_view packed);

    // An entry whose table states another data size than the data written for it.
    PboWriter& MemberWithSize(std::string_view name, std::int32_t statedSize, std::string_view data);

    // The entries and the closing entry, without any data.
    std::string TableBytes() const;
    std::string Bytes() const;

private:
    void AddEntry(std::string_view name, std::uint32_t packingMethod, std::uint32_t unpackedSize,
                  std::int32_t dataSize);

    std::string Table;
    std::string Data;
};

} // namespace archive_testing
