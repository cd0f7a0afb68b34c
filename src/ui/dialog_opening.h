#pragma once

class QDialog;
class QWidget;

namespace ui {

// What every dialog of the program does as it opens, called from its showEvent before QDialog's:
// the first opening centres it on its screen, and each later one leaves it where it was last, also
// where the user moved it (Qt by itself would centre it over its parent at every opening). The
// focus goes to the first control of its keyboard order, wherever it was when the dialog closed.
void PrepareOpening(QDialog& dialog, QWidget& firstControl);

} // namespace ui
