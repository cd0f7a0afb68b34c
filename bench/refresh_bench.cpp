// A refresh of a folder of 100,000 addons, beside `ls -l` of the same folder.
#include "bench_support.h"
#include "form_harness.h"

#include "folder/addon_folder.h"

#include <QApplication>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr int Runs = 5;

// What a refresh does below the window: one listing for both lists, a key per name, one sort per list.
std::size_t ListAndSort(const std::string& folder)
{
    const folder::AddonFolder read = folder::ReadAddonFolder(folder, 1252, folder::ListOrder::Caption);
    return read.Active.size() + read.Hidden.size();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = home.Path() + "addons/";
    std::filesystem::create_directory(addons);
    bench::MakeFiles(addons, "Addon_", 50000, ".pbo", 16);
    bench::MakeFiles(addons, "addon-", 50000, ".pbx", 16);

    const double ls = bench::BestCommandSeconds(Runs, "ls -l '" + addons + "'");
    // The names are ASCII, as most are.
    const double core = bench::BestSeconds(Runs, [&] {
        if (ListAndSort(addons) != 100000)
            throw std::runtime_error("the folder did not list 100,000 addons");
    });

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    const double full = bench::BestSeconds(Runs, [&] { harness.Form().RefreshBtnClick(); });

    bench::Report("refresh-100k-full", full, "ls -l", ls);
    bench::Report("refresh-100k-core", core, "ls -l", ls);
    return 0;
}
