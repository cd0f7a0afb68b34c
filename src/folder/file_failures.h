#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace folder {

// A file that an operation could not change, and why.
struct FileFailure {
    std::string Name;
    std::string Reason;
};

// A message that names many files: the text lists the first of them and counts the rest, so
// that the box fits the screen; the details, empty when the text lists them all, hold the
// whole list.
struct ListReport {
    std::string Text;
    std::string Details;
};

inline constexpr std::size_t ListedInText = 20;

// The heading, then one line each.
ListReport DescribeList(std::string_view heading, const std::vector<std::string>& lines);

// The heading, then one line per file with its reason.
ListReport DescribeFailures(std::string_view heading, const std::vector<FileFailure>& failures);

} // namespace folder
