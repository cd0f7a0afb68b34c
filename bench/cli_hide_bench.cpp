// One "brimvale-cli hide" of 10,000 addons of a folder of 20,000, process start included, beside
// the bare renames of the same files in the plain loop of the hide benchmark.
#include "bare_renames.h"
#include "bench_support.h"
#include "cli/program_run.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;

} // namespace

int main()
{
    bench::ScratchFolder home;
    const std::string addons = bench::MakeHideFolder(home.Path());
    const auto names = bench::HiddenNames();
    const double bare = bench::BareHideSeconds(addons, names, Runs);
    // The command writes its journal, as every hide does, into the scratch folder.
    ::setenv("XDG_STATE_HOME", (home.Path() + "state").c_str(), 1);

    std::vector<std::string> arguments{"hide", "--folder", addons};
    arguments.insert(arguments.end(), names.begin(), names.end());
    double hide = 1e9;
    for (int run = 0; run < Runs; ++run) {
        hide = std::min(hide, bench::BestSeconds(1, [&] {
                            const auto ran = testing_support::RunProgram(BRIMVALE_CLI_PROGRAM, arguments);
                            if (ran.Status != 0)
                                throw std::runtime_error("the hide failed: " + ran.Err);
                        }));
        // Undoing it fails unless every addon was hidden.
        bench::RenameAll(addons, names, ".pbx", ".pbo");
    }

    bench::Report("cli-hide-10k", hide, "bare renames", bare);
    return 0;
}
