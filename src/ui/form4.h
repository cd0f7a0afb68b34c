#pragma once

#include <QDialog>

namespace ui {

// The target path dialog of a copy or a rename: created once at start-up and reused, so that the
// typed path carries over from one use to the next.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace ui
