#include "ui/qt_prompts.h"

#include "ui/text.h"

#include <QPushButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>

namespace ui {

namespace {

// Where a picker opens: the given file or folder, else the nearest folder above it that still
// exists, else the home folder. Qt would open where any picker was last confirmed instead,
// which is the wrong folder for every other picker.
QString StartPlace(const std::string& initial)
{
    if (initial.empty())
        return QDir::homePath();
    const QFileInfo info(ToDisplayPath(initial));
    if (info.isDir() || info.absoluteDir().exists())
        return info.absoluteFilePath();
    for (QString above = info.absolutePath(); !QDir(above).isRoot();) {
        above = QFileInfo(above).absolutePath();
        if (QFileInfo(above).isDir())
            return above;
    }
    return QDir::homePath();
}

} // namespace

bool QtPrompts::AskYesNo(const std::string& text)
{
    return QMessageBox::warning(Parent, QCoreApplication::translate("ui::QtPrompts", "Warning"), ToDisplay(text),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

front::Answer QtPrompts::AskYesNoCancel(const std::string& text)
{
    const auto pressed = QMessageBox::warning(Parent, QCoreApplication::translate("ui::QtPrompts", "Warning"), ToDisplay(text),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    return pressed == QMessageBox::Yes ? front::Answer::Yes
         : pressed == QMessageBox::No  ? front::Answer::No
                                       : front::Answer::Cancel;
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

std::optional<std::string> QtPrompts::PickFolder(const std::string& title, const std::string& startFolder,
                                                 const std::vector<std::string>& sideBar)
{
    QFileDialog dialog(Parent, ToDisplay(title), StartPlace(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    // The system's own pickers have no side bar of ours; Qt's does.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    QList<QUrl> places = dialog.sidebarUrls();
    for (const std::string& folder : sideBar)
        places.append(QUrl::fromLocalFile(ToDisplayPath(folder)));
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromDisplayPath(dialog.selectedFiles().constFirst());
}

std::vector<std::string> QtPrompts::PickFilesToOpen(const std::string& filter, bool severalFiles,
                                                    const std::string& initialFile)
{
    QStringList chosen;
    if (severalFiles) {
        chosen = QFileDialog::getOpenFileNames(Parent, QString(), StartPlace(initialFile), ToDisplay(filter));
    } else {
        const QString one = QFileDialog::getOpenFileName(Parent, QString(), StartPlace(initialFile),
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
    const QString path = QFileDialog::getSaveFileName(Parent, QString(), StartPlace(initialFile),
                                                      ToDisplay(filter));
    if (path.isEmpty())
        return std::nullopt;
    return FromDisplayPath(path);
}

void QtPrompts::Beep()
{
    QApplication::beep();
}

std::optional<std::string> QtPrompts::AskText(const std::string& question, const std::string& initialText)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(Parent, QStringLiteral("Brimvale"), ToDisplay(question),
                                               QLineEdit::Normal, ToDisplay(initialText), &accepted);
    if (!accepted)
        return std::nullopt;
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

front::PlanAnswer QtPrompts::ConfirmPlan(const std::string& text, const std::string& details, const std::string& action,
                                        const std::string& option)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brimvale"), ToDisplay(text), QMessageBox::Cancel, Parent);
    QPushButton* go = box.addButton(ToDisplay(action), QMessageBox::AcceptRole);
    box.setDefaultButton(go);
    if (!details.empty())
        box.setDetailedText(ToDisplay(details));
    QCheckBox* optionBox = option.empty() ? nullptr : new QCheckBox(ToDisplay(option), &box);
    if (optionBox)
        box.setCheckBox(optionBox);
    box.exec();
    if (box.clickedButton() != go)
        return front::PlanAnswer::Cancel;
    return optionBox && optionBox->isChecked() ? front::PlanAnswer::GoWithOption : front::PlanAnswer::Go;
}

std::size_t QtPrompts::AskChoice(const std::string& text, const std::vector<std::string>& choices)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brimvale"), ToDisplay(text), QMessageBox::NoButton, Parent);
    std::vector<QPushButton*> buttons;
    for (const auto& choice : choices)
        buttons.push_back(box.addButton(ToDisplay(choice), QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setEscapeButton(buttons.back());
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (pressed == buttons.end())
        return choices.empty() ? 0 : choices.size() - 1;
    return static_cast<std::size_t>(pressed - buttons.begin());
}

} // namespace ui
