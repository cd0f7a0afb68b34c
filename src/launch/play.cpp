#include "launch/play.h"

#include "launch/game_install.h"

namespace launch {

platform::Result<LaunchPlan> PlanPlay(const game::Discovery& found, const mods::LoadSet& set,
                                      const std::optional<Server>& join, const settings::GameProgram& program)
{
    auto extra = SplitArguments(program.Arguments);
    if (!extra)
        return platform::Failure("the Game program's " + std::move(extra).error().Text);
    auto install = FindGameInstall(found, set.Edition, program.Program);
    if (!install)
        return std::move(install).error();
    return PlanLaunch(*install, {set.Mods, join, std::move(*extra)});
}

} // namespace launch
