#include "check/addon_check.h"

#include "folder/addon_names.h"
#include "folder/file_failures.h"
#include "platform/ascii_case.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace check {

namespace {

bool IsHidden(const IndexedArchive& archive)
{
    return folder::StateOfName(archive.FileName) == folder::AddonState::Hidden;
}

// The file name less its extension, lowered: the name under which the game finds its files.
std::string LoweredStem(const std::string& fileName)
{
    return platform::AsciiLowered(std::string_view(fileName).substr(0, fileName.size() - std::min<std::size_t>(4, fileName.size())));
}

std::string Joined(const std::vector<std::string>& items, std::string_view separator = ", ")
{
    std::string text;
    for (const auto& item : items) {
        if (!text.empty())
            text += separator;
        text += item;
    }
    return text;
}

// Who declares each class: the archives in caption order, active and hidden apart, and the game.
struct Declarations {
    std::unordered_map<std::string, std::vector<std::size_t>> Active, Hidden;
    std::unordered_set<std::string> Game;

    explicit Declarations(const AddonIndex& index)
    {
        for (const IndexedArchive& file : index.GameConfig.Files) {
            for (const IndexedClass& patchClass : file.Classes)
                Game.insert(platform::AsciiLowered(patchClass.Name));
        }
        for (std::size_t i = 0; i < index.Archives.size(); ++i) {
            // The game skips a refused archive as if it were not there.
            if (index.Archives[i].RefusedBy && !IsHidden(index.Archives[i]))
                continue;
            auto& declared = IsHidden(index.Archives[i]) ? Hidden : Active;
            for (const IndexedClass& patchClass : index.Archives[i].Classes) {
                auto& archives = declared[platform::AsciiLowered(patchClass.Name)];
                if (archives.empty() || archives.back() != i)
                    archives.push_back(i);
            }
        }
    }

    // Active archives or the game declare it.
    [[nodiscard]] bool Present(const std::string& folded) const { return Active.contains(folded) || Game.contains(folded); }

    [[nodiscard]] const std::vector<std::size_t>* HiddenProviders(const std::string& folded) const
    {
        const auto found = Hidden.find(folded);
        return found == Hidden.end() ? nullptr : &found->second;
    }
};

// How a finding's sentence is made, for a front end that says it anew.
struct Wording {
    FindingShape Shape;
    std::vector<std::string> Words;
    std::optional<archive::ConfigFault> Fault = {};
};

class Checker final {
public:
    Checker(const AddonIndex& index, const game::GameVersionResult& game, const platform::CodePageCodec& codec)
        : Index(index), Declared(index), GameKnown(index.GameConfig.Known()), Codec(codec)
    {
        Report.ArchivesChecked = index.Archives.size();
        Report.OfLoadSet = index.OfLoadSet;
        if (game)
            Report.GameVersion = game->Text;
        else {
            Report.VersionNote = FileText(game.error().Text);
            Report.VersionNoteKind = game.error().Kind;
        }
        Report.GameConfigNote = GameConfigNote(index.GameConfig);
        if (index.FolderChanged)
            Report.FolderNote = "The addon folder changed while it was read: check again.";
    }

    // Each requirement of the class that neither an active archive nor the game meets.
    void CheckRequirements(std::size_t archive, const IndexedClass& patchClass)
    {
        std::unordered_set<std::string> seen;
        for (const std::string& required : patchClass.RequiredAddons) {
            const std::string folded = platform::AsciiLowered(required);
            if (!seen.insert(folded).second || Declared.Present(folded))
                continue;
            const std::string& file = Index.Archives[archive].FileName;
            AddUnmet(FileText(file) + " (" + Text(patchClass.Name) + ") needs " + Text(required), {file},
                     {patchClass.Name, required}, folded,
                     {FindingShape::ArchiveNeeds, {FileText(file), Text(patchClass.Name), Text(required)}});
        }
    }

