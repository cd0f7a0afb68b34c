#include "ui/qt_prompts.h"

#include "gui_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace {

struct ShownBox {
    QString Title;
    QString Text;
    QString Details;
    QMessageBox::Icon Icon = QMessageBox::Critical;
};

// Reads the box that the call opens, then closes it.
template <typename Call>
ShownBox BoxShownBy(Call call)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->windowTitle(), box->text(), box->detailedText(), box->icon()};
        box->accept();
    });
    call();
    return shown;
}

TEST(QtPrompts, PlainMessagesHaveNoIconAndLongOnesTheirDetails)
{
    testing_support::EnsureApplication();
    ui::QtPrompts prompts;

    const ShownBox plain = BoxShownBy([&] { prompts.ShowMessage("Error:invalid file format"); });
    EXPECT_EQ(plain.Title, "Brimvale");
    EXPECT_EQ(plain.Text, "Error:invalid file format");
    EXPECT_EQ(plain.Icon, QMessageBox::NoIcon);
    EXPECT_TRUE(plain.Details.isEmpty());

    const ShownBox report = BoxShownBy([&] { prompts.ShowReport("first\n... and 1 more", "first\nsecond"); });
    EXPECT_EQ(report.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(report.Details, "first\nsecond");

    const ShownBox error = BoxShownBy([&] { prompts.ShowError("Cannot open file x."); });
    EXPECT_EQ(error.Icon, QMessageBox::Critical);
}

TEST(QtPrompts, AThreeWayQuestionGivesTheButtonPressedAndCancelForEsc)
{
    testing_support::EnsureApplication();
    ui::QtPrompts prompts;
    const auto press = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Warning");
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            if (button == QMessageBox::NoButton)
                box->reject();
            else
                box->button(button)->click();
        });
        return prompts.AskYesNoCancel("Play?");
    };
    EXPECT_EQ(press(QMessageBox::Yes), front::Answer::Yes);
    EXPECT_EQ(press(QMessageBox::No), front::Answer::No);
    EXPECT_EQ(press(QMessageBox::Cancel), front::Answer::Cancel);
    EXPECT_EQ(press(QMessageBox::NoButton), front::Answer::Cancel);
}

TEST(QtPrompts, AskTextStartsWithTheGivenTextAndGivesNothingWhenCancelled)
{
    testing_support::EnsureApplication();
    ui::QtPrompts prompts;
    QString shownText, shownLabel;
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownLabel = dialog->labelText();
            shownText = dialog->textValue();
            dialog->setTextValue(QStringLiteral("2.01"));
            accept ? dialog->accept() : dialog->reject();
        });
    };

    answer(true);
    EXPECT_EQ(prompts.AskText("The version:", "1.96"), std::optional<std::string>("2.01"));
    EXPECT_EQ(shownLabel, "The version:");
    EXPECT_EQ(shownText, "1.96");
    answer(false);
    EXPECT_EQ(prompts.AskText("The version:", ""), std::nullopt);
}

// The folder that the file dialog which the call opens shows; the dialog picks the file, when one
// is given, or is cancelled.
template <typename Call>
QString FolderShownBy(Call call, const std::string& pick = {})
{
    QString folder;
    QTimer::singleShot(0, [&folder, &pick] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        if (pick.empty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(QString::fromStdString(pick));
        // As the Save button does: QFileDialog's own accept() checks the name first.
        static_cast<QDialog*>(dialog)->accept();
    });
    call();
    return folder;
}

TEST(QtPrompts, APickerOpensWhereItIsToldAndNeverWhereAnotherPickerWasConfirmed)
{
    testing_support::EnsureApplication();
    const testing_support::GuiEnvironment environment;
    const auto& root = environment.Root;
    std::filesystem::create_directories(root / "home");
    std::filesystem::create_directory(root / "configs");
    const QString home = QDir::homePath();
    ASSERT_EQ(home.toStdString(), root / "home");
    ui::QtPrompts prompts;

    const QString saved = FolderShownBy([&] { EXPECT_EQ(prompts.PickFileToSave("All files (*)", root / "configs/a.fac"), root / "configs/a.fac"); },
                                        root / "configs/a.fac");
    EXPECT_EQ(saved.toStdString(), root / "configs");

    EXPECT_EQ(FolderShownBy([&] { (void)prompts.PickFilesToOpen("PBO Files (*.pbo)", true, {}); }), home);
    EXPECT_EQ(FolderShownBy([&] { (void)prompts.PickFileToSave("All files (*)", {}); }), home);
    EXPECT_EQ(FolderShownBy([&] { (void)prompts.PickFolder("Select addons folder", {}, {}); }), home);
    // A remembered file whose folder is gone opens at the nearest folder that is still there.
    auto above = root.Path();
    above.pop_back();
    EXPECT_EQ(FolderShownBy([&] { (void)prompts.PickFilesToOpen("PBO Files (*.pbo)", false, root / "gone/deeper/x.pbo"); })
                  .toStdString(),
              above);
}

} // namespace
