#include "ui/form1.h"

#include "front/error_guard.h"
#include "platform/file_names.h"
#include "platform/registry.h"
#include "settings/comment_style_setting.h"
#include "settings/other_folder_setting.h"
#include "ui/addon_list_view.h"
#include "ui/text.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <stdexcept>

namespace ui {

namespace {

constexpr int OtherItem = 2;

game::Game GameOf(int directoryIndex)
{
    return directoryIndex == 1 ? game::Game::Resistance : game::Game::OperationFlashpoint;
}

// The folder and where it was named, in the window's words.
QString ChoiceText(const game::AddonFolderChoice& choice)
{
    if (!choice.Found)
        return TForm1::tr("not found");
    const QString folder = ToDisplayPath(choice.ShownFolder);
    const QString place = ToDisplayPath(choice.Where.Place);
    QString where;
    switch (choice.Where.What) {
    case game::NamedIn::Kind::Nowhere: return folder;
    case game::NamedIn::Kind::WinePrefix: where = TForm1::tr("Wine prefix %1").arg(place); break;
    case game::NamedIn::Kind::ProtonPrefix: where = TForm1::tr("Proton prefix %1").arg(place); break;
    case game::NamedIn::Kind::Registry: where = TForm1::tr("registry"); break;
    case game::NamedIn::Kind::SteamLibrary: where = TForm1::tr("Steam library %1").arg(place); break;
    }
    return TForm1::tr("%1 (%2)").arg(folder, where);
}

} // namespace

void TForm1::FormCreate()
{
    for (const int item : {0, 1}) {
        const auto choice = game::ChooseAddonFolder(Found, GameOf(item));
        RadioGroup1Items->button(item)->setToolTip(ChoiceText(choice));
    }
    auto located = game::ChooseAddonFolder(Found, game::Game::OperationFlashpoint);
    if (located.Error) {
        // A "main" of the wrong type is shown, and start-up goes on as if it were empty, so that
        // the window still comes up with its lists and comments.
        Prompt.ShowError(front::ErrorText(FromDisplay(ReasonText(*located.Error))));
    }
    if (located.Beep)
        Prompt.Beep();

    platform::Registry registry;
    const bool dkmStyle = settings::ReadDkmStyleSetting(registry);
    DKMstyle->setChecked(dkmStyle);
    Brimvalestyle->setChecked(!dkmStyle);
    OtherFolder = settings::ReadOtherFolderSetting(registry);
    registry.CloseKey();

    SetAddonFolder(std::move(located.Folder));
    ShowGameMissing(!located.Found);
    RefreshBtnClick();
    CommentList.clear();
    LoadComments();
    OfferRecovery();
}

void TForm1::RadioGroup1Click()
{
    const int index = DirectoryIndex();
    const int previous = ShownDirectory;
    ShownDirectory = index;

    std::string folder;
    bool gameMissing = false;
    if (index == OtherItem) {
        const auto picked = BrowseForFolder(FromDisplay(tr("Select addons folder")));
        if (!picked) {
            // A cancelled pick keeps the folder that was shown, and the item that named it.
            ShownDirectory = previous;
            const QSignalBlocker quiet(RadioGroup1Items);
            RadioGroup1Items->button(previous)->setChecked(true);
            return;
        }
        OtherFolder = *picked;
        folder = platform::WithTrailingSeparator(*picked);
    } else {
        auto located = game::ChooseAddonFolder(Found, GameOf(index));
        if (located.Error)
            throw platform::ReasonError(*located.Error);
        if (located.Beep)
            Prompt.Beep();
        gameMissing = !located.Found;
        folder = std::move(located.Folder);
    }

    SetAddonFolder(std::move(folder));
    ShowGameMissing(gameMissing);
    LoadComments();
    try {
        RefreshBtnClick();
    } catch (const std::exception&) {
        // The lists of a new folder show what could be read; the next refresh says the rest.
    }
}

std::optional<std::string> TForm1::BrowseForFolder(const std::string& title)
{
    return Prompt.PickFolder(title, OtherFolder, game::FoundAddonFolders(Found));
}

void TForm1::FormDestroy()
{
    platform::Registry registry;
    settings::StoreDkmStyleSetting(registry, DKMstyle->isChecked());
    if (!OtherFolder.empty())
        settings::StoreOtherFolderSetting(registry, OtherFolder);
}

void TForm1::ExitBtnClick()
{
    close();
}

void TForm1::ShowGameMissing(bool missing)
{
    GameMissing = missing;
    const QString note = missing ? tr("No game was found. Choose its addon folder with Other.") : QString();
    ListView1->SetEmptyNote(note);
    ListView2->SetEmptyNote(note);
}

void TForm1::SetAddonFolder(std::string folder)
{
    AddonFolder = std::move(folder);
    WatchAddonFolder();
}

} // namespace ui
