#include "ui/form4.h"

#include "folder/file_operations.h"
#include "platform/file_names.h"
#include "ui/design_font.h"
#include "ui/dialog_opening.h"
#include "ui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

TForm4::TForm4(front::Prompts& prompts, QWidget* parent) : QDialog(parent), Prompt(prompts)
{
    setWindowTitle(QStringLiteral("Form4"));
    setFont(DesignFont());
    setFixedSize(324, 78);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->move(8, 8);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 24, 289, 21);
    // Only the main window's lists take drops.
    Edit1->setAcceptDrops(false);
    Button3 = new QPushButton(QStringLiteral("..."), this);
    Button3->setGeometry(298, 24, 21, 21);
    Button3->setAutoDefault(false);
    Button1 = new QPushButton(tr("OK"), this);
    Button1->setGeometry(164, 49, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setGeometry(244, 49, 75, 25);
    Button2->setAutoDefault(false);

    // The path box comes first, as it is what the dialog asks for.
    setTabOrder(Edit1, Button3);
    setTabOrder(Button3, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Esc and the close box reject the dialog too, as QDialog does by itself.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
}

void TForm4::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window system restoring the window, not an opening.
    if (!event->spontaneous())
        PrepareOpening(*this, *Edit1);
    QDialog::showEvent(event);
}

void TForm4::Prepare(const QString& caption, const QString& prompt, const std::string& currentPath)
{
    setWindowTitle(caption);
    Label1->setText(prompt);
    Label1->adjustSize();
    CurrentPath = currentPath;
    Edit1->setText(ToDisplayPath(currentPath));
    Edit1->selectAll();
}

void TForm4::Button3Click()
{
    // The picker opens where the typed target points, a folder meaning the file's own name in it.
    const std::string typed = TargetPath();
    const std::string start = typed.empty()
        ? CurrentPath
        : folder::TargetFile(typed, std::string(platform::FileNameOf(CurrentPath)));
    // "*" rather than "*.*", which would hide the files without a dot on Linux.
    const auto picked = Prompt.PickFileToSave(FromDisplay(tr("All files (*)")), start);
    if (!picked)
        return;
    Edit1->setText(ToDisplayPath(*picked));
}

std::string TForm4::TargetPath() const
{
    const QString typed = Edit1->text();
    const QString shown = ToDisplayPath(CurrentPath);
    // The longest start of the file's path that the box still shows as filled in keeps its bytes;
    // it ends between two whole characters. A path is short, so trying each length costs nothing.
    std::size_t keptBytes = 0;
    qsizetype keptLength = 0;
    for (std::size_t bytes = 1; bytes <= CurrentPath.size(); ++bytes) {
        const QString head = ToDisplayPath(CurrentPath.substr(0, bytes));
        if (typed.startsWith(head) && head + ToDisplayPath(CurrentPath.substr(bytes)) == shown) {
            keptBytes = bytes;
            keptLength = head.size();
        }
    }
    return CurrentPath.substr(0, keptBytes) + FromDisplayPath(typed.mid(keptLength));
}

} // namespace ui
