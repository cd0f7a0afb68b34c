// Hiding 10,000 selected addons of a folder of 20,000 through the "Hide" handler, beside the
// bare renames of the same files in a plain loop. The window writes each hide to its journal.
#include "bare_renames.h"
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QApplication>

#include <stdexcept>

namespace {

constexpr int Runs = 5;

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = bench::MakeHideFolder(home.Path());
    const auto names = bench::HiddenNames();
    const double bare = bench::BareHideSeconds(addons, names, Runs);

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    ui::TForm1& form = harness.Form();
    double hide = 1e9;
    for (int run = 0; run < Runs; ++run) {
        form.RefreshBtnClick();
        form.ListView1->SelectNames(names);
        hide = std::min(hide, bench::BestSeconds(1, [&] { form.HbtnClick(); }));
        if (form.ListView2->Addons().rowCount() != bench::HiddenAddons)
            throw std::runtime_error("the hidden list did not receive every addon");
        bench::RenameAll(addons, names, ".pbx", ".pbo");
    }

    bench::Report("hide-10k", hide, "bare renames", bare);
    return 0;
}
