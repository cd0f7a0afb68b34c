#include "ui/form1.h"

#include "check/mission_scan.h"
#include "folder/file_failures.h"
#include "platform/registry.h"
#include "settings/game_version_setting.h"
#include "ui/addon_list_view.h"
#include "ui/check_report_form.h"
#include "ui/messages.h"
#include "ui/missions_form.h"
#include "ui/mod_context.h"

#include <map>

namespace ui {

TMissionsForm& TForm1::MissionsWindowOf()
{
    if (MissionsWindow != nullptr)
        return *MissionsWindow;
    MissionsWindow = new TMissionsForm(Codec, this);
    MissionsWindow->OnUnhideNeeded = [this](const std::vector<check::HiddenArchive>& archives) {
        Guarded([&] { UnhideForMissions(archives); });
    };
    MissionsWindow->OnMissionChosen = [this](const std::string& mission) {
        Guarded([&] {
            platform::Registry registry;
            CheckReportWindow().StartCheck(
                {AddonFolder, mission, Codec.CodePage(), settings::ReadGameVersionSetting(registry)});
        });
    };
    return *MissionsWindow;
}

// Against all that the game loads with the chosen mods, as "Check addons..." checks it.
void TForm1::CheckMissions1Click()
{
    check::CheckRequest chosen{AddonFolder, std::nullopt, Codec.CodePage(), {}};
    ChooseLoadSet(chosen, ModContextOf(*this), Prompt);
    const std::string userData = check::RemasterUserDataFolder();
    MissionsWindowOf().StartScan(
        chosen.LoadSet ? check::MissionScanOfLoadSet(AddonFolder, *chosen.LoadSet, chosen.Roots, Codec.CodePage(), userData)
                       : check::MissionScanOfFolder(AddonFolder, Codec.CodePage(), userData));
}

void TForm1::UnhideForMissions(const std::vector<check::HiddenArchive>& archives)
{
    if (LongWorkRunning())
        return;
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const check::HiddenArchive& archive : archives) {
        names.push_back(archive.FileName);
        byFolder[archive.Folder].push_back(archive.FileName);
    }
    const QString heading = names.size() == 1 ? tr("Unhide this addon?") : tr("Unhide these addons?");
    if (!Prompt.AskYesNo(DescribeList(heading + u'\n', names).Text))
        return;
    std::vector<folder::FileFailure> failures;
    for (const auto& [folder, inFolder] : byFolder) {
        // The shown folder's addons move between the lists as "UnHide" moves them.
        if (folder == AddonFolder) {
            ListView2->SelectNames(inFolder);
            UHBtnClick();
            continue;
        }
        const auto changed = folder::UnhideNeededAddons(folder, inFolder, Journal);
        failures.insert(failures.end(), changed.Failures.begin(), changed.Failures.end());
    }
    ReportFailures(tr("These files were not renamed:"), failures);
    MissionsWindowOf().ScanAgain();
}

} // namespace ui
