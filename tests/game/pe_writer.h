#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace game_testing {

enum class PeKind { Pe32, Pe32Plus };

// What the resource section holds besides an icon type and a named type.
enum class VersionResource { Present, Absent };

// Where a reader learns where the resources are.
enum class ResourceDirectory { InOptionalHeader, OnlyTheSectionName };

struct PeShape {
    PeKind Kind = PeKind::Pe32;
    std::uint16_t Major = 1;
    std::uint16_t Minor = 96;
    std::uint16_t Build = 0;
    std::uint16_t Revision = 0;
    VersionResource Version = VersionResource::Present;
    ResourceDirectory Directory = ResourceDirectory::InOptionalHeader;
};

// Where the parts of a program made by ProgramBytes lie in the file.
inline constexpr std::size_t PeHeaderAt = 0x80;
inline constexpr std::size_t ResourceSectionAt = 0x600;

// A minimal Windows program: headers, a ".text" section and a ".rsrc" section whose data end the
// file. Its product version is 9.99, so that a reader taking it for the file version is caught.
std::string ProgramBytes(const PeShape& shape);

// Where the section table begins in a program of that kind.
std::size_t SectionTableAt(PeKind kind);

} // namespace game_testing
