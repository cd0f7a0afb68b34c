#pragma once

#include <QIcon>

namespace ui {

// The pictures of the four bitmap buttons, 16 x 16 each with a dimmed twin for the disabled
// state, and the program's icon in several sizes. All are drawn here, so the program carries
// no picture files of its own.
QIcon HidePicture();
QIcon UnhidePicture();
QIcon ExitPicture();
QIcon SavePicture();
QIcon ProgramIcon();

} // namespace ui
