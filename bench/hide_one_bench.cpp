// Hiding one addon of a folder of 100,000 through the "Hide" handler, until both lists hold the
// change, beside the bare rename of the same file. The lists move the one row in place, so the
// time follows the rename rather than the folder's size.
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Runs = 20;
constexpr int Addons = 100000;

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = home.Path() + "addons/";
    std::filesystem::create_directory(addons);
    bench::MakeFiles(addons, "Addon_", Addons, ".pbo", 16);
    const std::string name = "Addon_50000";

    std::vector<double> bare;
    for (int run = 0; run < Runs; ++run) {
        bare.push_back(bench::Seconds([&] {
            if (std::rename((addons + name + ".pbo").c_str(), (addons + name + ".pbx").c_str()) != 0)
                throw std::runtime_error("a bare rename failed");
        }));
        std::filesystem::rename(addons + name + ".pbx", addons + name + ".pbo");
    }

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    ui::TForm1& form = harness.Form();
    form.show();
    QApplication::processEvents();
    std::vector<double> hide;
    for (int run = 0; run < Runs; ++run) {
        form.ListView1->SelectNames({name + ".pbo"});
        hide.push_back(bench::Seconds([&] { form.HbtnClick(); }));
        if (form.ListView2->Addons().RowOf(name + ".pbx") < 0 || form.ListView1->Addons().rowCount() != Addons - 1)
            throw std::runtime_error("the addon did not move to the hidden list");
        // The view lays its rows out when the event loop runs, as it does between two clicks.
        QApplication::processEvents();
        form.ListView2->SelectNames({name + ".pbx"});
        form.UHBtnClick();
        QApplication::processEvents();
    }

    bench::ReportMilliseconds("window-hide-1-of-100k-ms", bench::Median(hide), "bare rename", bench::Median(bare));
    return 0;
}
