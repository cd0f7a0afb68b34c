#include "ui/form4.h"

namespace ui {

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form4"));
    setFixedSize(324, 78);
}

} // namespace ui
