#pragma once

#include <string>
#include <string_view>

namespace archive {

// The archive name that the paths of a config point to: the first part of its paths from the
// root ("\tanks\t72.p3d" gives "tanks"), in lower case, the one that most paths give (the first
// met of those that tie). The game looks up such a path in the archive whose file name, less its
// extension, is that part. Reads config text and binarized configs alike, since both keep a
// string as its bytes: a path is a string that begins with "\" (after a quote, or after the
// 0x00 that ends the entry's name). Empty when no path names an archive. Linear in the bytes.
[[nodiscard("the name is the result")]] std::string PathPrefixOfConfig(std::string_view config);

} // namespace archive
