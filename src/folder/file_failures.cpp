#include "folder/file_failures.h"

namespace folder {

namespace {

std::string Listed(std::string_view heading, const std::vector<std::string>& lines, std::size_t count)
{
    std::string text(heading);
    for (std::size_t i = 0; i < count; ++i)
        text += "\n" + lines[i];
    return text;
}

} // namespace

std::string Counted(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

ListReport DescribeList(std::string_view heading, const std::vector<std::string>& lines)
{
    if (lines.size() <= ListedInText)
        return {Listed(heading, lines, lines.size()), {}};
    const std::size_t rest = lines.size() - ListedInText;
    return {Listed(heading, lines, ListedInText) + "\n... and " + std::to_string(rest) + " more",
            Listed(heading, lines, lines.size())};
}

ListReport DescribeFailures(std::string_view heading, const std::vector<FileFailure>& failures)
{
    std::vector<std::string> lines;
    lines.reserve(failures.size());
    for (const auto& failure : failures)
        lines.push_back(failure.Name + ": " + failure.Why.Text);
    return DescribeList(heading, lines);
}

} // namespace folder
