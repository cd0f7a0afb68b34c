#include "cli/mod_commands.h"

#include "mods/load_plan.h"
#include "mods/mod_set_file.h"
#include "platform/file_names.h"
#include "platform/registry.h"
#include "settings/mod_set_setting.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace cli {

namespace {

std::string Text(const platform::CodePageCodec& codec, std::string_view bytes)
{
    return platform::FileNameToUtf8(codec, bytes);
}

void PrintJson(Output& output, const nlohmann::ordered_json& json)
{
    output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

nlohmann::ordered_json ArchiveJson(const platform::CodePageCodec& codec, const mods::PlannedArchive& archive)
{
    return {{"archive", Text(codec, archive.Shown)}, {"path", Text(codec, archive.Path())}};
}

std::string PlaceKey(mods::ModPlace place)
{
    switch (place) {
    case mods::ModPlace::GameFolder: return "game";
    case mods::ModPlace::Mods: return "mods";
    case mods::ModPlace::Workshop: return "workshop";
    }
    return {};
}

// The set's mods as a file names them, checked as a line of the set would be.
std::string CheckedLine(const std::vector<std::string>& mods)
{
    auto set = mods::MakeLoadSet(game::Game::OperationFlashpoint, mods);
    if (!set)
        throw std::invalid_argument(set.error().Text);
    return mods::ModLine(*set);
}

std::vector<std::string> ModsOf(const settings::StoredModSet& set)
{
    auto mods = mods::ParseModLine(set.ModLine);
    if (!mods)
        throw std::runtime_error("The mod set \"" + set.Name + "\" kept in the settings is damaged: " + mods.error().Text);
    return std::move(*mods);
}

settings::StoredModSet Found(platform::Registry& registry, const std::string& name)
{
    auto set = settings::FindModSet(registry, name);
    if (!set)
        throw std::runtime_error(set.error().Text);
    return std::move(*set);
}

void Save(platform::Registry& registry, const settings::StoredModSet& set)
{
    if (const auto saved = settings::SaveModSet(registry, set); !saved)
        throw std::invalid_argument(saved.error().Text);
}

// The name that an imported file's set takes when none is given: the file's name less ".modset".
std::string NameOfFile(const std::string& file)
{
    const std::string_view name = platform::FileNameOf(file);
    return std::string(name.substr(0, name.size() - platform::FileExtension(name).size()));
}

} // namespace

ExitStatus ListMods(const ModSession& session, Output& output, Format format)
{
    const mods::FoundMods found = mods::FindModFolders(session.Roots);
    const auto& codec = session.Base.Codec;
    bool unreadable = false;
    for (const platform::Reason& problem : found.Problems)
        output.Err << Text(codec, problem.Text) << '\n';
    for (const mods::ModFolder& mod : found.Mods) {
        if (!mod.Problem)
            continue;
        unreadable = true;
        output.Err << Text(codec, mod.AddonsFolder) << " cannot be read whole: " << Text(codec, mod.Problem->Text) << '\n';
    }
    if (format == Format::Json) {
        auto json = nlohmann::ordered_json::array();
        for (const mods::ModFolder& mod : found.Mods)
            json.push_back({{"name", Text(codec, mod.Name)},
                            {"place", PlaceKey(mod.Place)},
                            {"folder", Text(codec, mod.Folder)},
                            {"active", mod.ActiveArchives},
                            {"hidden", mod.HiddenArchives}});
        PrintJson(output, json);
    } else {
        for (const mods::ModFolder& mod : found.Mods)
            output.Out << Text(codec, mod.Name) << '\t' << mods::PlaceName(mod.Place) << '\t' << mod.ActiveArchives
                       << " active\t" << mod.HiddenArchives << " hidden\t" << Text(codec, mod.Folder) << '\n';
        output.Err << found.Mods.size() << (found.Mods.size() == 1 ? " mod" : " mods") << '\n';
    }
    return found.Problems.empty() && !unreadable ? ExitStatus::Done : ExitStatus::Failed;
}

ExitStatus ShowLoad(const ModSession& session, Output& output, const mods::LoadSet& set, Format format)
{
    const mods::LoadPlan plan = mods::PlanLoad(set, session.Roots);
    const auto& codec = session.Base.Codec;
    if (format == Format::Json) {
        auto loaded = nlohmann::ordered_json::array(), skipped = nlohmann::ordered_json::array();
        auto problems = nlohmann::ordered_json::array(), folders = nlohmann::ordered_json::array();
        for (const mods::PlannedFolder& folder : plan.Folders)
            folders.push_back({{"mod", Text(codec, folder.Mod.Name)},
                               {"folder", folder.Found ? nlohmann::ordered_json(Text(codec, folder.Mod.Folder))
                                                       : nlohmann::ordered_json()}});
        for (const mods::PlannedArchive& archive : plan.Loaded)
            loaded.push_back(ArchiveJson(codec, archive));
        for (const mods::SkippedArchive& archive : plan.Skipped) {
            auto entry = ArchiveJson(codec, archive.Archive);
            entry["loaded_instead"] = Text(codec, plan.Loaded[archive.Winner].Shown);
            entry["text"] = mods::SkipText(plan, archive, codec);
            skipped.push_back(std::move(entry));
        }
        for (const platform::Reason& problem : plan.Problems)
            problems.push_back(Text(codec, problem.Text));
        PrintJson(output, {{"mod_line", Text(codec, plan.ModLine)},
                           {"edition", set.Edition == game::Game::Resistance ? "res" : "ofp"},
                           {"folders", folders},
                           {"loaded", loaded},
                           {"skipped", skipped},
                           {"problems", problems}});
    } else {
        output.Out << mods::PlanText(plan, codec);
    }
    const std::size_t warnings = mods::ModLineTooLongForServers(set) ? 1 : 0;
    return plan.Problems.size() > warnings ? ExitStatus::Failed : ExitStatus::Done;
}

ExitStatus RunModSet(Output& output, const platform::CodePageCodec& codec, const ModSetRequest& request)
{
    platform::Registry registry;
    switch (request.Action) {
    case ModSetAction::List:
        for (const settings::StoredModSet& set : settings::ReadModSets(registry))
            output.Out << set.Name << '\t' << Text(codec, set.ModLine) << '\n';
        return ExitStatus::Done;
    case ModSetAction::Show:
        for (const std::string& mod : ModsOf(Found(registry, request.Name)))
            output.Out << Text(codec, mod) << '\n';
        return ExitStatus::Done;
    case ModSetAction::Save: {
        auto mods = mods::ParseModLine(request.ModLine);
        if (!mods)
            throw std::invalid_argument(mods.error().Text);
        Save(registry, {request.Name, CheckedLine(*mods)});
        return ExitStatus::Done;
    }
    case ModSetAction::Delete:
        if (const auto deleted = settings::DeleteModSet(registry, request.Name); !deleted)
            throw std::runtime_error(deleted.error().Text);
        return ExitStatus::Done;
    case ModSetAction::Import: {
        auto mods = mods::ReadModSetFile(request.File);
        if (!mods)
            throw std::runtime_error(mods.error().Text);
        const std::string name = request.Name.empty() ? NameOfFile(request.File) : request.Name;
        Save(registry, {name, CheckedLine(*mods)});
        output.Err << "Mod set \"" << name << "\": " << Text(codec, mods::ModLine({game::Game::OperationFlashpoint, *mods}))
                   << '\n';
        return ExitStatus::Done;
    }
    case ModSetAction::Export: {
        const settings::StoredModSet set = Found(registry, request.Name);
        if (const auto written = mods::WriteModSetFile(request.File, set.Name, ModsOf(set)); !written)
            throw std::runtime_error(written.error().Text);
        return ExitStatus::Done;
    }
    }
    return ExitStatus::Done;
}

mods::LoadSet LoadSetOf(game::Game edition, const std::optional<std::string>& modLine,
                        const std::optional<std::string>& setName)
{
    std::string line;
    if (modLine) {
        line = *modLine;
    } else if (setName) {
        platform::Registry registry;
        line = Found(registry, *setName).ModLine;
    }
    auto set = mods::ParseLoadSet(edition, line);
    if (!set)
        throw std::invalid_argument(set.error().Text);
    return std::move(*set);
}

} // namespace cli
