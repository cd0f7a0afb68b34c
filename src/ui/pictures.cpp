/*
 * Draws the button pictures and the program's icon with QPainter on a grid of 16 by 16 units. The
 * button functions hand a drawing to ButtonPicture, which has Draw run it once with the Normal ink
 * and once with the Dimmed one; ProgramIcon runs its drawing at six sizes instead. A drawing that
 * takes its colours from the ink gets its disabled look without further code.
 */
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace ui {

namespace {

// The colours of a picture; the disabled twin draws the same lines in greys.
struct Ink {
    QColor Line;
    QColor Fill;
    QColor Accent;
};

const Ink Normal{QColor(40, 40, 40), QColor(210, 180, 120), QColor(40, 110, 60)};
const Ink Dimmed{QColor(150, 150, 150), QColor(220, 220, 220), QColor(175, 175, 175)};

using Drawing = std::function<void(QPainter&, const Ink&)>;

QPixmap Draw(int size, const Drawing& drawing, const Ink& ink)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawings keep to 0 to 16 whatever the size; at 48 pixels one unit is 3 pixels.
    painter.scale(size / 16.0, size / 16.0);
    drawing(painter, ink);
    return pixmap;
}

QIcon ButtonPicture(const Drawing& drawing)
{
    QIcon icon;
    icon.addPixmap(Draw(16, drawing, Normal), QIcon::Normal);
    icon.addPixmap(Draw(16, drawing, Dimmed), QIcon::Disabled);
    return icon;
}

void Eye(QPainter& painter, const Ink& ink, bool open)
{
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    // The control point at y 1 pulls the curve's top only to 4.5, as (8 + 2 * 1 + 8) / 4; the
    // lower lid mirrors this at 11.5.
    lid.quadTo(8, 1, 14.5, 8);
    if (open)
        lid.quadTo(8, 15, 1.5, 8);
    painter.setPen(QPen(ink.Line, 1.2));
    painter.setBrush(open ? QBrush(Qt::white) : Qt::NoBrush);
    painter.drawPath(lid);
    if (open) {
        painter.setBrush(ink.Accent);
        painter.drawEllipse(QPointF(8, 8), 2.5, 2.5);
        return;
    }
    // The lashes start near the lid and the outer ones lean outwards: the one at 4 runs from (4,
    // 6) to (3, 4).
    for (const qreal x : {4.0, 8.0, 12.0})
        painter.drawLine(QPointF(x, x == 8.0 ? 4.6 : 6), QPointF(x + (x - 8) / 4, x == 8.0 ? 2.5 : 4));
}

} // namespace

QIcon HidePicture()
{
    return ButtonPicture([](QPainter& painter, const Ink& ink) {
        // Without the lower lid the shape fills only the upper half, so it moves down to sit in
        // the middle.
        painter.translate(0, 3);
        Eye(painter, ink, false);
    });
}

QIcon UnhidePicture()
{
    return ButtonPicture([](QPainter& painter, const Ink& ink) { Eye(painter, ink, true); });
}

QIcon ExitPicture()
{
    return ButtonPicture([](QPainter& painter, const Ink& ink) {
        painter.setPen(QPen(ink.Line, 1));
        painter.setBrush(ink.Fill);
        // Edges on half units let a pen one unit wide fill whole pixels at 16 x 16.
        painter.drawRect(QRectF(2.5, 1.5, 7, 13));
        painter.setPen(QPen(ink.Accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(7, 8), QPointF(14, 8));
        painter.drawLine(QPointF(11, 5), QPointF(14, 8));
        painter.drawLine(QPointF(11, 11), QPointF(14, 8));
    });
}

QIcon SavePicture()
{
    return ButtonPicture([](QPainter& painter, const Ink& ink) {
        painter.setPen(QPen(ink.Line, 1));
        painter.setBrush(ink.Accent);
        painter.drawRect(QRectF(1.5, 1.5, 13, 13));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4, 1.5, 8, 5));
        painter.setBrush(ink.Fill);
        painter.drawRect(QRectF(4, 9.5, 8, 5));
    });
}

QIcon ProgramIcon()
{
    // A crate of addons on a dark green ground, the same as the desktop entry's picture.
    const Drawing crate = [](QPainter& painter, const Ink& ink) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(47, 79, 47));
        painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
        painter.setPen(QPen(ink.Line, 0.6));
        painter.setBrush(ink.Fill);
        painter.drawRect(QRectF(3, 4, 10, 9));
        painter.setBrush(QColor(160, 120, 70));
        painter.drawRect(QRectF(3, 4, 10, 2.5));
        painter.drawRect(QRectF(7, 6.5, 2, 6.5));
    };
    QIcon icon;
    // Drawn anew for each size, as scaling one small pixmap up would blur it.
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(Draw(size, crate, Normal));
    return icon;
}

} // namespace ui