    void AddUnmet(std::string text, std::vector<std::string> archives, std::vector<std::string> classes,
                  const std::string& folded, Wording wording)
    {
        Seeds.push_back(folded);
        const auto* providers = Declared.HiddenProviders(folded);
        if (providers == nullptr && !GameKnown) {
            Add(FindingKind::NotKnown, text + ", which is not known (the game's own config was not found)", archives,
                classes, std::move(wording));
            return;
        }
        if (providers == nullptr) {
            Add(FindingKind::NotFound,
                text + (Index.OfLoadSet ? ", which nothing that the game loads provides" : ", which no addon of the folder provides"),
                archives, classes, std::move(wording));
            return;
        }
        std::vector<std::string> names;
        for (const std::size_t provider : *providers) {
            names.push_back(FileText(Index.Archives[provider].FileName));
            archives.push_back(Index.Archives[provider].FileName);
        }
        text += names.size() == 1 ? ", which the hidden addon " + names.front() + " provides"
                                  : ", which the hidden addons " + Joined(names) + " provide";
        wording.Words.insert(wording.Words.end(), names.begin(), names.end());
        Add(FindingKind::Missing, text, archives, classes, std::move(wording));
    }

    void CheckVersion(std::size_t archive, const IndexedClass& patchClass, const game::GameVersion& version)
    {
        if (!game::IsAbove(patchClass.RequiredVersion, version.Value))
            return;
        const std::string& file = Index.Archives[archive].FileName;
        Add(FindingKind::TooNew,
            FileText(file) + " (" + Text(patchClass.Name) + ") requires version " + Text(patchClass.RequiredVersion)
                + " or higher; the game is " + version.Text,
            {file}, {patchClass.Name},
            {FindingShape::TooNew, {FileText(file), Text(patchClass.Name), Text(patchClass.RequiredVersion), version.Text}});
    }

    void CheckConflicts()
    {
        // In caption order of the first archive, so the report reads down the list.
        std::map<std::size_t, std::vector<std::string>> byFirstArchive;
        for (const auto& [folded, archives] : Declared.Active) {
            if (archives.size() > 1)
                byFirstArchive[archives.front()].push_back(folded);
        }
        for (auto& [first, classes] : byFirstArchive) {
            std::sort(classes.begin(), classes.end());
            for (const std::string& folded : classes) {
                std::vector<std::string> files, shown;
                for (const std::size_t archive : Declared.Active.at(folded)) {
                    files.push_back(Index.Archives[archive].FileName);
                    shown.push_back(FileText(files.back()));
                }
                const std::string name = SpellingOf(Declared.Active.at(folded).front(), folded);
                Add(FindingKind::Conflict, Text(name) + " is declared by " + Joined(shown), files, {name},
                    {FindingShape::Conflict, {Text(name), Joined(shown)}});
            }
        }
    }

    void CheckCycles();

    void CheckUnreadable()
    {
        for (const IndexedArchive& archive : Index.Archives) {
            if (!archive.Problem)
                continue;
            // Only an active archive cut short is one that the game would meet.
            if (archive.CutShort && !IsHidden(archive))
                Add(FindingKind::CutShort,
                    FileText(archive.FileName) + ": its members' data run past the end of the file, so the game "
                        + "says \"Data file too short\" as it loads it and cannot read what is cut off; it was not "
                        + "downloaded or copied whole",
                    {archive.FileName}, {}, {FindingShape::CutShort, {FileText(archive.FileName)}});
            else
                Add(FindingKind::Unreadable, FileText(archive.FileName) + ": " + Text(archive.Problem->Text),
                    {archive.FileName}, {},
                    {FindingShape::Unreadable, {FileText(archive.FileName), Text(archive.Problem->Text)}, archive.Problem});
        }
    }

