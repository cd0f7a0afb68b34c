#include "ui/form1.h"

#include "config/configuration_file.h"
#include "config/configuration_load.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QAction>

namespace ui {

namespace {

std::vector<std::string> CaptionsOf(const AddonListView& list)
{
    // A find narrows what is shown, never what a configuration holds.
    const auto names = list.Addons().AllNames();
    return {names.begin(), names.end()};
}

} // namespace

void TForm1::WireConfiguration()
{
    Wire(Save1, &QAction::triggered, &TForm1::Save1Click);
    Wire(Load1, &QAction::triggered, &TForm1::Load1Click);
}

void TForm1::Save1Click()
{
    RequireWholeListing();
    const auto chosen = Prompt.PickFileToSave(FromDisplay(tr("Configuration files (*.fac)")), SaveDialog1FileName);
    if (!chosen)
        return;
    SaveDialog1FileName = *chosen;
    config::SaveConfiguration(*chosen, CaptionsOf(*ListView1), CaptionsOf(*ListView2), Codec);
}

void TForm1::Load1Click()
{
    RequireWholeListing();
    const auto chosen = Prompt.PickFilesToOpen(FromDisplay(tr("Configuration files (*.fac)")), false, OpenDialog2FileName);
    if (chosen.empty())
        return;
    OpenDialog2FileName = chosen.front();
    const auto loaded =
        config::LoadConfiguration(AddonFolder, chosen.front(), CaptionsOf(*ListView1), CaptionsOf(*ListView2), Codec,
                                  Journal);
    if (loaded.Read == config::ConfigurationRead::Unreadable)
        return;
    if (loaded.Read == config::ConfigurationRead::NotAConfiguration)
        Prompt.ShowMessage(FromDisplay(tr("Error:invalid file format")));
    if (const auto& missing = loaded.Applied.Missing; !missing.empty()) {
        const auto report = missing.size() == 1
            ? folder::ListReport{FromDisplay(tr("File %1 not found in this folder!").arg(ToDisplay(missing.front()))), {}}
            : DescribeList(tr("These files were not found in this folder:"), missing);
        Prompt.ShowReport(report.Text, report.Details);
    }
    ReportFailures(tr("These files were not renamed:"), loaded.Applied.Failures);
    RefreshBtnClick();
}

} // namespace ui
