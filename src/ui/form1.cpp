/*
 * Builds the main window, ties its signals to the handlers and takes it down again. The
 * constructor runs the steps in a fixed order, since each uses the widgets that earlier ones made,
 * and ends with FormCreate, which finds the window complete. The signals connected here reach
 * their handlers through the error guard. The comment style and the chosen directory have no copy
 * of their own: they are read from the menu and the radio buttons whenever they are asked for.
 */
#include "ui/form1.h"

#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/anchors.h"
#include "ui/design_font.h"
#include "ui/pictures.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// The place is measured within the parent, which also owns and deletes the button. Without a
// picture the icon is null and only the caption shows.
QPushButton* CreateButton(QWidget* parent, const QString& caption, QRect place, const QIcon& picture = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setIcon(picture);
    button->setIconSize({16, 16});
    return button;
}

// The selection stays as visible while the list has no focus as while it has.
void KeepSelectionVisible(QWidget* list)
{
    // This is a copy of the list's palette, so the new colours take effect only with setPalette
    // below.
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
}

} // namespace

// The window keeps a reference to the prompts, not a copy, so they must outlive it.
TForm1::TForm1(front::Prompts& prompts) : Prompt(prompts)
{
    setWindowTitle(QStringLiteral("Brimvale"));
    setFont(DesignFont());
    CreateControls();
    CreateMenus();
    // Must come after the controls have their designed places and before the window is resized,
    // because the anchors measure from those places.
    AnchorControls();
    SetTabOrder();
    WireEvents();
    move(190, 107);
    // The menu bar takes its height from the window, so it is added on top: with a bar of 22
    // pixels the window is 426 high and the client area keeps its designed 404. The menus must
    // exist by now for the hint to count them.
    resize(648, 404 + menuBar()->sizeHint().height());
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // A copy under way is stopped, and its partial file removed, before anything of the window goes.
    Work->Stop();
    // The guard matters here because an exception that leaves a destructor ends the program. The
    // child widgets can still be read, as the base class deletes them only after this body.
    Guarded([this] { FormDestroy(); });
}

void TForm1::CreateControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The designed client area, from which the anchors measure.
    client->resize(648, 404);

    // Codec is ready by now, since member initialisers run before the constructor's body. The
    // models belong to the window.
    ListView1 = new AddonListView(new AddonListModel(Codec.CodePage(), this), client);
    // The middle column is wide enough for the counts of a folder of 999,999 addons in the
    // desktop's font, which is wider than the one the window was first drawn with.
    ListView1->setGeometry(0, 0, 250, 404);
    ListView2 = new AddonListView(new AddonListModel(Codec.CodePage(), this), client);
    ListView2->setGeometry(388, 0, 259, 277);
    KeepSelectionVisible(ListView1);
    KeepSelectionVisible(ListView2);

    // A button's caption has less room than the menus' entries of the same name, so it is
    // translated on its own.
    Hbtn = CreateButton(client, tr("Hide", "button"), {282, 16, 75, 25}, HidePicture());
    UHBtn = CreateButton(client, tr("UnHide", "button"), {282, 48, 75, 25}, UnhidePicture());

    RadioGroup1 = new QGroupBox(tr("Directory"), client);
    RadioGroup1->setGeometry(254, 80, 131, 89);
    RadioGroup1Items = new QButtonGroup(this);
    // The first two name the games' own folders, which read the same in every language.
    const QString directories[] = {QStringLiteral("OFP\\Addons"), QStringLiteral("RES\\Addons"), tr("Other")};
    for (int index = 0; index < 3; ++index) {
        auto* item = new QRadioButton(directories[index], RadioGroup1);
        // The rows start at 18, 40 and 62; the last ends at 79, within the box's height of 89.
        item->setGeometry(8, 18 + index * 22, 119, 17);
        // The index becomes the button's id, which DirectoryIndex returns, so the order of the
        // captions above fixes what 0, 1 and 2 mean.
        RadioGroup1Items->addButton(item, index);
    }
    // WireEvents has not run yet, so this first choice does not call RadioGroup1Click.
    RadioGroup1Items->button(0)->setChecked(true);

    GroupBox2 = new QGroupBox(tr("Info"), client);
    GroupBox2->setGeometry(254, 176, 131, 57);
    Label1 = new QLabel(QStringLiteral("Label1"), GroupBox2);
    Label1->move(8, 16);
    Label2 = new QLabel(QStringLiteral("Label2"), GroupBox2);
    Label2->move(8, 32);

    RefreshBtn = CreateButton(client, tr("Refresh"), {282, 335, 75, 25});
    ExitBtn = CreateButton(client, tr("Exit", "button"), {282, 370, 75, 25}, ExitPicture());

    GroupBox1 = new QGroupBox(tr("Comments"), client);
    GroupBox1->setGeometry(388, 278, 260, 126);
    Memo2 = new QPlainTextEdit(GroupBox1);
    Memo2->setGeometry(7, 15, 245, 74);
    // Otherwise Tab would type a tab into the comment, and the keyboard could not go on to the
    // Save button by it.
    Memo2->setTabChangesFocus(true);
    // Only the lists take drops; a path dropped here would pass for an edited comment.
    Memo2->setAcceptDrops(false);
    SaveBtn = CreateButton(GroupBox1, tr("Save"), {177, 93, 75, 25}, SavePicture());
    SaveBtn->setEnabled(false);

    FindBar = new AddonFindBar(this);
    addToolBar(Qt::BottomToolBarArea, FindBar);
    // While hidden, the bar takes no height from the client area, which the window's size in the
    // constructor counts on.
    FindBar->hide();
}