    // The archives that the game skips, loads twice, or looks for under another name.
    void CheckLoading()
    {
        std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::size_t>> copies;
        for (std::size_t i = 0; i < Index.Archives.size(); ++i) {
            const IndexedArchive& archive = Index.Archives[i];
            if (IsHidden(archive))
                continue;
            if (archive.RefusedBy) {
                const archive::HeaderRefusal& refusal = *archive.RefusedBy;
                const FindingShape shape = refusal.Refusal == archive::HeaderRefusalKind::LaterPboVersion
                    ? FindingShape::RefusedVersion
                    : FindingShape::RefusedProduct;
                Add(FindingKind::Refused, FileText(archive.FileName) + ": " + Text(refusal.Text) + ", so the game skips it",
                    {archive.FileName}, {}, {shape, {FileText(archive.FileName), Text(refusal.Value)}});
                continue;
            }
            if (archive.ContentHash)
                copies[{archive.Size, *archive.ContentHash}].push_back(i);
            CheckName(archive);
        }
        for (const auto& [key, archives] : copies) {
            if (archives.size() < 2)
                continue;
            std::vector<std::string> files, shown;
            for (const std::size_t archive : archives) {
                files.push_back(Index.Archives[archive].FileName);
                shown.push_back(FileText(files.back()));
            }
            Add(FindingKind::Copy,
                Joined(shown, " and ") + " are the same archive under "
                    + (archives.size() == 2 ? std::string("two") : std::to_string(archives.size()))
                    + " names: the game loads each, and each declares the same classes again",
                files, {}, {FindingShape::Copy, shown});
        }
    }

    // An archive whose CfgPatches class and paths both name another archive was renamed: the game
    // finds a path's files in the archive of that name only.
    void CheckName(const IndexedArchive& archive)
    {
        const std::string& named = archive.PathPrefix;
        if (named.empty() || named == LoweredStem(archive.FileName))
            return;
        const auto declares = std::any_of(archive.Classes.begin(), archive.Classes.end(), [&](const IndexedClass& patchClass) {
            return platform::AsciiLowered(patchClass.Name) == named;
        });
        if (!declares)
            return;
        const std::string name = Text(named);
        Add(FindingKind::Renamed,
            FileText(archive.FileName) + ": its config names it " + name + " (its CfgPatches class and its paths \\"
                + name + "\\...), so the game looks for its models and textures in " + name
                + ".pbo; it was renamed from that name",
            {archive.FileName}, {}, {FindingShape::Renamed, {FileText(archive.FileName), name}});
    }

    // The hidden archives that provide the classes met in the checks, and what those need.
    void PlanUnhiding()
    {
        std::set<std::size_t> planned;
        std::unordered_set<std::string> provided;
        std::deque<std::string> wanted(Seeds.begin(), Seeds.end());
        while (!wanted.empty()) {
            const std::string folded = std::move(wanted.front());
            wanted.pop_front();
            const auto* providers = Declared.HiddenProviders(folded);
            if (Declared.Present(folded) || provided.contains(folded) || providers == nullptr)
                continue;
            const std::size_t archive = providers->front();
            planned.insert(archive);
            for (const IndexedClass& patchClass : Index.Archives[archive].Classes)
                provided.insert(platform::AsciiLowered(patchClass.Name));
            for (const IndexedClass& patchClass : Index.Archives[archive].Classes) {
                for (const std::string& required : patchClass.RequiredAddons)
                    wanted.push_back(platform::AsciiLowered(required));
            }
        }
        for (const std::size_t archive : planned)
            Report.NeededHidden.push_back(Index.Archives[archive].FileName);
    }

    CheckReport Finish()
    {
        std::stable_sort(Report.Findings.begin(), Report.Findings.end(),
                         [](const Finding& a, const Finding& b) { return a.Kind < b.Kind; });
        return std::move(Report);
    }

    const AddonIndex& Index;
    const Declarations Declared;
    const bool GameKnown;
    CheckReport Report;
    std::vector<std::string> Seeds; // the classes found missing, folded

    // Text of the configs, in the game's code page, as UTF-8.
    [[nodiscard]] std::string Text(std::string_view configText) const { return Codec.ToUtf8(configText); }
    // A file name, as the file system gave it, as UTF-8.
    [[nodiscard]] std::string FileText(std::string_view name) const { return platform::FileNameToUtf8(Codec, name); }

private:
    const platform::CodePageCodec& Codec;

