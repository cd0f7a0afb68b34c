#include "ui/messages.h"

#include "ui/text.h"

#include <QCoreApplication>

namespace ui {

namespace {

std::string Listed(const std::string& heading, const std::vector<std::string>& lines, std::size_t count)
{
    std::string text = heading;
    for (std::size_t i = 0; i < count; ++i)
        text += "\n" + lines[i];
    return text;
}

} // namespace

folder::ListReport DescribeList(const QString& heading, const std::vector<std::string>& lines)
{
    const std::string said = FromDisplay(heading);
    if (lines.size() <= folder::ListedInText)
        return {Listed(said, lines, lines.size()), {}};
    const int rest = static_cast<int>(lines.size() - folder::ListedInText);
    const QString more = QCoreApplication::translate("ui::Messages", "... and %n more", "", rest);
    return {Listed(said, lines, folder::ListedInText) + "\n" + FromDisplay(more), Listed(said, lines, lines.size())};
}

folder::ListReport DescribeFailures(const QString& heading, const std::vector<folder::FileFailure>& failures)
{
    std::vector<std::string> lines;
    lines.reserve(failures.size());
    for (const auto& failure : failures)
        lines.push_back(failure.Name + ": " + failure.Reason);
    return DescribeList(heading, lines);
}

} // namespace ui