void TForm1::CreateMenus()
{
    Configuration1 = menuBar()->addMenu(tr("File"));
    Save1 = Configuration1->addAction(tr("Save configuration..."));
    Load1 = Configuration1->addAction(tr("Load configuration..."));
    Configuration1->addSeparator();
    InstallPBO1 = Configuration1->addAction(tr("Install PBO..."));
    Configuration1->addSeparator();
    Exit1 = Configuration1->addAction(tr("Exit"));

    Edit1 = menuBar()->addMenu(tr("Edit"));
    Find1 = Edit1->addAction(tr("Find..."));
    Find1->setShortcut(QKeySequence::Find);

    Options1 = menuBar()->addMenu(tr("Options"));
    CommentStyles = new QActionGroup(this);
    // Ticking one style unticks the other, so CommentStyle needs to look at only one of them.
    CommentStyles->setExclusive(true);
    DKMstyle = Options1->addAction(tr("DKM-Mod style comments (comments.txt)"));
    Brimvalestyle = Options1->addAction(tr("Brimvale style comments (comments.dat)"));
    for (QAction* style : {DKMstyle, Brimvalestyle}) {
        style->setCheckable(true);
        CommentStyles->addAction(style);
    }
    Options1->addSeparator();
    GameVersion1 = Options1->addAction(tr("Game version..."));
    DownloadLimit1 = Options1->addAction(tr("Download limit..."));
    CreateLanguageMenu();

    Tools1 = menuBar()->addMenu(tr("Tools"));
    ModFolders1 = Tools1->addAction(tr("Mod folders..."));
    CheckAddons1 = Tools1->addAction(tr("Check addons..."));
    CheckMission1 = Tools1->addAction(tr("Check a mission..."));
    CheckMissions1 = Tools1->addAction(tr("Check missions..."));

    // Menus stand in the bar in the order they are added, so the place of this call matters.
    CreateGameMenu();

    // The two pop-up menus are not in the menu bar; the window is their parent only so that it
    // deletes them.
    PopupMenu1 = new QMenu(this);
    Hide1 = PopupMenu1->addAction(tr("Hide"));
    PopupMenu1->addSeparator();
    Copy1 = PopupMenu1->addAction(tr("Copy..."));
    Renamemove1 = PopupMenu1->addAction(tr("Rename / move..."));
    Delete1 = PopupMenu1->addAction(tr("Delete"));
    PopupMenu1->addSeparator();
    Info1 = PopupMenu1->addAction(tr("Info..."));

    PopupMenu2 = new QMenu(this);
    MenuItem1 = PopupMenu2->addAction(tr("UnHide"));
    PopupMenu2->addSeparator();
    Copy2 = PopupMenu2->addAction(tr("Copy..."));
    Renamemove2 = PopupMenu2->addAction(tr("Rename / move..."));
    MenuItem3 = PopupMenu2->addAction(tr("Delete"));
    PopupMenu2->addSeparator();
    Info2 = PopupMenu2->addAction(tr("Info..."));
}