    std::string GameConfigNote(const GameConfigIndex& gameConfig)
    {
        const auto problem = std::find_if(gameConfig.Files.begin(), gameConfig.Files.end(),
                                          [](const IndexedArchive& file) { return file.Problem.has_value(); });
        const std::string unread = problem != gameConfig.Files.end()
            ? FileText(problem->FileName) + ": " + Text(problem->Problem->Text)
            : gameConfig.ListingProblem ? FileText(gameConfig.ListingProblem->Text) : std::string();
        Report.GameConfigDetail = unread;
        if (problem != gameConfig.Files.end()) {
            Report.GameConfigFile = FileText(problem->FileName);
            Report.GameConfigFault = problem->Problem;
        }
        if (GameKnown) {
            Report.GameConfig = unread.empty() ? GameConfigState::Read : GameConfigState::PartUnread;
            return unread.empty() ? std::string() : "Part of the game's own config could not be read (" + unread + ").";
        }
        const std::string consequence = ", so what no addon declares is not known.";
        if (!unread.empty()) {
            Report.GameConfig = GameConfigState::Unread;
            return "The game's own config could not be read (" + unread + ")" + consequence;
        }
        Report.GameConfigDetail = FileText(gameConfig.InstallFolder);
        Report.GameConfig = gameConfig.InstallFolder.empty() ? GameConfigState::NotFound : GameConfigState::NotFoundIn;
        return gameConfig.InstallFolder.empty()
                   ? "The game's own config was not found" + consequence
                   : "The game's own config was not found in " + FileText(gameConfig.InstallFolder) + consequence;
    }

    void Add(FindingKind kind, std::string text, std::vector<std::string> archives, std::vector<std::string> classes,
             Wording wording = {FindingShape::AsText, {}})
    {
        Report.Findings.push_back({kind, std::move(text), std::move(archives), std::move(classes), wording.Shape,
                                   std::move(wording.Words), std::move(wording.Fault)});
    }

    // The class's name as the archive writes it.
    std::string SpellingOf(std::size_t archive, const std::string& folded) const
    {
        for (const IndexedClass& patchClass : Index.Archives[archive].Classes) {
            if (platform::AsciiLowered(patchClass.Name) == folded)
                return patchClass.Name;
        }
        return folded;
    }
};

void Checker::CheckCycles()
{
    // The graph of the active classes; each node keeps the spelling and archive of its first
    // declaration.
    std::unordered_map<std::string, std::size_t> node;
    std::vector<std::string> names;
    std::vector<std::size_t> firstArchive;
    std::vector<std::vector<std::size_t>> edges;
    for (std::size_t archive = 0; archive < Index.Archives.size(); ++archive) {
        if (IsHidden(Index.Archives[archive]))
            continue;
        for (const IndexedClass& patchClass : Index.Archives[archive].Classes) {
            if (node.emplace(platform::AsciiLowered(patchClass.Name), names.size()).second) {
                names.push_back(patchClass.Name);
                firstArchive.push_back(archive);
                edges.emplace_back();
            }
        }
    }
    for (std::size_t archive = 0; archive < Index.Archives.size(); ++archive) {
        if (IsHidden(Index.Archives[archive]))
            continue;
        for (const IndexedClass& patchClass : Index.Archives[archive].Classes) {
            auto& out = edges[node.at(platform::AsciiLowered(patchClass.Name))];
            for (const std::string& required : patchClass.RequiredAddons) {
                const auto to = node.find(platform::AsciiLowered(required));
                if (to != node.end())
                    out.push_back(to->second);
            }
        }
    }

    // Tarjan's strongly connected components, without recursion so that a long chain of
    // requirements cannot exhaust the stack.
    constexpr std::size_t Unvisited = static_cast<std::size_t>(-1);
    std::vector<std::size_t> order(names.size(), Unvisited), low(names.size(), 0);
    std::vector<bool> onStack(names.size(), false);
    std::vector<std::size_t> stack;
    std::vector<std::pair<std::size_t, std::size_t>> calls; // node, next edge
    std::vector<std::vector<std::size_t>> cycles;
    std::size_t counter = 0;
    for (std::size_t start = 0; start < names.size(); ++start) {
        if (order[start] != Unvisited)
            continue;
        calls.emplace_back(start, 0);
        while (!calls.empty()) {
            auto& [at, next] = calls.back();
            if (next == 0 && order[at] == Unvisited) {
                order[at] = low[at] = counter++;
                stack.push_back(at);
                onStack[at] = true;
            }
            if (next < edges[at].size()) {
                const std::size_t to = edges[at][next++];
                if (order[to] == Unvisited)
                    calls.emplace_back(to, 0);
                else if (onStack[to])
                    low[at] = std::min(low[at], order[to]);
                continue;
            }
            const std::size_t done = at;
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().first] = std::min(low[calls.back().first], low[done]);
            if (low[done] != order[done])
                continue;
            std::vector<std::size_t> component;
            std::size_t member = 0;
            do {
                member = stack.back();
                stack.pop_back();
                onStack[member] = false;
                component.push_back(member);
            } while (member != done);
            const bool selfLoop = std::find(edges[done].begin(), edges[done].end(), done) != edges[done].end();
            if (component.size() > 1 || selfLoop)
                cycles.push_back(std::move(component));
        }
    }

