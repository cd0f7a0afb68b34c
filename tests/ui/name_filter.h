#pragma once

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace testing_support {

// A picker's filter as the file dialog reads it: "Name (pattern pattern)".
struct NameFilter {
    QString Name;
    QStringList Patterns;
};

inline NameFilter ParseNameFilter(const std::string& filter)
{
    static const QRegularExpression form(QStringLiteral("^(.*) \\(([^()]*)\\)$"));
    const auto match = form.match(QString::fromStdString(filter));
    if (!match.hasMatch())
        return {QString::fromStdString(filter), {}};
    return {match.captured(1), match.captured(2).split(u' ', Qt::SkipEmptyParts)};
}

// The files of the folder that the filter's patterns let the file dialog show.
inline std::vector<std::string> FilesShown(const NameFilter& filter, const std::string& folder)
{
    std::vector<std::string> shown;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(filter.Patterns, QDir::Files, QDir::Name))
        shown.push_back(name.toStdString());
    return shown;
}

} // namespace testing_support
