#include "ui/form1.h"

#include "config/configuration_file.h"
#include "config/configuration_load.h"
#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QAction>

namespace ui {

namespace {

constexpr const char* ConfigurationFilter = "Configuration files (*.fac)";

std::vector<std::string> CaptionsOf(const AddonListView& list)
{
    const AddonListModel& addons = list.Addons();
    std::vector<std::string> captions;
    captions.reserve(static_cast<std::size_t>(addons.rowCount()));
    for (int row = 0; row < addons.rowCount(); ++row)
        captions.push_back(addons.NameAt(row));
    return captions;
}

} // namespace

// A file from another machine may name hundreds of addons that are not here: one message for all.
void TForm1::ReportMissing(const std::vector<std::string>& names)
{
    if (names.size() == 1) {
        Prompt.ShowMessage("File " + names.front() + " not found in this folder!");
        return;
    }
    if (names.empty())
        return;
    const auto report = folder::DescribeList("These files were not found in this folder:", names);
    Prompt.ShowReport(report.Text, report.Details);
}

void TForm1::WireConfiguration()
{
    Wire(Save1, &QAction::triggered, &TForm1::Save1Click);
    Wire(Load1, &QAction::triggered, &TForm1::Load1Click);
}

void TForm1::Save1Click()
{
    const auto chosen = Prompt.PickFileToSave(ConfigurationFilter, SaveDialog1FileName);
    if (!chosen)
        return;
    SaveDialog1FileName = *chosen;
    config::SaveConfiguration(config::ConfigurationPath(*chosen), config::NamesInCodePage(CaptionsOf(*ListView1), Codec),
                              config::NamesInCodePage(CaptionsOf(*ListView2), Codec));
}

void TForm1::Load1Click()
{
    const auto chosen = Prompt.PickFilesToOpen(ConfigurationFilter, false, OpenDialog2FileName);
    if (chosen.empty())
        return;
    OpenDialog2FileName = chosen.front();
    const auto bytes = platform::ReadFileBytes(chosen.front());
    if (!bytes)
        return;
    if (const auto names = config::ParseConfiguration(*bytes)) {
        const auto steps = config::PlanLoad(*names, CaptionsOf(*ListView1), CaptionsOf(*ListView2), Codec);
        std::vector<std::string> missing;
        const auto failures = config::ApplyLoad(AddonFolder, steps,
                                                [&missing](const std::string& name) { missing.push_back(name); });
        ReportMissing(missing);
        ReportFailures("These files were not renamed:", failures);
    } else {
        Prompt.ShowMessage("Error:invalid file format");
    }
    RefreshBtnClick();
}

} // namespace ui
