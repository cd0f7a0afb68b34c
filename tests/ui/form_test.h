#pragma once

#include "ui/addon_list_view.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"
#include "ui/long_work.h"

#include "gui_environment.h"
#include "scripted_prompts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace testing_support {

// A main window over a temporary game folder, answering through scripted prompts.
class FormTest : public testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // The window and its two dialogs, created in the program's order.
    std::unique_ptr<ui::TForm1> Start()
    {
        auto form = std::make_unique<ui::TForm1>(Prompts);
        form->InfoForm = new ui::TInfoForm(form.get());
        form->Form4 = new ui::TForm4(Prompts, form.get());
        return form;
    }

    // Answers the next target path dialog with a path and OK, or with Cancel when path is empty,
    // and notes what the dialog showed.
    void AnswerTargetDialog(ui::TForm1& form, const QString& path)
    {
        QTimer::singleShot(0, &form, [this, &form, path] {
            DialogCaption = form.Form4->windowTitle();
            DialogPrompt = form.Form4->Label1->text();
            DialogText = form.Form4->Edit1->text();
            DialogSelection = form.Form4->Edit1->selectedText();
            DialogFocus = form.Form4->focusWidget();
            if (path.isEmpty()) {
                form.Form4->reject();
                return;
            }
            form.Form4->Edit1->setText(path);
            form.Form4->accept();
        });
    }

    // While the next action runs, waits for the progress dialog of its long work, notes what it
    // shows and presses Cancel; then calls afterCancel, which lets the work go on.
    void CancelProgress(ui::TForm1& form, std::function<void()> afterCancel)
    {
        QObject::connect(&Poll, &QTimer::timeout, &Poll, [this, &form, afterCancel = std::move(afterCancel)] {
            auto* dialog = form.findChild<ui::WorkProgressDialog*>();
            if (dialog == nullptr || !dialog->isVisible())
                return;
            Poll.stop();
            ProgressText = dialog->Text->text();
            dialog->CancelButton->click();
            afterCancel();
        });
        Poll.start(10);
    }

    // A drop from a file manager: a URL list carried by real drag and drop events.
    static bool Drop(ui::AddonListView& list, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        // The install runs once the drop has ended, and its copies on a thread of their own.
        QCoreApplication::processEvents();
        return WorkEnded(*static_cast<ui::TForm1*>(list.window())) && drop.isAccepted();
    }

    // Waits until the long work that the last action started has ended and the rest of its
    // handler has run; true at once when none runs.
    [[nodiscard]] static bool WorkEnded(const ui::TForm1& form)
    {
        return QTest::qWaitFor([&form] { return !form.LongWorkRunning(); }, 30000);
    }

    QString DialogCaption;
    QString DialogPrompt;
    QString DialogText;
    QString DialogSelection;
    QWidget* DialogFocus = nullptr;
    QString ProgressText;

    GuiEnvironment Environment;
    ScriptedPrompts Prompts;
    QTimer Poll;
};

} // namespace testing_support
