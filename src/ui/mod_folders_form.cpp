#include "ui/mod_folders_form.h"

#include "front/error_guard.h"
#include "front/prompts.h"
#include "mods/load_plan.h"
#include "mods/mod_set_file.h"
#include "platform/file_names.h"
#include "platform/registry.h"
#include "platform/text_codec.h"
#include "settings/mod_set_setting.h"
#include "ui/launch_wording.h"
#include "ui/load_wording.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// An archive that the game passes over, and the one that loads in its place.
QString SkippedText(const mods::LoadPlan& plan, const mods::SkippedArchive& skipped, const platform::CodePageCodec& codec)
{
    const mods::PlannedArchive& winner = plan.Loaded.at(skipped.Winner);
    const QString loser = QString::fromStdString(platform::FileNameToUtf8(codec, skipped.Archive.Shown));
    const QString first = QString::fromStdString(platform::FileNameToUtf8(codec, winner.Shown));
    if (winner.Kind == mods::ArchiveKind::Data && skipped.Archive.Kind == mods::ArchiveKind::Addon)
        return TModFoldersForm::tr("%1 is not loaded: it loses to %2, as every dta folder loads before the addons.").arg(loser, first);
    return TModFoldersForm::tr("%1 is not loaded: %2 has the same name and loads first.").arg(loser, first);
}

// What the game loads for the set, as the command line's plan says it.
QString LoadPlanText(const mods::LoadPlan& plan, const platform::CodePageCodec& codec)
{
    QString text = plan.ModLine.empty()
        ? TModFoldersForm::tr("No mods: the game loads its own folders only.")
        : TModFoldersForm::tr("Mod line: -mod=%1").arg(QString::fromStdString(platform::FileNameToUtf8(codec, plan.ModLine)));
    text += u'\n';
    for (const mods::LoadProblem& problem : plan.Problems)
        text += LoadProblemText(problem, codec) + u'\n';
    // What is skipped first: it is what the player came to read, above the long list of the rest.
    if (!plan.Skipped.empty()) {
        text += u'\n' + TModFoldersForm::tr("Not loaded (%L1)").arg(plan.Skipped.size()) + u'\n';
        for (const mods::SkippedArchive& skipped : plan.Skipped)
            text += QStringLiteral("  ") + SkippedText(plan, skipped, codec) + u'\n';
    }
    text += u'\n' + TModFoldersForm::tr("Loaded, in order (%L1)").arg(plan.Loaded.size()) + u'\n';
    for (const mods::PlannedArchive& archive : plan.Loaded)
        text += QStringLiteral("  ") + QString::fromStdString(platform::FileNameToUtf8(codec, archive.Shown)) + u'\n';
    return text;
}

// A mod's item keeps its name as bytes, and its addons folder, so that nothing is decoded to reach a file.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int FolderRole = Qt::UserRole + 2;

std::string Bytes(const QVariant& value)
{
    return value.toByteArray().toStdString();
}

QString PlaceText(mods::ModPlace place)
{
    switch (place) {
    case mods::ModPlace::GameFolder: return TModFoldersForm::tr("game folder");
    case mods::ModPlace::Mods: return TModFoldersForm::tr("Mods folder");
    case mods::ModPlace::Workshop: return TModFoldersForm::tr("Workshop folder");
    }
    return {};
}

