// Applying a configuration file of 50,000 names, 25,000 of which ask for a rename, to a folder of
// 50,000 addons, with the journal on, beside the same 25,000 renames done by a bare loop of rename().
#include "bench_support.h"

#include "config/configuration_file.h"
#include "config/configuration_load.h"
#include "journal/journal.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Addons = 50000;
constexpr int Quarter = Addons / 4;
constexpr int Runs = 5;

std::string Name(int number, const char* extension)
{
    return "Addon_" + std::to_string(number) + extension;
}

// The folder holds the first half active and the second half hidden. The file wants the first and
// third quarters active and the others hidden, so the second and third quarters are renamed.
struct Setup {
    std::vector<std::string> Active;
    std::vector<std::string> Hidden;
    std::vector<std::pair<std::string, std::string>> Renames; // file names, before and after
};

Setup MakeSetup()
{
    Setup setup;
    for (int i = 0; i < Addons; ++i) {
        const bool activeNow = i < 2 * Quarter;
        const bool activeWanted = i < Quarter || (i >= 2 * Quarter && i < 3 * Quarter);
        (activeNow ? setup.Active : setup.Hidden).push_back(Name(i, activeNow ? ".pbo" : ".pbx"));
        if (activeNow != activeWanted)
            setup.Renames.emplace_back(Name(i, activeNow ? ".pbo" : ".pbx"), Name(i, activeNow ? ".pbx" : ".pbo"));
    }
    return setup;
}

std::vector<std::string> Wanted(int from, int to, const char* extension)
{
    std::vector<std::string> names;
    for (int i = from; i < to; ++i)
        names.push_back(Name(i, extension));
    return names;
}

void RenameAll(const std::vector<std::pair<std::string, std::string>>& paths, bool back)
{
    for (const auto& [from, to] : paths) {
        if (std::rename((back ? to : from).c_str(), (back ? from : to).c_str()) != 0)
            throw std::runtime_error("rename failed: " + from);
    }
}

} // namespace

int main()
{
    bench::ScratchFolder home;
    const std::string folder = home.Path();
    const Setup setup = MakeSetup();
    bench::MakeFiles(folder, "Addon_", 2 * Quarter, ".pbo");
    for (int i = 2 * Quarter; i < Addons; ++i)
        std::fclose(std::fopen((folder + Name(i, ".pbx")).c_str(), "wb"));

    std::vector<std::string> active = Wanted(0, Quarter, ".pbo");
    for (auto& name : Wanted(2 * Quarter, 3 * Quarter, ".pbo"))
        active.push_back(std::move(name));
    std::vector<std::string> hidden = Wanted(Quarter, 2 * Quarter, ".pbx");
    for (auto& name : Wanted(3 * Quarter, Addons, ".pbx"))
        hidden.push_back(std::move(name));
    const std::string facPath = folder + "setup.fac";
    config::WriteConfiguration(facPath, active, hidden);

    std::vector<std::pair<std::string, std::string>> paths;
    for (const auto& [from, to] : setup.Renames)
        paths.emplace_back(folder + from, folder + to);
    if (paths.size() != Addons / 2)
        throw std::runtime_error("the setup does not ask for 25,000 renames");

    // What loading does below the window: read, parse, plan against the lists as they stand
    // (copied, as the window copies its captions), rename, collect failures.
    const platform::CodePageCodec codec(1252);
    // With the journal on, as the front ends apply it.
    const bench::ScratchFolder state;
    const journal::Journal journal(state.Path());
    const auto load = [&] {
        const auto loaded = config::LoadConfiguration(folder, facPath, std::vector<std::string>(setup.Active),
                                                      std::vector<std::string>(setup.Hidden), codec, journal);
        const auto& applied = loaded.Applied;
        if (applied.Renamed.size() != paths.size() || !applied.Missing.empty() || !applied.Failures.empty())
            throw std::runtime_error("the load did not rename 25,000 addons");
    };

    // Every run starts from the same folder: the renames are undone, untimed, after each.
    double best = std::numeric_limits<double>::max();
    double baseline = std::numeric_limits<double>::max();
    for (int run = 0; run < Runs; ++run) {
        baseline = std::min(baseline, bench::BestSeconds(1, [&] { RenameAll(paths, false); }));
        RenameAll(paths, true);
        best = std::min(best, bench::BestSeconds(1, load));
        RenameAll(paths, true);
    }
    bench::Report("fac-apply-50k", best, "rename() loop", baseline);
    return 0;
}
