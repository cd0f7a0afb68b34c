#include "ui/qt_prompts.h"

#include "ui/text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace ui {

bool QtPrompts::AskYesNo(const std::string& text)
{
    return QMessageBox::warning(Parent, QStringLiteral("Warning"), ToDisplay(text),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void QtPrompts::ShowMessage(const std::string& text)
{
    ShowReport(text, {});
}

void QtPrompts::ShowReport(const std::string& text, const std::string& details)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brimvale"), ToDisplay(text), QMessageBox::Ok, Parent);
    if (!details.empty())
        box.setDetailedText(ToDisplay(details));
    box.exec();
}

void QtPrompts::ShowError(const std::string& text)
{
    QMessageBox::critical(Parent, QStringLiteral("Brimvale"), ToDisplay(text));
}

std::optional<std::string> QtPrompts::PickFolder(const std::string& title)
{
    const QString folder = QFileDialog::getExistingDirectory(Parent, ToDisplay(title));
    if (folder.isEmpty())
        return std::nullopt;
    return FromDisplayPath(folder);
}

std::vector<std::string> QtPrompts::PickFilesToOpen(const std::string& filter, bool severalFiles,
                                                    const std::string& initialFile)
{
    QStringList chosen;
    if (severalFiles) {
        chosen = QFileDialog::getOpenFileNames(Parent, QString(), ToDisplayPath(initialFile), ToDisplay(filter));
    } else {
        const QString one = QFileDialog::getOpenFileName(Parent, QString(), ToDisplayPath(initialFile),
                                                         ToDisplay(filter));
        if (!one.isEmpty())
            chosen.append(one);
    }
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(FromDisplayPath(path));
    return paths;
}

std::optional<std::string> QtPrompts::PickFileToSave(const std::string& filter, const std::string& initialFile)
{
    const QString path = QFileDialog::getSaveFileName(Parent, QString(), ToDisplayPath(initialFile),
                                                      ToDisplay(filter));
    if (path.isEmpty())
        return std::nullopt;
    return FromDisplayPath(path);
}

void QtPrompts::Beep()
{
    QApplication::beep();
}

} // namespace ui
