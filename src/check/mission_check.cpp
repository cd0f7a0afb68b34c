/*
 * Judges which addon classes a mission lacks, given the indexes of the folders the game loads. The
 * constructor of LoadedClasses goes through the indexes once and sorts them into present classes
 * and hidden archives. Check then only reads those tables, so one object serves many missions.
 * Names are compared in ASCII lower case, while the verdict keeps the mission's own spelling for
 * MissingText to show.
 */
#include "check/mission_check.h"

#include "folder/addon_names.h"
#include "platform/ascii_case.h"

#include <algorithm>
#include <deque>
#include <set>

namespace check {

std::string_view MissionStatusText(MissionStatus status)
{
    switch (status) {
    case MissionStatus::Playable: return "playable";
    case MissionStatus::NeedsHidden: return "needs hidden addons";
    case MissionStatus::NeedsMissing: return "needs classes found nowhere";
    case MissionStatus::Unreadable: return "cannot be read";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string_view MissionStatusKey(MissionStatus status)
{
    switch (status) {
    case MissionStatus::Playable: return "playable";
    case MissionStatus::NeedsHidden: return "needs-hidden";
    case MissionStatus::NeedsMissing: return "needs-missing";
    case MissionStatus::Unreadable: return "unreadable";
    }
    return {};
}

std::string MissingText(const MissionVerdict& verdict, const platform::CodePageCodec& codec)
{
    if (verdict.Status == MissionStatus::Unreadable) {
        const std::string problem = codec.ToUtf8(verdict.Problem ? verdict.Problem->Text : std::string());
        // Without a line break find_first_of gives npos, and substr then keeps the whole text.
        return problem.substr(0, problem.find_first_of("\r\n"));
    }
    const auto listed = [](const std::vector<std::string>& items, const auto& shown) {
        std::string text;
        for (const auto& item : items)
            text += (text.empty() ? "" : ", ") + shown(item);
        return text;
    };
    const auto className = [&](const std::string& name) { return codec.ToUtf8(name); };
    std::vector<std::string> archives;
    for (const HiddenArchive& archive : verdict.Unhide)
        archives.push_back(platform::FileNameToUtf8(codec, archive.FileName));
    // Each later part puts "; " before itself only when something precedes it: Nowhere {"Boats"},
    // HiddenClasses {"Tanks"} and Unhide {Tanks.pbx} give "Boats; Tanks (unhide Tanks.pbx)". A
    // verdict with nothing to report gives an empty string.
    std::string text = listed(verdict.Nowhere, className);
    if (!verdict.HiddenClasses.empty())
        text += (text.empty() ? "" : "; ") + listed(verdict.HiddenClasses, className) + " (unhide "
              + listed(archives, [](const std::string& name) { return name; }) + ")";
    if (!verdict.NotKnown.empty())
        text += (text.empty() ? "" : "; ") + listed(verdict.NotKnown, className)
              + " (not known: the game's own config was not found)";
    return text;
}

LoadedClasses::LoadedClasses(const std::vector<LoadedFolder>& folders)
{
    for (const auto& [folder, index] : folders) {
        // One folder with a known game config is enough, as a set's indexes read that config with
        // a single folder.
        GameKnown = GameKnown || index->GameConfig.Known();
        for (const IndexedArchive& file : index->GameConfig.Files) {
            for (const IndexedClass& patchClass : file.Classes)
                Present.insert(platform::AsciiLowered(patchClass.Name));
        }
        for (const IndexedArchive& archive : index->Archives) {
            const bool hidden = folder::StateOfName(archive.FileName) == folder::AddonState::Hidden;
            if (!hidden && archive.RefusedBy)
                continue;
            if (!hidden) {
                for (const IndexedClass& patchClass : archive.Classes)
                    Present.insert(platform::AsciiLowered(patchClass.Name));
                continue;
            }
            Hidden entry{{folder, archive.FileName}, {}, {}};
            for (const IndexedClass& patchClass : archive.Classes) {
                entry.Declares.push_back(platform::AsciiLowered(patchClass.Name));
                for (const std::string& required : patchClass.RequiredAddons)
                    entry.Requires.push_back(platform::AsciiLowered(required));
            }
            // The number stored is the place that entry takes in HiddenArchives, so this loop must
            // run before the push_back. try_emplace leaves an earlier provider in place, which is
            // how the folder of higher priority wins.
            for (const std::string& declared : entry.Declares)
                HiddenProviders.try_emplace(declared, HiddenArchives.size());
            HiddenArchives.push_back(std::move(entry));
        }
    }
}

MissionVerdict LoadedClasses::Check(const archive::MissionAddons& needs) const
{
    MissionVerdict verdict;
    // An unreadable mission returns before any class is looked up, so its class lists stay empty.
    if (needs.Problem) {
        verdict.Status = MissionStatus::Unreadable;
        verdict.Problem = needs.Problem;
        verdict.Fault = needs.Fault;
        return verdict;
    }
    // Places in HiddenArchives, not names: the set drops repeats and lists the archives to unhide
    // in folder order, whatever order the search meets them in.
    std::set<std::size_t> unhide;
    std::unordered_set<std::string> provided;
    std::deque<std::string> wanted;
    for (const std::string& name : needs.AddOns) {
        const std::string folded = platform::AsciiLowered(name);
        if (Present.contains(folded))
            continue;
        if (HiddenProviders.contains(folded)) {
            verdict.HiddenClasses.push_back(name);
            // The missing-or-unknown choice below rests on GameKnown: without the game's config an
            // undeclared class may still be the game's own.
            wanted.push_back(folded);
        } else {
            (GameKnown ? verdict.Nowhere : verdict.NotKnown).push_back(name);
        }
    }
    // The hidden archives, and those that their classes need in turn.
    while (!wanted.empty()) {
        // Works through the needs breadth first. If archive 0 declares a and requires b, and
        // archive 1 declares b and requires a, wanting a unhides 0, then 1; the second a is
        // already in provided and is skipped. An archive handled once puts all it declares into
        // provided, so circular requirements come to an end.
        const std::string folded = std::move(wanted.front());
        wanted.pop_front();
        const auto provider = HiddenProviders.find(folded);
        if (Present.contains(folded) || provided.contains(folded) || provider == HiddenProviders.end())
            continue;
        const Hidden& archive = HiddenArchives[provider->second];
        unhide.insert(provider->second);
        provided.insert(archive.Declares.begin(), archive.Declares.end());
        wanted.insert(wanted.end(), archive.Requires.begin(), archive.Requires.end());
    }
    for (const std::size_t archive : unhide)
        verdict.Unhide.push_back(HiddenArchives[archive].Archive);
    // Nowhere outranks Unhide, since unhiding archives can't supply a class that nothing declares.
    // NotKnown has no say here, so a mission with only such classes stays Playable.
    verdict.Status = !verdict.Nowhere.empty() ? MissionStatus::NeedsMissing
                   : !verdict.Unhide.empty()  ? MissionStatus::NeedsHidden
                                              : MissionStatus::Playable;
    return verdict;
}

} // namespace check
