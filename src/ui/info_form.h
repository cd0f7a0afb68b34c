#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class CodePageCodec;
}

namespace ui {

// The "Addon Info" dialog: created once at start-up and shown again for every addon. Closing only
// hides it, so the tab last shown, its place on the screen and the remarks carry over.
class TInfoForm final : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);

    // Fills the boxes from the archive at ArchivePath; runs at every opening, before it is seen.
    void FormShow();

    // The archive whose information is shown, as bytes; set by the opener.
    std::string ArchivePath;

    // The code page of the config text, given by the opener with ArchivePath; until it is given,
    // nothing is shown.
    void SetCodec(const platform::CodePageCodec& codec);

    // The controls, as designed.
    QLabel* Filename = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLineEdit* AddonName = nullptr;
    QLabel* AddonNameLabel = nullptr;
    QLineEdit* Author = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLineEdit* Vers = nullptr;
    QLabel* VersLabel = nullptr;
    QLineEdit* MinVer = nullptr;
    QLabel* MinVerLabel = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Remarks = nullptr;
    QWidget* TabSheet1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr QSize DesignedSize{297, 302};

    void CreateInfoPage();
    void CreateConfigPage();
    void AnchorControls();
    void SetKeyboardOrder();

    const platform::CodePageCodec* Codec = nullptr;
};

} // namespace ui
