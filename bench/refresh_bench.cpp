// A refresh of a folder of 100,000 addons, beside `ls -l` of the same folder.
#include "bench_support.h"
#include "form_harness.h"

#include "folder/file_search.h"
#include "platform/caption_order.h"

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Runs = 5;

struct Row {
    std::string Name;
    platform::CaptionKey Key;
    std::uint64_t Size;
};

// What a refresh does below the window: both searches, a key per name, one sort per list.
std::size_t ListAndSort(const std::string& folder, const platform::CaptionCollation& collation)
{
    std::size_t total = 0;
    for (const char* filter : {"*.pbo", "*.pbx"}) {
        std::vector<Row> rows;
        folder::FileSearch search(filter);
        search.RootPath = folder;
        search.OnFileFinded = [&](const folder::FileInformations& found) {
            rows.push_back({found.Name, platform::MakeCaptionKey(found.Name, collation), found.Size});
        };
        search.Start();
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return platform::CaptionLess(a.Key, b.Key); });
        total += rows.size();
    }
    return total;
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
    // The window makes its collation once, not at every refresh; the names are ASCII, as most are.
    const platform::CaptionCollation collation(1252);
    const double core = bench::BestSeconds(Runs, [&] {
        if (ListAndSort(addons, collation) != 100000)
            throw std::runtime_error("the folder did not list 100,000 addons");
    });

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    const double full = bench::BestSeconds(Runs, [&] { harness.Form().RefreshBtnClick(); });

    bench::Report("refresh-100k-full", full, "ls -l", ls);
    bench::Report("refresh-100k-core", core, "ls -l", ls);
    return 0;
}
