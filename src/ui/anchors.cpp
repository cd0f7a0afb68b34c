/*
 * Lays controls out again whenever their parent is resized. Add records a control's geometry and
 * its parent's size and starts listening to that parent; each resize event then recomputes the
 * controls in it. The result is worked out from the recorded design, not from the current
 * geometry, so a control squeezed to nothing gets its length back when the parent grows.
 */
#include "ui/anchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// One dimension: the control's start and length once its parent's length has grown by `growth`.
std::pair<int, int> Follow(int start, int length, int growth, bool nearEdge, bool farEdge)
{
    // A length of 259 shrunk by 300 is held at 0, not -41.
    if (nearEdge && farEdge)
        return {start, std::max(0, length + growth)};
    // A start of 370 with a growth of 100 becomes 470.
    if (farEdge)
        return {start + growth, length};
    return {start, length};
}

} // namespace

void Anchors::Add(QWidget* control, AnchorSet anchors)
{
    QWidget* parent = control->parentWidget();
    Controls.push_back({control, anchors, control->geometry(), parent->size()});
    // Several controls may share a parent; Qt keeps a filter installed twice only once, so a
    // resize still arrives here once.
    parent->installEventFilter(this);
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (const Placed& placed : Controls) {
            if (placed.Control->parentWidget() == watched)
                Follow(placed);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Anchors::Follow(const Placed& placed) const
{
    const QSize now = placed.Control->parentWidget()->size();
    const auto [left, width] = ui::Follow(placed.Designed.left(), placed.Designed.width(),
                                          now.width() - placed.ParentDesigned.width(),
                                          placed.Edges.testFlag(Anchor::Left), placed.Edges.testFlag(Anchor::Right));
    const auto [top, height] = ui::Follow(placed.Designed.top(), placed.Designed.height(),
                                          now.height() - placed.ParentDesigned.height(),
                                          placed.Edges.testFlag(Anchor::Top), placed.Edges.testFlag(Anchor::Bottom));
    placed.Control->setGeometry(left, top, width, height);
}

} // namespace ui
