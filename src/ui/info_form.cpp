#include "ui/info_form.h"

#include "archive/addon_info.h"
#include "platform/text_codec.h"
#include "ui/anchors.h"
#include "ui/config_wording.h"
#include "ui/design_font.h"
#include "ui/dialog_opening.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace ui {

namespace {

// The gap between a labelled edit's caption and its box.
constexpr int CaptionGap = 3;

QLabel* CreateLabel(const QString& text, QWidget* parent, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    label->adjustSize();
    return label;
}

// A read-only single-line box with its caption just above it. A caption wider than its box ends
// where the box ends, so that the page's edge does not cut it.
std::pair<QLineEdit*, QLabel*> CreateLabelledEdit(const QString& caption, QWidget* parent, QRect place)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(place);
    edit->setReadOnly(true);
    // Only the main window's lists take drops.
    edit->setAcceptDrops(false);
    auto* label = CreateLabel(caption, parent, {});
    label->move(std::min(place.left(), place.right() + 1 - label->width()), place.top() - CaptionGap - label->height());
    label->setBuddy(edit);
    return {edit, label};
}

QPlainTextEdit* CreateMemo(QWidget* parent, QRect place)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(place);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as everywhere else in the dialog.
    memo->setTabChangesFocus(true);
    // Only the main window's lists take drops; a dropped path would land among the remarks.
    memo->setAcceptDrops(false);
    return memo;
}

} // namespace

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Addon Info"));
    setFont(DesignFont());
    // A long config reads better in a larger window; smaller than designed, controls would overlap.
    resize(DesignedSize);
    setMinimumSize(DesignedSize);
    setSizeGripEnabled(true);

    Filename = CreateLabel({}, this, {3, 4});
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 18, 297, 247);
    CreateInfoPage();
    CreateConfigPage();

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setGeometry(212, 272, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    AnchorControls();
    SetKeyboardOrder();
}

void TInfoForm::CreateInfoPage()
{
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet3, tr("Info"));
    std::tie(AddonName, AddonNameLabel) = CreateLabelledEdit(tr("Name"), TabSheet3, {0, 16, 289, 21});
    std::tie(Author, AuthorLabel) = CreateLabelledEdit(tr("Author"), TabSheet3, {0, 56, 201, 21});
    std::tie(Vers, VersLabel) = CreateLabelledEdit(tr("Version"), TabSheet3, {208, 56, 81, 21});
    std::tie(MinVer, MinVerLabel) = CreateLabelledEdit(tr("Required version"), TabSheet3, {208, 96, 81, 21});
    Label1 = CreateLabel(tr("Remarks"), TabSheet3, {0, 104});
    Remarks = CreateMemo(TabSheet3, {0, 120, 289, 93});
}

void TInfoForm::CreateConfigPage()
{
    TabSheet1 = new QWidget;
    PageControl1->addTab(TabSheet1, tr("Config"));
    Memo1 = CreateMemo(TabSheet1, {0, 0, 289, 219});
    Memo1->setReadOnly(true);
    // Read-only text can still be selected and copied, also without a mouse.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TInfoForm::AnchorControls()
{
    auto* anchors = new Anchors(this);
    const AnchorSet all = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
    const AnchorSet acrossTop = Anchor::Left | Anchor::Top | Anchor::Right;
    const AnchorSet topRight = Anchor::Top | Anchor::Right;
    anchors->Add(PageControl1, all);
    anchors->Add(OKBtn, Anchor::Right | Anchor::Bottom);
    // The tab widget sizes its pages only once it is laid out; the designed page is measured
    // from the config box that fills it.
    for (QWidget* page : {TabSheet3, TabSheet1})
        page->resize(Memo1->size());
    anchors->Add(Memo1, all);
    anchors->Add(AddonName, acrossTop);
    anchors->Add(Author, acrossTop);
    for (QWidget* control : std::initializer_list<QWidget*>{Vers, VersLabel, MinVer, MinVerLabel})
        anchors->Add(control, topRight);
    anchors->Add(Remarks, all);
}

void TInfoForm::SetKeyboardOrder()
{
    QWidget* order[] = {OKBtn, PageControl1, AddonName, Author, Vers, Remarks, MinVer};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TInfoForm::SetCodec(const platform::CodePageCodec& codec)
{
    Codec = &codec;
}

void TInfoForm::FormShow()
{
    QLineEdit* const fields[] = {AddonName, Author, Vers, MinVer};
    Memo1->clear();
    for (QLineEdit* field : fields)
        field->clear();
    if (Codec == nullptr)
        return;
    const archive::AddonInfo info = archive::ReadAddonInfo(ArchivePath);
    const auto show = [this](const std::string& text) { return QString::fromStdString(Codec->ToUtf8(text)); };
    Memo1->setPlainText(info.Problem ? ConfigFaultText(*info.Problem, *Codec) : show(info.ConfigText));
    // The reason stands where the config would, whole within the box, and is what the user sees
    // first; a config keeps its lines as written.
    Memo1->setLineWrapMode(info.Problem ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (info.Problem)
        PageControl1->setCurrentWidget(TabSheet1);
    const std::string* const values[] = {&info.Name, &info.Author, &info.Version, &info.MinVer};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        fields[i]->setText(show(*values[i]));
        // A long list of classes shows from its start.
        fields[i]->setCursorPosition(0);
    }
}

void TInfoForm::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window system restoring the window, not an opening.
    if (!event->spontaneous()) {
        PrepareOpening(*this, *OKBtn);
        FormShow();
    }
    QDialog::showEvent(event);
}

} // namespace ui
