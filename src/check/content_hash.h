#pragma once

#include "platform/result.h"

#include <cstdint>
#include <stop_token>
#include <string>

namespace check {

// A 64-bit FNV-1a hash of the file's bytes, read in large blocks; the reason when it cannot be
// read to its end, or Cancelled when the stop was asked for.
[[nodiscard("the hash is the result")]] platform::Result<std::uint64_t> HashFileContent(const std::string& path,
                                                                                     std::stop_token stop);

} // namespace check
