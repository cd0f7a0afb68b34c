#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace folder {

// A file that an operation could not change, and why: its kind, for the window to word it, and
// the English text of the command line.
struct FileFailure {
    std::string Name;
    platform::Reason Why;
};

// What an operation on a batch of files did: each file it changed, in the batch's order, and
// each file it could not change, with why. The front end shows the failures and refreshes.
struct FileChanges {
    std::vector<std::string> Changed;
    std::vector<FileFailure> Failures;
    // A stop request ended the batch early; what was done stays, and nothing is half-made.
    bool Stopped = false;
};

// A message that names many files: the text lists the first of them and counts the rest, so
// that the box fits the screen; the details, empty when the text lists them all, hold the
// whole list.
struct ListReport {
    std::string Text;
    std::string Details;
};

inline constexpr std::size_t ListedInText = 20;

// The count and its noun, singular for one: "1 file", "0 files", "2 files".
std::string Counted(std::size_t count, std::string_view one, std::string_view many);

// The heading, then one line each.
ListReport DescribeList(std::string_view heading, const std::vector<std::string>& lines);

// The heading, then one line per file with its reason.
ListReport DescribeFailures(std::string_view heading, const std::vector<FileFailure>& failures);

} // namespace folder