QByteArray Raw(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

template <typename Handler>
void TModFoldersForm::Guarded(Handler&& handler)
{
    front::Guarded(Prompt, [&] { WordingFileErrors(std::forward<Handler>(handler)); });
}

TModFoldersForm::TModFoldersForm(front::Prompts& prompts, const platform::CodePageCodec& codec,
                                 std::function<ModContext()> context, QWidget* parent)
    : QWidget(parent, Qt::Window), Prompt(prompts), Codec(codec), Context(std::move(context))
{
    setWindowTitle(tr("Mod folders"));
    ModList = new QListWidget(this);
    ModList->setDragDropMode(QAbstractItemView::InternalMove);
    ModList->setDefaultDropAction(Qt::MoveAction);
    ModList->setSelectionMode(QAbstractItemView::SingleSelection);
    Notes = new QLabel(this);
    Notes->setWordWrap(true);
    Notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Notes->hide();
    UpButton = new QPushButton(tr("Up"), this);
    DownButton = new QPushButton(tr("Down"), this);
    ModLineEdit = new QLineEdit(this);
    ModLineEdit->setReadOnly(true);
    SetBox = new QComboBox(this);
    SaveButton = new QPushButton(tr("Save"), this);
    SaveAsButton = new QPushButton(tr("Save as..."), this);
    DeleteButton = new QPushButton(tr("Delete"), this);
    ImportButton = new QPushButton(tr("Import..."), this);
    ExportButton = new QPushButton(tr("Export..."), this);
    LoadButton = new QPushButton(tr("What the game will load..."), this);
    CloseButton = new QPushButton(tr("Close"), this);

    auto* order = new QVBoxLayout;
    order->addWidget(UpButton);
    order->addWidget(DownButton);
    order->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(ModList, 1);
    list->addLayout(order);
    auto* sets = new QHBoxLayout;
    sets->addWidget(new QLabel(tr("Mod set:"), this));
    sets->addWidget(SetBox, 1);
    for (QPushButton* button : {SaveButton, SaveAsButton, DeleteButton, ImportButton, ExportButton})
        sets->addWidget(button);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LoadButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Mods to load, in the order of the mod line: the last one's archives win (drag to reorder):"), this));
    layout->addLayout(list, 1);
    layout->addWidget(Notes);
    layout->addWidget(new QLabel(tr("Mod line as the game gets it:"), this));
    layout->addWidget(ModLineEdit);
    layout->addLayout(sets);
    layout->addLayout(buttons);
    resize(560, 420);

    const auto wire = [this](QPushButton* button, void (TModFoldersForm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    wire(UpButton, &TModFoldersForm::UpButtonClick);
    wire(DownButton, &TModFoldersForm::DownButtonClick);
    wire(SaveButton, &TModFoldersForm::SaveButtonClick);
    wire(SaveAsButton, &TModFoldersForm::SaveAsButtonClick);
    wire(DeleteButton, &TModFoldersForm::DeleteButtonClick);
    wire(ImportButton, &TModFoldersForm::ImportButtonClick);
    wire(ExportButton, &TModFoldersForm::ExportButtonClick);
    wire(LoadButton, &TModFoldersForm::LoadButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ModList, &QListWidget::itemChanged, this, [this] { Guarded([this] { ModListChanged(); }); });
    // A drag moves its row by removing and inserting it; the order stands once the model says so.
    connect(ModList->model(), &QAbstractItemModel::rowsMoved, this, [this] { Guarded([this] { ModListChanged(); }); });
    connect(ModList->model(), &QAbstractItemModel::rowsInserted, this, [this] { Guarded([this] { ModListChanged(); }); });
    connect(ModList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Guarded([&] { ModListDblClick(item); }); });
    connect(SetBox, &QComboBox::activated, this, [this] { Guarded([this] { SetBoxChange(); }); });
}

void TModFoldersForm::Refresh()
{
    platform::Registry registry;
    auto chosen = mods::ParseModLine(settings::ReadChosenModLine(registry));
    FillMods(chosen ? *chosen : std::vector<std::string>{});
    FillSets(settings::ReadChosenModSetName(registry));
}

void TModFoldersForm::FillMods(const std::vector<std::string>& chosen)
{
    const mods::FoundMods found = mods::FindModFolders(Context().Roots);
    QStringList notes;
    for (const mods::LoadProblem& problem : found.Problems)
        notes << LoadProblemText(problem, Codec);
    Notes->setText(notes.join(u'\n'));
    Notes->setVisible(!notes.isEmpty());
    const QScopedValueRollback filling(Filling, true);
    ModList->clear();
    const auto add = [&](const std::string& name, const mods::ModFolder* mod, bool checked) {
        QString text = QString::fromUtf8(platform::FileNameToUtf8(Codec, name));
        if (mod != nullptr)
            text += tr("  (%1, %L2 active, %L3 hidden)")
                        .arg(PlaceText(mod->Place))
                        .arg(static_cast<qulonglong>(mod->ActiveArchives))
                        .arg(static_cast<qulonglong>(mod->HiddenArchives));
        else
            text += tr("  (not found)");
        auto* item = new QListWidgetItem(text);
        item->setData(NameRole, Raw(name));
        if (mod != nullptr)
            item->setData(FolderRole, Raw(mod->AddonsFolder));
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        ModList->addItem(item);
    };
    const auto foundNamed = [&](const std::string& name) -> const mods::ModFolder* {
        const auto mod = std::find_if(found.Mods.begin(), found.Mods.end(),
                                      [&](const mods::ModFolder& each) { return mods::SameModName(each.Name, name); });
        return mod == found.Mods.end() ? nullptr : &*mod;
    };
    for (const std::string& name : chosen)
        add(name, foundNamed(name), true);
    for (const mods::ModFolder& mod : found.Mods) {
        const bool isChosen = std::any_of(chosen.begin(), chosen.end(),
                                          [&](const std::string& name) { return mods::SameModName(name, mod.Name); });
        if (!isChosen)
            add(mod.Name, &mod, false);
    }
    ShowLine();
}

void TModFoldersForm::FillSets(const std::string& chosenSet)
{
    platform::Registry registry;
    SetBox->clear();
    SetBox->addItem(tr("(none)"), QByteArray());
    for (const settings::StoredModSet& set : settings::ReadModSets(registry)) {
        SetBox->addItem(QString::fromUtf8(platform::FileNameToUtf8(Codec, set.Name)), Raw(set.Name));
        if (set.Name == chosenSet)
            SetBox->setCurrentIndex(SetBox->count() - 1);
    }
}

std::vector<std::string> TModFoldersForm::ChosenMods() const
{
    std::vector<std::string> chosen;
    for (int row = 0; row < ModList->count(); ++row) {
        if (ModList->item(row)->checkState() == Qt::Checked)
            chosen.push_back(Bytes(ModList->item(row)->data(NameRole)));
    }
    return chosen;
}

std::string TModFoldersForm::CurrentSet() const
{
    return Bytes(SetBox->currentData());
}

void TModFoldersForm::ShowLine()
{
    const std::string line = mods::ModLine({Context().Edition, ChosenMods()});
    ModLineEdit->setText(line.empty() ? tr("(no mods)")
                                      : QString::fromUtf8(platform::FileNameToUtf8(Codec, "-mod=" + line)));
}

void TModFoldersForm::ModListChanged()
{
    if (Filling)
        return;
    ShowLine();
    platform::Registry registry;
    settings::StoreChosenMods(registry, mods::ModLine({Context().Edition, ChosenMods()}), CurrentSet());
}

void TModFoldersForm::Move(int by)
{
    const int row = ModList->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= ModList->count())
        return;
    {
        const QScopedValueRollback filling(Filling, true);
        QListWidgetItem* item = ModList->takeItem(row);
        ModList->insertItem(to, item);
        ModList->setCurrentRow(to);
    }
    ModListChanged();
}

void TModFoldersForm::UpButtonClick()
{
    Move(-1);
}

void TModFoldersForm::DownButtonClick()
{
    Move(1);
}

void TModFoldersForm::ModListDblClick(QListWidgetItem* item)
{
    const std::string folder = Bytes(item->data(FolderRole));
    if (folder.empty()) {
        Prompt.ShowMessage(FromDisplay(tr("%1 has no addons folder.").arg(ToDisplay(Bytes(item->data(NameRole))))));
        return;
    }
    if (OnOpenFolder)
        OnOpenFolder(folder);
}

void TModFoldersForm::SetBoxChange()
{
    const std::string name = CurrentSet();
    platform::Registry registry;
    if (name.empty()) {
        settings::StoreChosenMods(registry, mods::ModLine({Context().Edition, ChosenMods()}), {});
        return;
    }
    auto set = settings::FindModSet(registry, name);
    if (!set)
        throw std::runtime_error(FromDisplay(ModSetNameRefusalText(set.error())));
    auto mods = mods::ParseModLine(set->ModLine);
    if (!mods)
        throw std::runtime_error(
            FromDisplay(tr("The mod set \"%1\" is damaged: %2").arg(ToDisplay(name), ModNameRefusalText(mods.error()))));
    FillMods(*mods);
    settings::StoreChosenMods(registry, set->ModLine, name);
    // A mod of the set that is not there would stop the game at its start.
    std::vector<std::string> missing;
    const mods::ModRoots roots = Context().Roots;
    for (const std::string& mod : *mods) {
        if (!mods::LocateMod(roots, mod))
            missing.push_back(mod);
    }
    if (!missing.empty())
        Prompt.ShowMessage(FromDisplay(tr("The mod set \"%1\" names mods that are not there: %2.")
                                           .arg(ToDisplay(name),
                                                ToDisplay(mods::ModLine({game::Game::OperationFlashpoint, missing})))));
}

void TModFoldersForm::SaveUnder(const std::string& name)
{
    auto set = mods::MakeLoadSet(Context().Edition, ChosenMods());
    if (!set)
        throw std::runtime_error(FromDisplay(ModNameRefusalText(set.error())));
    platform::Registry registry;
    if (const auto saved = settings::SaveModSet(registry, {name, mods::ModLine(*set)}); !saved)
        throw std::runtime_error(FromDisplay(ModSetNameRefusalText(saved.error())));
    FillSets(name);
    settings::StoreChosenMods(registry, mods::ModLine(*set), name);
}

void TModFoldersForm::SaveButtonClick()
{
    const std::string name = CurrentSet();
    if (name.empty()) {
        SaveAsButtonClick();
        return;
    }
    SaveUnder(name);
}

void TModFoldersForm::SaveAsButtonClick()
{
    const auto name = Prompt.AskText(FromDisplay(tr("The name of the mod set:")), CurrentSet());
    if (!name)
        return;
    SaveUnder(*name);
}

void TModFoldersForm::DeleteButtonClick()
{
    const std::string name = CurrentSet();
    if (name.empty() || !Prompt.AskYesNo(FromDisplay(tr("Delete the mod set \"%1\"?").arg(ToDisplay(name)))))
        return;
    platform::Registry registry;
    if (const auto deleted = settings::DeleteModSet(registry, name); !deleted)
        throw std::runtime_error(FromDisplay(ModSetNameRefusalText(deleted.error())));
    FillSets({});
    settings::StoreChosenMods(registry, mods::ModLine({Context().Edition, ChosenMods()}), {});
}

void TModFoldersForm::ImportButtonClick()
{
    const auto chosen = Prompt.PickFilesToOpen(FromDisplay(tr("Mod sets (*.modset)")), false, ModSetDialogFileName);
    if (chosen.empty())
        return;
    ModSetDialogFileName = chosen.front();
    auto mods = mods::ReadModSetFile(chosen.front());
    if (!mods)
        throw std::runtime_error(FromDisplay(ModSetRefusalText(mods.error())));
    const std::string_view file = platform::FileNameOf(chosen.front());
    const std::string suggested(file.substr(0, file.size() - platform::FileExtension(file).size()));
    const auto name = Prompt.AskText(FromDisplay(tr("The name of the imported mod set:")), suggested);
    if (!name)
        return;
    FillMods(*mods);
    SaveUnder(*name);
}

void TModFoldersForm::ExportButtonClick()
{
    const std::string start = ModSetDialogFileName.empty() ? CurrentSet() + ".modset" : ModSetDialogFileName;
    const auto file = Prompt.PickFileToSave(FromDisplay(tr("Mod sets (*.modset)")), start);
    if (!file)
        return;
    ModSetDialogFileName = *file;
    if (const auto written = mods::WriteModSetFile(*file, CurrentSet(), ChosenMods()); !written)
        throw std::runtime_error(FromDisplay(ModSetRefusalText(written.error())));
}

void TModFoldersForm::LoadButtonClick()
{
    const ModContext context = Context();
    auto set = mods::MakeLoadSet(context.Edition, ChosenMods());
    if (!set)
        throw std::runtime_error(FromDisplay(ModNameRefusalText(set.error())));
    const mods::LoadPlan plan = mods::PlanLoad(*set, context.Roots);
    if (LoadReport == nullptr) {
        LoadReport = new QPlainTextEdit(this);
        LoadReport->setWindowFlags(Qt::Window);
        LoadReport->setReadOnly(true);
        LoadReport->setWindowTitle(tr("What the game will load"));
        LoadReport->resize(640, 480);
    }
    LoadReport->setPlainText(LoadPlanText(plan, Codec));
    LoadReport->show();
    LoadReport->raise();
    LoadReport->activateWindow();
}

} // namespace ui
