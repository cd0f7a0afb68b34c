#pragma once

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace ui {

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(AnchorSet, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorSet)

// Keeps controls at their designed distances from the edges of their parent that their anchors
// name, as the parent grows and shrinks: anchored to both opposite edges, a control stretches;
// anchored to the right or bottom edge only, it moves.
class Anchors final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Takes the control's current place and its parent's current size as the design.
    void Add(QWidget* control, AnchorSet anchors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* Control;
        AnchorSet Edges;
        QRect Designed;
        QSize ParentDesigned;
    };

    void Follow(const Placed& placed) const;

    std::vector<Placed> Controls;
};

} // namespace ui
