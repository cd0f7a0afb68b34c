/*
 * Checks where two dialogs of the main window open and which control gets the focus, with each
 * test run once per row of a table. A row holds functions that take the window, so the table can
 * be built before any window exists. A handler that opens a dialog returns only once the dialog is
 * closed, so a test's own steps run from a timer inside the dialog's event loop, which then
 * cancels it.
 */
#include "form_test.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

// One dialog of the window: how it opens, its first control and another one of its controls.
struct DialogRow {
    const char* Name;
    std::function<QDialog&(ui::TForm1&)> Dialog;
    std::function<QWidget&(ui::TForm1&)> FirstControl;
    std::function<QWidget&(ui::TForm1&)> OtherControl;
    std::function<void(ui::TForm1&)> Open;
    // GoogleTest prints a parameter through this function; without it, a failure would show the
    // raw bytes of the row.
    friend void PrintTo(const DialogRow& row, std::ostream* out) { *out << row.Name; }
};

const DialogRow Dialogs[] = {
    {"Form4", [](ui::TForm1& form) -> QDialog& { return *form.Form4; },
     [](ui::TForm1& form) -> QWidget& { return *form.Form4->Edit1; },
     [](ui::TForm1& form) -> QWidget& { return *form.Form4->Button1; }, [](ui::TForm1& form) { form.Copy1Click(); }},
    {"InfoForm", [](ui::TForm1& form) -> QDialog& { return *form.InfoForm; },
     [](ui::TForm1& form) -> QWidget& { return *form.InfoForm->OKBtn; },
     [](ui::TForm1& form) -> QWidget& { return *form.InfoForm->Remarks; },
     [](ui::TForm1& form) { form.ListView1DblClick(); }},
};

class DialogOpeningTest : public testing_support::FormTest, public testing::WithParamInterface<DialogRow> {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Environment.WriteAddon("a.pbo", 10);
        Form = Start();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        // ListView1DblClick opens nothing without a selected addon.
        Form->ListView1->SelectNames({"a.pbo"});
    }

    QDialog& Dialog() const { return GetParam().Dialog(*Form); }

    // Opens the dialog, runs whileOpen in it and cancels it. False when it did not open.
    bool OpenAndCancel(const std::function<void()>& whileOpen)
    {
        bool opened = false;
        // Queued before Open, which does not return while the dialog is up; the timer fires in the
        // dialog's own event loop.
        QTimer::singleShot(0, &Dialog(), [&] {
            opened = Dialog().isVisible();
            if (!opened)
                return;
            whileOpen();
            Dialog().reject();
        });
        GetParam().Open(*Form);
        // When no dialog opened, this lets the timer fire while the locals it refers to still
        // exist.
        QCoreApplication::processEvents();
        return opened;
    }

    std::unique_ptr<ui::TForm1> Form;
};

TEST_P(DialogOpeningTest, OpensCentredOnTheScreenThenWhereTheUserLeftIt)
{
    const QPoint movedTo(37, 41);
    QPoint firstCentre;
    QPoint screenCentre;
    ASSERT_TRUE(OpenAndCancel([&] {
        firstCentre = Dialog().frameGeometry().center();
        screenCentre = Dialog().screen()->availableGeometry().center();
        // As the window system moves a window that the user drags.
        Dialog().windowHandle()->setFramePosition(movedTo);
        // The move comes back as an event, which the dialog has to handle before it closes.
        QCoreApplication::processEvents();
    }));
    std::optional<QPoint> secondPlace;
    ASSERT_TRUE(OpenAndCancel([&] { secondPlace = Dialog().frameGeometry().topLeft(); }));

    // The main window is not centred on the screen, so a dialog centred over it would show here.
    ASSERT_NE(Form->frameGeometry().center(), screenCentre);
    EXPECT_EQ(firstCentre, screenCentre);
    EXPECT_EQ(secondPlace, movedTo);
}

TEST_P(DialogOpeningTest, OpensWithTheFocusOnItsFirstControl)
{
    QWidget* firstFocus = nullptr;
    ASSERT_TRUE(OpenAndCancel([&] {
        firstFocus = Dialog().focusWidget();
        // Leaves the focus elsewhere, so a dialog that merely kept its last focus fails at the
        // second opening.
        GetParam().OtherControl(*Form).setFocus();
    }));
    QWidget* secondFocus = nullptr;
    ASSERT_TRUE(OpenAndCancel([&] { secondFocus = Dialog().focusWidget(); }));

    EXPECT_EQ(firstFocus, &GetParam().FirstControl(*Form));
    EXPECT_EQ(secondFocus, &GetParam().FirstControl(*Form));
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogOpeningTest, testing::ValuesIn(Dialogs),
                         [](const testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.Name); });

} // namespace
