#include "ui/form1.h"

#include "folder/extension_change.h"
#include "folder/file_failures.h"
#include "game/game_version.h"
#include "platform/file_names.h"
#include "settings/game_version_setting.h"
#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/check_report_form.h"
#include "ui/messages.h"
#include "ui/mod_context.h"
#include "ui/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace ui {

namespace {

// A question lists no more names than fit on a screen, as every list of names in a message does.
std::string UnhideQuestion(const std::vector<std::string>& names)
{
    const QString heading = names.size() == 1 ? QCoreApplication::translate("ui::TForm1", "Unhide this addon?")
                                              : QCoreApplication::translate("ui::TForm1", "Unhide these addons?");
    return DescribeList(heading + u'\n', names).Text;
}

} // namespace

void TForm1::WireCheck()
{
    Wire(ModFolders1, &QAction::triggered, &TForm1::ModFolders1Click);
    Wire(CheckAddons1, &QAction::triggered, &TForm1::CheckAddons1Click);
    Wire(CheckMission1, &QAction::triggered, &TForm1::CheckMission1Click);
    Wire(CheckMissions1, &QAction::triggered, &TForm1::CheckMissions1Click);
    Wire(GameVersion1, &QAction::triggered, &TForm1::GameVersion1Click);
}

TCheckReportForm& TForm1::CheckReportWindow()
{
    if (CheckReport != nullptr)
        return *CheckReport;
    CheckReport = new TCheckReportForm(Codec, this);
    CheckReport->OnArchiveChosen = [this](const std::string& name) { Guarded([&] { SelectAddon(name); }); };
    CheckReport->OnUnhideNeeded = [this](const std::vector<std::string>& names) {
        Guarded([&] { UnhideNeededAddons(names); });
    };
    return *CheckReport;
}

void TForm1::CheckAddons1Click()
{
    platform::Registry registry;
    CheckRequest request{AddonFolder, std::nullopt, Codec.CodePage(), settings::ReadGameVersionSetting(registry), {}, {}};
    ChooseLoadSet(request, ModContextOf(*this), Prompt);
    CheckReportWindow().StartCheck(std::move(request));
}

void TForm1::CheckMission1Click()
{
    // The game's missions until the user has picked one.
    const std::string start = MissionDialogFileName.empty()
        ? game::InstallFolderOf(AddonFolder) + "MPMissions" + platform::PathSeparator
        : MissionDialogFileName;
    const auto chosen = Prompt.PickFilesToOpen(FromDisplay(tr("Missions (mission.sqm *.pbo)")), false, start);
    if (chosen.empty())
        return;
    MissionDialogFileName = chosen.front();
    platform::Registry registry;
    CheckRequest request{AddonFolder, chosen.front(), Codec.CodePage(), settings::ReadGameVersionSetting(registry), {}, {}};
    ChooseLoadSet(request, ModContextOf(*this), Prompt);
    CheckReportWindow().StartCheck(std::move(request));
}

void TForm1::GameVersion1Click()
{
    platform::Registry registry;
    const auto answer = Prompt.AskText(
        FromDisplay(tr("The game's version, for a check where its program states none (such as 1.96; empty for none):")),
        settings::ReadGameVersionSetting(registry));
    if (!answer)
        return;
    std::string version;
    if (answer->find_first_not_of(" \t") != std::string::npos) {
        const auto given = game::GivenGameVersion(*answer);
        if (!given) {
            // Its one refusal is a text that is not a number.
            Prompt.ShowError(FromDisplay(
                tr("The game's version was not changed: \"%1\" is not a number such as 1.96.").arg(ToDisplay(*answer).trimmed())));
            return;
        }
        version = given->Text;
    }
    settings::StoreGameVersionSetting(registry, version);
}

void TForm1::SelectAddon(const std::string& name)
{
    // An addon that a find leaves out is shown by closing the find.
    if (!FindBar->FindEdit->text().isEmpty() && ListView1->Addons().RowOf(name) < 0
        && ListView2->Addons().RowOf(name) < 0)
        FindBarClose();
    for (AddonListView* list : {ListView1, ListView2}) {
        const int row = list->Addons().RowOf(name);
        if (row < 0)
            continue;
        list->SelectNames({name});
        list->selectionModel()->setCurrentIndex(list->Addons().index(row, 0), QItemSelectionModel::NoUpdate);
        list->scrollTo(list->Addons().index(row, 0));
        list->setFocus();
        activateWindow();
        raise();
        return;
    }
    Prompt.ShowMessage(
        FromDisplay(tr("%1 is in neither list; it may have been renamed since the check.").arg(ToDisplay(name))));
}

void TForm1::UnhideNeededAddons(const std::vector<std::string>& names)
{
    if (!Prompt.AskYesNo(UnhideQuestion(names)))
        return;
    // An archive of another folder of the load set is unhidden where it lies.
    std::vector<std::string> here, elsewhere;
    const auto& outcome = CheckReportWindow().Outcome;
    for (const std::string& name : names) {
        const auto path = outcome ? outcome->PathsElsewhere.find(name) : decltype(outcome->PathsElsewhere.end()) {};
        if (outcome && path != outcome->PathsElsewhere.end())
            elsewhere.push_back(path->second);
        else
            here.push_back(name);
    }
    ReportFailures(tr("These files were not renamed:"), folder::UnhideNeededAddonsAt(elsewhere, Journal));
    if (!here.empty()) {
        ListView2->SelectNames(here);
        UHBtnClick();
    }
    CheckReportWindow().CheckAgain();
}

} // namespace ui
