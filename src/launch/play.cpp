/*
 * Turns a load set into a launch plan in stages that each stop at the first refusal: the setting's
 * arguments are split, the install is found, each mod of the set is located, and PlanLaunch gets
 * what passed. Nothing is started here; the caller receives the plan with the roots its mods were
 * looked up in.
 */
#include "launch/play.h"

#include "launch/game_install.h"
#include "mods/mod_folders.h"

namespace launch {

LaunchResult<PlannedPlay> PlanPlay(const game::Discovery& found, const mods::LoadSet& set,
                                   const std::optional<Server>& join, const settings::GameProgram& program,
                                   const std::string& modsFolder)
{
    auto extra = SplitArguments(program.Arguments);
    if (!extra) {
        LaunchRefusal refusal = std::move(extra).error();
        // SplitArguments does not know where its text came from, so the refusal gets the setting's
        // own kind and wording; its Subject stays.
        refusal.Refusal = LaunchRefusalKind::SettingArgumentsUnclosed;
        refusal.Text = "the Game program's " + refusal.Text;
        return refusal;
    }
    auto install = FindGameInstall(found, set.Edition, program.Program);
    if (!install)
        return std::move(install).error();
    const mods::ModRoots roots = mods::RootsOf(install->Folder, modsFolder);
    for (const std::string& mod : set.Mods) {
        auto located = mods::LocateMod(roots, mod);
        if (located)
            continue;
        if (located.error().Kind != platform::ReasonKind::NotFound) {
            LaunchRefusal unusable = Refused(LaunchRefusalKind::ModUnusable, located.error(), mod);
            // The line above copied the error for its text, so only now can it be moved whole.
            unusable.Load = std::move(located).error();
            return unusable;
        }
        LaunchRefusal missing = Refused(LaunchRefusalKind::ModMissing,
                                        platform::NotFound("the mod " + mod + " is not in the game folder " + install->Folder
                                                           + " nor in the remaster's Mods, and the game would stop at its start"),
                                        mod);
        missing.Folder = install->Folder;
        return missing;
    }
    auto plan = PlanLaunch(*install, {set.Mods, join, std::move(*extra)});
    if (!plan)
        return std::move(plan).error();
    return PlannedPlay{std::move(*plan), roots};
}

} // namespace launch
