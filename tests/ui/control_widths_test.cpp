#include "form_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <initializer_list>

namespace {

// The width of the control that its parents leave in sight, measured from its left edge.
int VisibleWidth(const QWidget& control)
{
    QRect seen = control.rect();
    QPoint offset;
    for (const QWidget* widget = &control; !widget->isWindow(); widget = widget->parentWidget()) {
        offset += widget->pos();
        seen &= widget->parentWidget()->rect().translated(-offset);
    }
    return seen.left() == 0 ? seen.width() : 0;
}

int LongestLine(const QFontMetrics& metrics, const QString& text)
{
    int longest = 0;
    for (const QString& line : text.split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    return longest;
}

// The width that the control's text needs, with the room its own kind keeps around it, as its
// own font and the style measure it; 0 for a control that shows no text of its own.
int NeededWidth(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    const QStyle& style = *control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        return LongestLine(metrics, label->text()) + 2 * label->margin() + 2 * label->frameWidth() + std::max(label->indent(), 0);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Each style adds its margin and frame to what the caption needs, and some a least width
        // on top, which is no part of the text.
        return metrics.size(Qt::TextShowMnemonic, button->text()).width() + icon
               + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    if (qobject_cast<const QRadioButton*>(&control) != nullptr || qobject_cast<const QCheckBox*>(&control) != nullptr)
        return control.sizeHint().width();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box).right() + 1;
    }
    return 0;
}

// "Kind "text": needs N pixels, has M", a line for every control of the window whose text is cut.
std::string CutTexts(const QWidget& window)
{
    QString cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // The dialogs are children of the main window, and are measured on their own.
        if (control->window() != &window)
            continue;
        const int needed = NeededWidth(*control);
        const int has = std::min(control->width(), VisibleWidth(*control));
        if (needed > has) {
            cut += QStringLiteral("%1 \"%2\": needs %3 pixels, has %4\n")
                       .arg(QString::fromLatin1(control->metaObject()->className()))
                       .arg(control->property("text").isValid() ? control->property("text").toString()
                                                                : control->property("title").toString())
                       .arg(needed)
                       .arg(has);
        }
    }
    return cut.toStdString();
}

class ControlWidthsTest : public testing_support::FormTest {};

TEST_F(ControlWidthsTest, EveryCaptionFitsItsControl)
{
    const auto form = Start();
    // The counts at their longest, a folder of 999,999 addons in each list.
    folder::Statistics most;
    most.Files = 999999;
    form->SearchStatistics(most);
    form->Search2Statistics(most);
    ASSERT_EQ(form->Label2->text(), "Hidden: 999,999 files");

    for (QWidget* window : std::initializer_list<QWidget*>{form.get(), form->InfoForm, form->Form4}) {
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(CutTexts(*window), "");
        window->hide();
    }
}

} // namespace
