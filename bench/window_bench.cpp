// The start of the program up to its first painted window with 100,000 addons listed, beside the
// same start over an empty addon folder plus the refresh alone; and the peak memory of that start
// beside the empty one's. Each start is a process of its own, started as the program is and
// finding its folder through the registry of a prefix of its own, so that peaks never mix.
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_list_view.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"

#include <QApplication>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int Runs = 5;
constexpr int Addons = 100000;

using Clock = std::chrono::steady_clock;

// A Wine prefix whose registry places the game at C:\Games\OFP, with a settings folder beside it.
// Gives the addon folder.
std::string MakePrefix(const std::string& root)
{
    namespace fs = std::filesystem;
    const std::string addons = root + "prefix/drive_c/Games/OFP/AddOns/";
    fs::create_directories(addons);
    fs::create_directories(root + "prefix/dosdevices");
    fs::create_directory_symlink("../drive_c", root + "prefix/dosdevices/c:");
    fs::create_directories(root + "config");
    std::ofstream(root + "prefix/system.reg") << "WINE REGISTRY Version 2\n\n"
                                                 "[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                                 "\"main\"=\"C:\\\\Games\\\\OFP\"\n";
    return addons;
}

std::int64_t Nanoseconds(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// The process's peak resident memory, in kB.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// What the program's main() does up to its first painted window; then prints when that was and
// the peak memory. The steady clock is the system's monotonic one, so the starting process can
// take the difference.
int StartWindow(int argc, char* argv[], int expectedRows)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimvale"));
    const auto prompts = bench::MakeBenchPrompts({});
    ui::TForm1 form1(*prompts);
    ui::TInfoForm infoForm(&form1);
    ui::TForm4 form4(*prompts, &form1);
    form1.InfoForm = &infoForm;
    form1.Form4 = &form4;
    form1.show();
    while (form1.windowHandle() == nullptr || !form1.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The paint that the exposure asked for.
    QCoreApplication::processEvents();
    const Clock::time_point shown = Clock::now();
    if (form1.ListView1->model()->rowCount() + form1.ListView2->model()->rowCount() != expectedRows) {
        std::fprintf(stderr, "the window did not list %d addons\n", expectedRows);
        return 1;
    }
    std::printf("%lld %ld\n", static_cast<long long>(Nanoseconds(shown)), PeakKilobytes());
    return 0;
}

struct Start {
    double Seconds = std::numeric_limits<double>::max();
    double PeakMegabytes = std::numeric_limits<double>::max();
};

// The best of several starts of this program over the prefix in root.
Start BestStart(const std::string& self, const std::string& root, int rows)
{
    const std::string command = "WINEPREFIX='" + root + "prefix' XDG_CONFIG_HOME='" + root + "config' HOME='" + root
                                + "' exec '" + self + "' start " + std::to_string(rows);
    Start best;
    for (int run = 0; run < Runs; ++run) {
        const Clock::time_point started = Clock::now();
        FILE* child = ::popen(command.c_str(), "r");
        long long shown = 0;
        long peak = 0;
        const bool read = child != nullptr && std::fscanf(child, "%lld %ld", &shown, &peak) == 2;
        if (child == nullptr || ::pclose(child) != 0 || !read)
            throw std::runtime_error("a start of the window failed: " + command);
        best.Seconds = std::min(best.Seconds, static_cast<double>(shown - Nanoseconds(started)) / 1e9);
        best.PeakMegabytes = std::min(best.PeakMegabytes, static_cast<double>(peak) / 1024);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "start")
        return StartWindow(argc, argv, std::stoi(argv[2]));

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    bench::ScratchFolder home;
    const std::string emptyRoot = home.Path() + "empty/";
    const std::string fullRoot = home.Path() + "full/";
    MakePrefix(emptyRoot);
    const std::string addons = MakePrefix(fullRoot);
    bench::MakeFiles(addons, "Addon_", Addons / 2, ".pbo", 16);
    bench::MakeFiles(addons, "addon-", Addons / 2, ".pbx", 16);

    const Start empty = BestStart(self, emptyRoot, 0);
    const Start full = BestStart(self, fullRoot, Addons);

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    const double refresh = bench::BestSeconds(Runs, [&] { harness.Form().RefreshBtnClick(); });

    char parts[96];
    std::snprintf(parts, sizeof parts, "refresh %.1f + empty window %.1f", refresh * 1000, empty.Seconds * 1000);
    bench::Report("first-window-100k", full.Seconds, parts, refresh + empty.Seconds);
    bench::ReportMemory("memory-100k-mb", full.PeakMegabytes, "empty window peak", empty.PeakMegabytes);
    return 0;
}
