#include "gui_environment.h"

#include "front/prompts.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"
#include "ui/languages.h"
#include "ui/long_work.h"
#include "ui/mission_table_model.h"
#include "ui/missions_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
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
        // A label that names a buddy draws its "&" as the underline of the next letter.
        QString shown = label->text();
        if (label->buddy() != nullptr)
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return LongestLine(metrics, shown) + 2 * label->margin() + 2 * label->frameWidth() + std::max(label->indent(), 0);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Each style adds its margin and frame to what the caption needs, and some a least width
        // on top, which is no part of the text.
        return metrics.size(Qt::TextShowMnemonic, button->text()).width() + icon
               + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    // What an empty box says it is for.
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
            return 0;
        const QMargins margins = edit->textMargins();
        // The box keeps two pixels either side of its text inside its frame.
        return metrics.horizontalAdvance(edit->placeholderText()) + 2 * 2 + margins.left() + margins.right()
               + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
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
QString CutTexts(const QWidget& window)
{
    QString cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // The dialogs are children of the main window, and are measured on their own.
        if (control->window() != &window || !control->isVisibleTo(&window))
            continue;
        const int needed = NeededWidth(*control);
        const int has = std::min(control->width(), VisibleWidth(*control));
        if (needed > has) {
            cut += QStringLiteral("%1 \"%2\": needs %3 pixels, has %4\n")
                       .arg(QString::fromLatin1(control->metaObject()->className()))
                       .arg(qobject_cast<const QLineEdit*>(control) != nullptr ? control->property("placeholderText").toString()
                            : control->property("text").isValid()              ? control->property("text").toString()
                                                                               : control->property("title").toString())
                       .arg(needed)
                       .arg(has);
        }
    }
    // The lists' column headers keep their designed widths too.
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (header->window() != &window || !header->isVisibleTo(&window))
            continue;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
            if (!header->isSectionHidden(section) && needed > header->sectionSize(section))
                cut += QStringLiteral("column \"%1\": needs %2 pixels, has %3\n").arg(text).arg(needed).arg(header->sectionSize(section));
        }
    }
    return cut;
}

// Answers every question with No and cancels every picker, so that each menu entry can be chosen
// without a script of what it asks.
class CancellingPrompts final : public front::Prompts {
public:
    bool AskYesNo(const std::string&) override { return false; }
    front::Answer AskYesNoCancel(const std::string&) override { return front::Answer::Cancel; }
    front::PlanAnswer ConfirmPlan(const std::string&, const std::string&, const std::string&, const std::string&) override
    {
        return front::PlanAnswer::Cancel;
    }
    void ShowMessage(const std::string&) override {}
    void ShowReport(const std::string&, const std::string&) override {}
    void ShowError(const std::string&) override {}
    std::optional<std::string> PickFolder(const std::string&, const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    std::vector<std::string> PickFilesToOpen(const std::string&, bool, const std::string&) override { return {}; }
    std::optional<std::string> PickFileToSave(const std::string&, const std::string&) override { return std::nullopt; }
    void Beep() override {}
    std::optional<std::string> AskText(const std::string&, const std::string&) override { return std::nullopt; }
    // The last choice is the one that leaves things as they are.
    std::size_t AskChoice(const std::string&, const std::vector<std::string>& choices) override
    {
        return choices.empty() ? 0 : choices.size() - 1;
    }
};

// Every entry of the menus and their submenus but those that end the program or change a setting.
std::vector<QAction*> EntriesToOpen(const ui::TForm1& form)
{
    std::vector<QAction*> entries;
    std::function<void(const QMenu&)> walk = [&](const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr)
                walk(*action->menu());
            else if (!action->isSeparator() && !action->isCheckable() && action != form.Exit1)
                entries.push_back(action);
        }
    };
    for (const QAction* menu : form.menuBar()->actions()) {
        if (menu->menu() != nullptr)
            walk(*menu->menu());
    }
    return entries;
}

