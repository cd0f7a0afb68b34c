#pragma once

#include <QFont>

namespace ui {

// The windows were designed in "MS Sans Serif" at 8 points; where that font is not installed,
// the desktop's own sans-serif at the same size keeps the controls' text within their places.
QFont DesignFont();

} // namespace ui
