#include "ui/form1.h"

#include "game/game_version.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "settings/mod_set_setting.h"
#include "ui/launch_wording.h"
#include "ui/mod_context.h"
#include "ui/mod_folders_form.h"
#include "ui/text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>

namespace ui {

namespace {

// The "Directory" items, as the group lists them.
constexpr int ResistanceItem = 1;
constexpr int OtherItem = 2;

bool SameFolder(const std::string& a, const std::string& b)
{
    return platform::FolderIdentity(a) == platform::FolderIdentity(b);
}

} // namespace

ModContext ModContextOf(const TForm1& form)
{
    ModContext context;
    context.Edition = form.DirectoryIndex() == ResistanceItem ? game::Game::Resistance : game::Game::OperationFlashpoint;
    context.Roots = mods::RootsOf(game::InstallFolderOf(form.AddonFolder), game::PlacesOfThisSystem().ModsFolder);
    return context;
}

void ChooseLoadSet(check::CheckRequest& request, const ModContext& context, front::Prompts& prompts)
{
    platform::Registry registry;
    auto set = mods::ParseLoadSet(context.Edition, settings::ReadChosenModLine(registry));
    if (!set) {
        prompts.ShowError(FromDisplay(QCoreApplication::translate("ui::TForm1", "The chosen mods are left out of the check: %1")
                                          .arg(ModNameRefusalText(set.error()))));
        set = mods::LoadSet{context.Edition, {}};
    }
    const mods::PlannedFolder game{mods::GameFolderItself(context.Roots), true};
    bool covered = !game.Mod.AddonsFolder.empty() && SameFolder(game.Mod.AddonsFolder, request.Folder);
    for (const std::string& mod : mods::LoadedMods(*set)) {
        const auto located = mods::LocateMod(context.Roots, mod);
        covered = covered || (located && !located->AddonsFolder.empty() && SameFolder(located->AddonsFolder, request.Folder));
    }
    if (!covered)
        return;
    request.LoadSet = std::move(*set);
    request.Roots = context.Roots;
}

void TForm1::ModFolders1Click()
{
    auto* window = findChild<TModFoldersForm*>();
    if (window == nullptr) {
        window = new TModFoldersForm(Prompt, Codec, [this] { return ModContextOf(*this); }, this);
        window->OnOpenFolder = [this](const std::string& folder) { Guarded([&] { OpenOtherFolder(folder); }); };
    }
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::OpenOtherFolder(const std::string& folder)
{
    OtherFolder = folder;
    {
        const QSignalBlocker quiet(RadioGroup1Items);
        RadioGroup1Items->button(OtherItem)->setChecked(true);
    }
    ShownDirectory = OtherItem;
    SetAddonFolder(platform::WithTrailingSeparator(folder));
    ShowGameMissing(false);
    LoadComments();
    RefreshBtnClick();
    activateWindow();
    raise();
}

} // namespace ui
