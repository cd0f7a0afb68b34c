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

// One text for all the failures of an operation: the heading, then one line per file.
std::string DescribeFailures(std::string_view heading, const std::vector<FileFailure>& failures);

} // namespace folder
