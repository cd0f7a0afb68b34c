#pragma once

#include <QDialog>

namespace ui {

// The "Addon Info" dialog: created once at start-up and shown again for every addon.
class TInfoForm final : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);
};

} // namespace ui
