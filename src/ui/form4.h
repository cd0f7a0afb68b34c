#pragma once

#include "front/prompts.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The target path dialog of a copy or a rename: created once at start-up and reused, so that the
// typed path carries over from one use to the next. The caller sets the caption and the prompt
// line, shows it, and on OK reads Edit1.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    TForm4(front::Prompts& prompts, QWidget* parent = nullptr);

    void Button3Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    front::Prompts& Prompt;
    // The save picker opens with the file of its last confirmed use.
    std::string LastPicked;
};

} // namespace ui
