#include "ui/dialog_opening.h"

#include <QDialog>
#include <QScreen>

namespace ui {

namespace {

void CentreOnScreen(QDialog& dialog)
{
    const QRect area = dialog.screen()->availableGeometry();
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(area.center());
    // A move by the program marks the dialog as placed, so that Qt leaves it there from now on.
    dialog.move(frame.topLeft());
}

} // namespace

void PrepareOpening(QDialog& dialog, QWidget& firstControl)
{
    if (!dialog.testAttribute(Qt::WA_Moved))
        CentreOnScreen(dialog);
    firstControl.setFocus(Qt::OtherFocusReason);
}

} // namespace ui