    for (auto& cycle : cycles) {
        std::sort(cycle.begin(), cycle.end());
        std::vector<std::string> classes, shownClasses, files, shownFiles;
        std::set<std::size_t> archives;
        for (const std::size_t member : cycle) {
            classes.push_back(names[member]);
            shownClasses.push_back(Text(names[member]));
            archives.insert(firstArchive[member]);
        }
        for (const std::size_t archive : archives) {
            files.push_back(Index.Archives[archive].FileName);
            shownFiles.push_back(FileText(files.back()));
        }
        Add(FindingKind::Cycle, "circular requirement of " + Joined(shownClasses) + " (" + Joined(shownFiles) + ")",
            files, classes, {FindingShape::Cycle, {Joined(shownClasses), Joined(shownFiles)}});
    }
}

} // namespace

std::string_view KindTitle(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Missing: return "Missing";
    case FindingKind::NotFound: return "Not found anywhere";
    case FindingKind::NotKnown: return "Not known";
    case FindingKind::TooNew: return "Too new";
    case FindingKind::Conflict: return "Conflicts";
    case FindingKind::Cycle: return "Cycles";
    case FindingKind::Refused: return "Refused by their header";
    case FindingKind::CutShort: return "Cut short";
    case FindingKind::Copy: return "Copies under two names";
    case FindingKind::Renamed: return "Renamed archives";
    case FindingKind::Unreadable: return "Unreadable";
    }
    return {};
}

std::string_view KindKey(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Missing: return "missing";
    case FindingKind::NotFound: return "not-found";
    case FindingKind::NotKnown: return "not-known";
    case FindingKind::TooNew: return "too-new";
    case FindingKind::Conflict: return "conflict";
    case FindingKind::Cycle: return "cycle";
    case FindingKind::Refused: return "refused";
    case FindingKind::CutShort: return "cut-short";
    case FindingKind::Copy: return "copies";
    case FindingKind::Renamed: return "renamed";
    case FindingKind::Unreadable: return "unreadable";
    }
    return {};
}

bool CheckReport::SomethingMissing() const
{
    return ModMissing || std::any_of(Findings.begin(), Findings.end(), [](const Finding& finding) {
        return finding.Kind == FindingKind::Missing || finding.Kind == FindingKind::NotFound;
    });
}

CheckReport CheckAddons(const AddonIndex& index, const game::GameVersionResult& game,
                        const platform::CodePageCodec& codec)
{
    Checker checker(index, game, codec);
    for (std::size_t archive = 0; archive < index.Archives.size(); ++archive) {
        if (IsHidden(index.Archives[archive]))
            continue;
        for (const IndexedClass& patchClass : index.Archives[archive].Classes) {
            checker.CheckRequirements(archive, patchClass);
            if (game)
                checker.CheckVersion(archive, patchClass, *game);
        }
    }
    checker.CheckConflicts();
    checker.CheckCycles();
    checker.CheckLoading();
    checker.CheckUnreadable();
    checker.PlanUnhiding();
    return checker.Finish();
}

