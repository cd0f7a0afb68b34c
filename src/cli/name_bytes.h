#pragma once

#include <string>
#include <string_view>

namespace cli {

// A typed name that starts with this gives the exact bytes of a file name in base64 (RFC 4648,
// with padding), for names that are not UTF-8 and so cannot be typed or printed as they are. No
// addon name holds a ':', so the form never stands for a name of its own.
inline constexpr std::string_view NameBytesPrefix = "base64:";

[[nodiscard]] std::string Base64(std::string_view bytes);

// The name a user typed: the bytes of a "base64:" form, else the name as it is. A form that is not
// base64 is refused (std::invalid_argument).
[[nodiscard]] std::string TypedNameBytes(std::string_view typed);

} // namespace cli
