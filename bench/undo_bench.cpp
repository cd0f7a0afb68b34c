// Undoing a hide of 10,000 addons of a folder of 20,000, through the journal as both front ends
// undo, beside the bare renames of the same files back in a plain loop.
#include "bare_renames.h"
#include "bench_support.h"

#include "folder/extension_change.h"
#include "journal/reversal.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr int Runs = 5;

} // namespace

int main()
{
    bench::ScratchFolder home;
    const std::string addons = bench::MakeHideFolder(home.Path());
    const auto names = bench::HiddenNames();
    const bench::ScratchFolder state;
    const journal::Journal journal(state.Path());

    double undo = std::numeric_limits<double>::max();
    double bare = std::numeric_limits<double>::max();
    for (int run = 0; run < Runs; ++run) {
        bench::RenameAll(addons, names, ".pbo", ".pbx");
        bare = std::min(bare, bench::BestSeconds(1, [&] { bench::RenameAll(addons, names, ".pbx", ".pbo"); }));
        const auto hidden = folder::HideAddons(addons, names, journal);
        if (!hidden.Failures.empty())
            throw std::runtime_error("the hide failed");
        undo = std::min(undo, bench::BestSeconds(1, [&] {
                            const auto undone = journal::UndoLast(journal);
                            if (!undone || undone->Done != names.size())
                                throw std::runtime_error("the undo did not rename every addon back");
                        }));
    }
    bench::Report("undo-10k", undo, "bare renames", bare);
    return 0;
}