CheckReport CheckMission(const AddonIndex& index, const std::vector<std::string>& missionClasses,
                         const game::GameVersionResult& game, const platform::CodePageCodec& codec)
{
    Checker checker(index, game, codec);
    // The mission's classes, then what their active archives need in turn.
    std::unordered_set<std::string> seen;
    std::unordered_set<std::size_t> reached;
    std::deque<std::size_t> toCheck;
    for (const std::string& needed : missionClasses) {
        const std::string folded = platform::AsciiLowered(needed);
        if (!seen.insert(folded).second)
            continue;
        if (checker.Declared.Game.contains(folded) && !checker.Declared.Active.contains(folded))
            continue;
        const auto active = checker.Declared.Active.find(folded);
        if (active == checker.Declared.Active.end()) {
            checker.AddUnmet("the mission needs " + checker.Text(needed), {}, {needed}, folded,
                             {FindingShape::MissionNeeds, {checker.Text(needed)}});
            continue;
        }
        for (const std::size_t archive : active->second) {
            if (reached.insert(archive).second)
                toCheck.push_back(archive);
        }
    }
    while (!toCheck.empty()) {
        const std::size_t archive = toCheck.front();
        toCheck.pop_front();
        for (const IndexedClass& patchClass : index.Archives[archive].Classes) {
            checker.CheckRequirements(archive, patchClass);
            if (game)
                checker.CheckVersion(archive, patchClass, *game);
            for (const std::string& required : patchClass.RequiredAddons) {
                const auto active = checker.Declared.Active.find(platform::AsciiLowered(required));
                if (active == checker.Declared.Active.end())
                    continue;
                for (const std::size_t next : active->second) {
                    if (reached.insert(next).second)
                        toCheck.push_back(next);
                }
            }
        }
    }
    checker.CheckUnreadable();
    checker.PlanUnhiding();
    return checker.Finish();
}

std::string ReportSummary(const CheckReport& report)
{
    std::string text = report.FolderNote.empty() ? std::string() : report.FolderNote + "\n";
    if (!report.GameConfigNote.empty())
        text += report.GameConfigNote + "\n";
    for (const std::string& note : report.LoadNotes)
        text += note + "\n";
    text += "Checked " + folder::Counted(report.ArchivesChecked, "archive", "archives");
    if (!report.Covered.empty())
        text += " in " + Joined(report.Covered);
    text += report.GameVersion.empty() ? "; \"Too new\" is left out: " + report.VersionNote
                                       : "; the game is version " + report.GameVersion;
    text += ".\n";
    const bool unknown = std::any_of(report.Findings.begin(), report.Findings.end(),
                                     [](const Finding& finding) { return finding.Kind == FindingKind::NotKnown; });
    if (!report.SomethingMissing())
        text += unknown ? "Nothing is known to be missing.\n" : "Nothing is missing.\n";
    return text;
}

std::string ReportText(const CheckReport& report, const platform::CodePageCodec& codec)
{
    std::vector<std::string> unhidden;
    for (const std::string& name : report.NeededHidden)
        unhidden.push_back(platform::FileNameToUtf8(codec, name));
    std::string text = ReportSummary(report);
    for (const FindingKind kind : FindingKinds) {
        bool heading = false;
        for (const Finding& finding : report.Findings) {
            if (finding.Kind != kind)
                continue;
            if (!heading)
                text += "\n" + std::string(KindTitle(kind)) + "\n";
            heading = true;
            text += "  " + finding.Text + "\n";
        }
    }
    if (!report.NeededHidden.empty())
        text += "\nUnhiding these addons provides what is missing: " + Joined(unhidden) + "\n";
    return text;
}

} // namespace check
