#include "ui/form1.h"

#include "folder/comment_style_setting.h"
#include "folder/game_folder.h"
#include "platform/file_names.h"
#include "platform/registry.h"
#include "ui/error_guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <stdexcept>

namespace ui {

namespace {

constexpr int OtherFolder = 2;

folder::Game GameOf(int directoryIndex)
{
    return directoryIndex == 1 ? folder::Game::Resistance : folder::Game::OperationFlashpoint;
}

} // namespace

void TForm1::FormCreate()
{
    platform::Registry registry;
    folder::LocatedFolder located;
    try {
        located = folder::LocateAddonFolder(registry, folder::Game::OperationFlashpoint);
    } catch (const std::runtime_error& error) {
        // A "main" of the wrong type is shown, and start-up goes on as if it were empty, so that
        // the window still comes up with its lists and comments.
        Prompt.ShowError(ErrorText(error.what()));
        located = {folder::AddonFolderOf(folder::Game::OperationFlashpoint, {}), true};
    }
    if (!located.KeyOpened)
        Prompt.Beep();

    const bool dkmStyle = folder::ReadDkmStyleSetting(registry);
    DKMstyle->setChecked(dkmStyle);
    Brimvalestyle->setChecked(!dkmStyle);
    registry.CloseKey();

    SetAddonFolder(located.AddonFolder);
    RefreshBtnClick();
    CommentList.clear();
    LoadComments();
}

void TForm1::RadioGroup1Click()
{
    const int index = DirectoryIndex();
    const int previous = ShownDirectory;
    ShownDirectory = index;

    std::string folder;
    if (index == OtherFolder) {
        const auto picked = BrowseForFolder("Select addons folder");
        if (!picked) {
            // A cancelled pick keeps the folder that was shown, and the item that named it.
            ShownDirectory = previous;
            const QSignalBlocker quiet(RadioGroup1Items);
            RadioGroup1Items->button(previous)->setChecked(true);
            return;
        }
        folder = platform::WithTrailingSeparator(*picked);
    } else {
        platform::Registry registry;
        const auto located = folder::LocateAddonFolder(registry, GameOf(index));
        if (!located.KeyOpened)
            Prompt.Beep();
        folder = located.AddonFolder;
    }

    SetAddonFolder(std::move(folder));
    LoadComments();
    try {
        RefreshBtnClick();
    } catch (const std::exception&) {
        // The lists of a new folder show what could be read; the next refresh says the rest.
    }
}

std::optional<std::string> TForm1::BrowseForFolder(const std::string& title)
{
    return Prompt.PickFolder(title);
}

void TForm1::FormDestroy()
{
    platform::Registry registry;
    folder::StoreDkmStyleSetting(registry, DKMstyle->isChecked());
}

void TForm1::ExitBtnClick()
{
    close();
}

void TForm1::SetAddonFolder(std::string folder)
{
    AddonFolder = std::move(folder);
    Search.RootPath = AddonFolder;
    Search2.RootPath = AddonFolder;
}

} // namespace ui
