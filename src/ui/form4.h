#pragma once

#include "front/prompts.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The target path dialog of a copy or a rename: created once at start-up and reused. The caller
// prepares it for the file at hand, shows it, and on OK reads Edit1.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    TForm4(front::Prompts& prompts, QWidget* parent = nullptr);

    // Sets the caption and the prompt line, and fills the path box with the file's current path,
    // all selected, so that typing replaces it and a small edit keeps the rest.
    void Prepare(const QString& caption, const QString& prompt, const std::string& currentPath);
    void Button3Click();
    // The path in the box as bytes. What is left as it was filled in keeps the file's own bytes,
    // which a name not valid in the system's encoding would lose on its way through the text.
    std::string TargetPath() const;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    front::Prompts& Prompt;
    std::string CurrentPath;
};

} // namespace ui
