#pragma once

#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace front {
class Prompts;
}

namespace platform {
class CodePageCodec;
}

namespace ui {

// Where the mods of the main window's game are, and for which edition.
struct ModContext {
    game::Game Edition = game::Game::OperationFlashpoint;
    mods::ModRoots Roots;
};

// The mod folders of the game, to choose and order as the game's mod line will load them, and
// the named sets of them: a window of its own beside the main one. What is chosen is kept in
// the settings at once, for "Check addons..." and the next start.
class TModFoldersForm final : public QWidget {
    Q_OBJECT

public:
    TModFoldersForm(front::Prompts& prompts, const platform::CodePageCodec& codec, std::function<ModContext()> context,
                    QWidget* parent);

    // Lists the mods again, the chosen ones first in their order.
    void Refresh();

    // Handlers.
    void UpButtonClick();
    void DownButtonClick();
    void ModListChanged();
    void ModListDblClick(QListWidgetItem* item);
    void SetBoxChange();
    void SaveButtonClick();
    void SaveAsButtonClick();
    void DeleteButtonClick();
    void ImportButtonClick();
    void ExportButtonClick();
    void LoadButtonClick();

    // The chosen mods in load order.
    [[nodiscard]] std::vector<std::string> ChosenMods() const;

    // Asked of the main window: open a mod's addons folder as "Other".
    std::function<void(const std::string& folder)> OnOpenFolder;

    QListWidget* ModList = nullptr;
    QLabel* Notes = nullptr; // a place of mods that cannot be read, a mod folder leading outside
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QLineEdit* ModLineEdit = nullptr;
    QComboBox* SetBox = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* SaveAsButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* CloseButton = nullptr;
    // The report of "What the game will load...".
    QPlainTextEdit* LoadReport = nullptr;

private:
    void FillMods(const std::vector<std::string>& chosen);
    void FillSets(const std::string& chosenSet);
    void ShowLine();
    void Move(int by);
    void SaveUnder(const std::string& name);
    [[nodiscard]] std::string CurrentSet() const;
    template <typename Handler>
    void Guarded(Handler&& handler);

    front::Prompts& Prompt;
    const platform::CodePageCodec& Codec;
    std::function<ModContext()> Context;
    std::string ModSetDialogFileName;
    bool Filling = false;
};

} // namespace ui