// The missions window with a mission of each status, whose words its Status column must show whole.
QString CutStatuses(ui::TMissionsForm& window)
{
    window.Worker->Stop();
    window.MissionsModel->Clear();
    std::vector<check::MissionResult> results;
    for (const auto status : {check::MissionStatus::Playable, check::MissionStatus::NeedsHidden,
                              check::MissionStatus::NeedsMissing, check::MissionStatus::Unreadable}) {
        check::MissionResult result;
        result.Mission.Name = "Mission.Island";
        result.Verdict.Status = status;
        results.push_back(std::move(result));
    }
    window.MissionsModel->Append(results);
    const QTableView& table = *window.Missions;
    // A cell keeps the focus frame's margin and a pixel either side of its text.
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    const int has = table.columnWidth(ui::MissionTableModel::StatusColumn);
    QString cut;
    for (int row = 0; row < window.MissionsModel->rowCount(); ++row) {
        const QString text = window.MissionsModel->index(row, ui::MissionTableModel::StatusColumn).data().toString();
        const int needed = table.fontMetrics().horizontalAdvance(text) + margin;
        if (needed > has)
            cut += QStringLiteral("status \"%1\": needs %2 pixels, has %3\n").arg(text).arg(needed).arg(has);
    }
    return cut;
}

// The class names of the windows measured, so that a test can tell that a window was among them.
QStringList MeasuredWindows;

QString Measured(QWidget& window)
{
    MeasuredWindows << QString::fromLatin1(window.metaObject()->className());
    QString cut = CutTexts(window);
    if (auto* missions = qobject_cast<ui::TMissionsForm*>(&window))
        cut += CutStatuses(*missions);
    return cut.isEmpty() ? cut : QString::fromLatin1(window.metaObject()->className()) + ":\n" + cut;
}

class ControlWidthsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        testing_support::EnsureApplication();
        ui::SpeakLanguage(GetParam());
        MeasuredWindows.clear();
    }
    void TearDown() override { ui::SpeakLanguage(ui::English); }

    testing_support::GuiEnvironment Environment;
    CancellingPrompts Prompts;
};

// Each window and dialog in the language with the fonts the program uses: the main window and
// its dialogs, and every window that an entry of the menus opens, found by choosing each entry.
TEST_P(ControlWidthsTest, EveryCaptionOfEveryWindowFitsItsControl)
{
    ui::TForm1 form(Prompts);
    form.InfoForm = new ui::TInfoForm(&form);
    form.Form4 = new ui::TForm4(Prompts, &form);
    // Shown only while long work runs, so made here.
    new ui::WorkProgressDialog(&form);
    // The counts at their longest, a folder of 999,999 addons in each list, with the digits grouped
    // as the language groups them. A count wider than the Info box wraps, and the box grows.
    folder::Statistics most;
    most.Files = 999999;
    form.SearchStatistics(most);
    form.Search2Statistics(most);
    EXPECT_TRUE(form.Label2->text().contains(QLocale().toString(999999))) << form.Label2->text().toStdString();

    QString cut;
    // A window that an entry opens modally is measured while it is open, then closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        cut += Measured(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    });
    closer.start(0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (QAction* entry : EntriesToOpen(form)) {
        SCOPED_TRACE(entry->text().toStdString());
        entry->trigger();
    }
    closer.stop();

    for (QWidget* window : form.findChildren<QWidget*>()) {
        if (!window->isWindow() || qobject_cast<QMenu*>(window) != nullptr)
            continue;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        cut += Measured(*window);
        window->hide();
    }
    cut += Measured(form);
    EXPECT_EQ(cut.toStdString(), "");
    // The windows that only a menu's entry opens were among those measured.
    for (const char* window : {"ui::TMissionsForm", "ui::TJoinServerForm", "ui::TCheckReportForm", "ui::TModFoldersForm"})
        EXPECT_TRUE(MeasuredWindows.contains(QString::fromLatin1(window))) << window << " was not measured";
}

INSTANTIATE_TEST_SUITE_P(Languages, ControlWidthsTest, testing::Values("en", "cs", "pl", "ru", "de"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
