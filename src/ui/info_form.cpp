#include "ui/info_form.h"

namespace ui {

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Addon Info"));
    setFixedSize(297, 302);
}

} // namespace ui
