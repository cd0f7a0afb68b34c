#pragma once

#include <string>
#include <string_view>

namespace archive_testing {

// An LZSS stream of data and its checksum, as the archive reader expects a packed member: a
// greedy packer that also takes matches from the blanks that the ring starts with.
std::string PackLzss(std::string_view data);

} // namespace archive_testing
