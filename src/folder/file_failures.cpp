#include "folder/file_failures.h"

namespace folder {

std::string DescribeFailures(std::string_view heading, const std::vector<FileFailure>& failures)
{
    std::string text(heading);
    for (const auto& failure : failures)
        text += "\n" + failure.Name + ": " + failure.Reason;
    return text;
}

} // namespace folder
