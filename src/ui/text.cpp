#include "ui/text.h"

#include <QDir>
#include <QFile>

namespace ui {

QString ToDisplay(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromDisplay(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString ToDisplayPath(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string FromDisplayPath(const QString& path)
{
    // Qt gives "/" also on Windows, where the core expects the system's own separator.
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(path));
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace ui