// A control held at two opposite sides stretches, one held at a single side moves. With 100 more
// pixels of height, ListView2 grows from 277 to 377 and GroupBox1 moves from 278 to 378, so they
// still meet without overlapping.
void TForm1::AnchorControls()
{
    auto* anchors = new Anchors(this);
    const AnchorSet fixed = Anchor::Left | Anchor::Top;
    // The Info box stays at its place too; it is left out because its height follows the counts.
    for (QWidget* control : std::initializer_list<QWidget*>{Hbtn, UHBtn, RadioGroup1})
        anchors->Add(control, fixed);
    anchors->Add(ListView1, Anchor::Left | Anchor::Top | Anchor::Bottom);
    anchors->Add(ListView2, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
    anchors->Add(RefreshBtn, Anchor::Left | Anchor::Bottom);
    anchors->Add(ExitBtn, Anchor::Left | Anchor::Bottom);
    anchors->Add(GroupBox1, Anchor::Left | Anchor::Right | Anchor::Bottom);
    anchors->Add(Memo2, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
    anchors->Add(SaveBtn, Anchor::Right | Anchor::Bottom);
}

void TForm1::SetTabOrder()
{
    const QList<QWidget*> order{RefreshBtn, ListView1, ListView2, Hbtn, UHBtn, ExitBtn,
                                RadioGroup1Items->button(0), RadioGroup1Items->button(1),
                                RadioGroup1Items->button(2), Memo2, SaveBtn};
    // Each call puts the second widget right after the first, so the pairs must be linked from the
    // front of the list to its end.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    RefreshBtn->setFocus();
}

// Runs once, after the controls and menus exist, as connecting needs their pointers.
void TForm1::WireEvents()
{
    // The callbacks hold this window's pointer, which stays valid because both searches are its
    // members. They are set directly, without the guard that Wire adds.
    Search.OnFileFinded = [this](const folder::FileInformations& found) { SearchFileFinded(found); };
    Search.OnStatistics = [this](const folder::Statistics& stats) { SearchStatistics(stats); };
    Search2.OnFileFinded = [this](const folder::FileInformations& found) { Search2FileFinded(found); };
    Search2.OnStatistics = [this](const folder::Statistics& stats) { Search2Statistics(stats); };

    Wire(RefreshBtn, &QPushButton::clicked, &TForm1::RefreshBtnClick);
    Wire(ExitBtn, &QPushButton::clicked, &TForm1::ExitBtnClick);
    Wire(Exit1, &QAction::triggered, &TForm1::ExitBtnClick);
    // The handler runs only when the selection moves to another item.
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // One change of choice sends two signals, one for the button that loses the mark and one
        // for the button that gains it; without this test the handler would run twice. A choice
        // made by the program arrives here as well, not only a click.
        if (checked)
            Guarded([this] { RadioGroup1Click(); });
    });
    WireHideAndUnhide();
    WireComments();
    WireConfiguration();
    WireAddonInfo();
    WireFileOperations();
    WireInstallation();
    WireCheck();
    WireFind();
    WirePlay();
    WireLanguage();
    WireJournal();
    WireFolderWatch();
    WireLongWork();
}

comments::CommentStyle TForm1::CommentStyle() const
{
    // With neither style ticked, as CreateMenus leaves them, the answer is Brimvale.
    return DKMstyle->isChecked() ? comments::CommentStyle::DkmMod : comments::CommentStyle::Brimvale;
}

int TForm1::DirectoryIndex() const
{
    // Gives 0 to 2. Qt's -1 for no choice does not arise after CreateControls, which checks the
    // first button of an exclusive group.
    return RadioGroup1Items->checkedId();
}

} // namespace ui
