// Hiding 10,000 selected addons of a folder of 20,000 through the "Hide" handler, beside the
// bare renames of the same files in a plain loop.
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int Hidden = 10000;

std::vector<std::string> HiddenNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < Hidden; ++i)
        names.push_back("Addon_" + std::to_string(i * 2) + ".pbo");
    return names;
}

void RenameAll(const std::string& folder, const std::vector<std::string>& names, const char* from, const char* to)
{
    for (const auto& name : names) {
        const std::string base = name.substr(0, name.size() - 4);
        if (std::rename((folder + base + from).c_str(), (folder + base + to).c_str()) != 0)
            throw std::runtime_error("a bare rename failed");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = home.Path() + "addons/";
    std::filesystem::create_directory(addons);
    bench::MakeFiles(addons, "Addon_", 2 * Hidden, ".pbo", 16);
    const auto names = HiddenNames();

    double bare = 1e9;
    for (int run = 0; run < Runs; ++run) {
        bare = std::min(bare, bench::BestSeconds(1, [&] { RenameAll(addons, names, ".pbo", ".pbx"); }));
        RenameAll(addons, names, ".pbx", ".pbo");
    }

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    ui::TForm1& form = harness.Form();
    double hide = 1e9;
    for (int run = 0; run < Runs; ++run) {
        form.RefreshBtnClick();
        form.ListView1->SelectNames(names);
        hide = std::min(hide, bench::BestSeconds(1, [&] { form.HbtnClick(); }));
        if (form.ListView2->Addons().rowCount() != Hidden)
            throw std::runtime_error("the hidden list did not receive every addon");
        RenameAll(addons, names, ".pbx", ".pbo");
    }

    bench::Report("hide-10k", hide, "bare renames", bare);
    return 0;
}
