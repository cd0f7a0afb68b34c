#include "launch/play_check.h"

#include "check/check_run.h"
#include "platform/ascii_case.h"

#include <map>
#include <unordered_set>

namespace launch {

PlayCheck CheckBeforePlay(const check::CheckReport& report, const ArchivePath& pathOf)
{
    PlayCheck missing;
    std::unordered_set<std::string> seen;
    for (const check::Finding& finding : report.Findings) {
        const bool unmet = finding.Kind == check::FindingKind::Missing || finding.Kind == check::FindingKind::NotFound;
        // The class that is needed comes last, after the one that needs it.
        if (unmet && !finding.Classes.empty() && seen.insert(platform::AsciiLowered(finding.Classes.back())).second)
            missing.Missing.push_back(finding.Classes.back());
    }
    for (const std::string& hidden : report.NeededHidden)
        missing.Unhide.push_back(pathOf(hidden));
    return missing;
}

PlayCheck CheckLoadSetBeforePlay(const mods::LoadSet& set, const mods::ModRoots& roots, const std::string& mainFolder,
                                  unsigned codePage, const std::string& gameVersion, std::stop_token stop)
{
    const check::CheckRun run =
        check::RunCheck({mainFolder, std::nullopt, codePage, gameVersion, set, roots}, {}, std::move(stop));
    // A cache that cannot be written costs the next check its speed, and no start should wait on it.
    static_cast<void>(check::KeepCheckCaches(run));
    return CheckBeforePlay(run.Report, [&](const std::string& name) {
        if (run.Load) {
            if (const auto found = run.Load->PathsByName.find(name); found != run.Load->PathsByName.end())
                return found->second;
        }
        return mainFolder + name;
    });
}

} // namespace launch
