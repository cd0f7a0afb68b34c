#pragma once

#include <string>
#include <string_view>

namespace platform {

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// The text from the last "." to the end, when no separator or ":" stands after that dot;
// empty for a name without such a dot.
std::string_view FileExtension(std::string_view name);

// The name less its extension, followed by newExtension (which includes its dot). An empty
// newExtension gives the base name.
std::string ChangeFileExtension(std::string_view name, std::string_view newExtension);

// The file name of a path: the text after its last separator ("/", and on Windows also "\" and ":").
std::string_view FileNameOf(std::string_view path);

// The folder path ending with a separator: the system's own is added when it ends with none
// ("/" counts as one on Windows too).
std::string WithTrailingSeparator(std::string folder);

} // namespace platform
