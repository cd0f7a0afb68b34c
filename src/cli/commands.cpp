#include "cli/commands.h"

#include "archive/addon_info.h"
#include "cli/name_bytes.h"
#include "comments/comment_files.h"
#include "comments/comment_matching.h"
#include "comments/comment_saving.h"
#include "config/configuration_file.h"
#include "config/configuration_load.h"
#include "folder/addon_find.h"
#include "folder/addon_folder.h"
#include "folder/addon_lookup.h"
#include "folder/extension_change.h"
#include "folder/file_failures.h"
#include "folder/size_text.h"
#include "front/error_guard.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace cli {

namespace {

// Ends the text with one line end, unless it ends with one already.
std::string EndedLines(std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return text;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

void ReportList(Output& output, const folder::ListReport& report)
{
    output.Err << (report.Details.empty() ? report.Text : report.Details) << '\n';
}

// The folder's two lists; a folder that cannot be listed whole stops the command, so that nothing
// is done or written from part of it.
folder::AddonFolder ReadWhole(const Session& session, folder::ListOrder order)
{
    folder::AddonFolder read = folder::ReadAddonFolder(session.Folder, session.Codec.CodePage(), order);
    if (!read.Complete())
        throw std::runtime_error(front::UnlistedFolderText(session.Folder, *read.ListingProblem));
    return read;
}

comments::EntryMatcher MatcherFor(const Session& session, const folder::AddonFolder& lists, const folder::Addon& addon)
{
    const std::vector<std::string> names = lists.FileNames();
    return comments::MatcherAmong(session.Style, folder::BaseNameOf(addon.Name), session.Codec,
                                  std::vector<std::string_view>(names.begin(), names.end()));
}

// The text that a reader of the output gets for a string, invalid UTF-8 replaced as it is printed.
std::string GivenBack(const nlohmann::ordered_json& text)
{
    return nlohmann::ordered_json::parse(text.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
        .get<std::string>();
}

struct ListedRow {
    const folder::Addon* Entry;
    const char* State;
    std::size_t Index; // in the active list, then the hidden one
};

std::vector<ListedRow> RowsToList(const folder::AddonFolder& lists, ListedStates states)
{
    std::vector<ListedRow> rows;
    if (states != ListedStates::Hidden) {
        for (std::size_t i = 0; i < lists.Active.size(); ++i)
            rows.push_back({&lists.Active[i], "active", i});
    }
    if (states != ListedStates::Active) {
        for (std::size_t i = 0; i < lists.Hidden.size(); ++i)
            rows.push_back({&lists.Hidden[i], "hidden", lists.Active.size() + i});
    }
    std::sort(rows.begin(), rows.end(), [](const ListedRow& a, const ListedRow& b) {
        return platform::CaptionLess(a.Entry->Key, b.Entry->Key);
    });
    return rows;
}

} // namespace

ExitStatus List(const Session& session, Output& output, ListedStates states, Format format,
                const std::optional<std::string>& find)
{
    const auto lists = ReadWhole(session, folder::ListOrder::Caption);
    ExitStatus status = ExitStatus::Done;
    comments::CommentList entries;
    try {
        entries = comments::LoadExistingComments(session.Folder, session.Style).Entries;
    } catch (const std::exception& error) {
        output.Err << front::ErrorText(error.what()) << '\n';
        status = ExitStatus::Failed;
    }
    const auto found = comments::FindComments(entries, session.Style, lists.FileNames(), session.Codec);
    const folder::AddonFind finding(platform::FileNameToUtf8(session.Codec, find.value_or(std::string())),
                                    session.Codec);
    std::size_t shownActive = 0;
    std::size_t shownHidden = 0;

    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const auto& row : RowsToList(lists, states)) {
        const std::string& stored = found[row.Index].value_or(std::string());
        if (!finding.Matches(folder::MakeFindable(row.Entry->Name, stored, session.Codec)))
            continue;
        ++(row.Index < lists.Active.size() ? shownActive : shownHidden);
        const std::string comment = TextLines(session, stored);
        if (format == Format::Json) {
            nlohmann::ordered_json item = {{"name", Shown(session, row.Entry->Name)}};
            // A name that the JSON text does not give back byte for byte (not UTF-8, or converted
            // from the code page) comes with its exact bytes too, which the commands take back.
            if (GivenBack(item["name"]) != row.Entry->Name)
                item["name_bytes"] = Base64(row.Entry->Name);
            item["state"] = row.State;
            item["size_bytes"] = row.Entry->Size;
            item["comment"] = comment;
            json.push_back(std::move(item));
            continue;
        }
        output.Out << row.State << '\t' << folder::FormatSize(row.Entry->Size) << '\t'
                   << Shown(session, row.Entry->Name) << '\t' << FirstLine(comment) << '\n';
    }
    if (format == Format::Json)
        output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // A find says how many of each list it shows, as the window's counts do.
    const auto count = [&](std::size_t shown, std::size_t files) {
        return (find ? std::to_string(shown) + " of " : std::string()) + folder::Counted(files, "file", "files");
    };
    if (states != ListedStates::Hidden)
        output.Err << "Active: " << count(shownActive, lists.Active.size()) << '\n';
    if (states != ListedStates::Active)
        output.Err << "Hidden: " << count(shownHidden, lists.Hidden.size()) << '\n';
    return status;
}

ExitStatus ChangeState(const Session& session, Output& output, Direction direction,
                       const std::vector<std::string>& names, Selection selection)
{
    const auto lists = ReadWhole(session, folder::ListOrder::AsListed);
    const bool hide = direction == Direction::Hide;
    const auto& from = hide ? lists.Active : lists.Hidden;
    const auto& to = hide ? lists.Hidden : lists.Active;

    std::vector<std::string> chosen;
    std::vector<folder::FileFailure> failures;
    if (selection == Selection::All) {
        chosen = folder::NamesOf(from);
    } else {
        const folder::AddonFinder inFrom(from, session.Codec);
        const folder::AddonFinder inTo(to, session.Codec);
        std::unordered_set<const folder::Addon*> taken;
        for (const auto& typed : names) {
            const auto found = inFrom.Find(typed);
            if (found) {
                if (taken.insert(*found).second)
                    chosen.push_back((*found)->Name);
                continue;
            }
            // A name already in the other state is as the user asked.
            if (const auto there = inTo.Find(typed)) {
                if (output.Verbose)
                    output.Out << Shown(session, (*there)->Name) << " is already "
                               << (hide ? "hidden" : "active") << '\n';
                continue;
            }
            failures.push_back({typed, found.error()});
        }
    }

    // One batch of the journal, so that one undo reverses the whole command; the progress line
    // ends before the report.
    const auto change = hide ? &folder::HideAddons : &folder::UnhideAddons;
    {
        Progress progress(output, chosen.size(), hide ? "Hidden" : "Unhidden");
        constexpr std::size_t ShownEvery = 512;
        auto changed = change(session.Folder, chosen, session.Journal, [&](std::size_t done) {
            if (done % ShownEvery == 0 || done == chosen.size())
                progress.Show(done);
        });
        for (std::size_t i = 0; output.Verbose && i < chosen.size(); ++i) {
            if (changed.NewNames[i])
                output.Out << Shown(session, chosen[i]) << " -> " << Shown(session, *changed.NewNames[i]) << '\n';
        }
        failures.insert(failures.end(), changed.Failures.begin(), changed.Failures.end());
    }
    Report(session, output, "These files were not renamed:", failures);
    return failures.empty() ? ExitStatus::Done : ExitStatus::Failed;
}

ExitStatus Save(const Session& session, Output& output, const std::string& file)
{
    // The window saves its lists, which are in caption order.
    const auto lists = ReadWhole(session, folder::ListOrder::Caption);
    const std::string written =
        config::SaveConfiguration(file, folder::NamesOf(lists.Active), folder::NamesOf(lists.Hidden), session.Codec);
    if (output.Verbose)
        output.Out << Shown(session, written) << '\n';
    return ExitStatus::Done;
}

ExitStatus Apply(const Session& session, Output& output, const std::string& file, Run run)
{
    const auto lists = ReadWhole(session, folder::ListOrder::AsListed);
    const auto planned = config::PlanConfiguration(file, folder::NamesOf(lists.Active), folder::NamesOf(lists.Hidden), session.Codec);
    if (planned.Read == config::ConfigurationRead::Unreadable) {
        output.Err << "Cannot read file " << Shown(session, file) << ": " << planned.Problem->Text << ".\n";
        return ExitStatus::Failed;
    }
    if (planned.Read == config::ConfigurationRead::NotAConfiguration) {
        output.Err << "Error:invalid file format (" << Shown(session, file) << ")\n";
        return ExitStatus::Failed;
    }
    const auto& steps = planned.Steps;

    config::AppliedConfiguration applied;
    if (run == Run::Real) {
        applied = config::ApplyConfiguration(session.Folder, steps, session.Journal, file);
    } else {
        for (const auto& step : steps) {
            if (step.What == config::LoadStep::Kind::Missing)
                applied.Missing.push_back(step.Name);
        }
    }
    std::unordered_set<std::string> failed;
    for (const auto& failure : applied.Failures)
        failed.insert(failure.Name);
    for (const auto& step : steps) {
        const bool shown = run == Run::Dry || (output.Verbose && !failed.contains(step.Name));
        if (step.What == config::LoadStep::Kind::Rename && shown)
            output.Out << Shown(session, step.Name) << " -> " << Shown(session, step.NewName) << '\n';
    }
    if (!applied.Missing.empty()) {
        std::vector<std::string> missing;
        for (const auto& name : applied.Missing)
            missing.push_back(Shown(session, name));
        ReportList(output, config::DescribeMissing(missing));
    }
    Report(session, output, "These files were not renamed:", applied.Failures);
    return applied.Missing.empty() && applied.Failures.empty() ? ExitStatus::Done : ExitStatus::Failed;
}

ExitStatus Info(const Session& session, Output& output, const std::string& name, InfoPart part)
{
    const auto lists = ReadWhole(session, folder::ListOrder::Caption);
    const auto found = folder::FindAddon(lists, name, session.Codec);
    if (!found) {
        output.Err << Shown(session, name) << ": " << found.error().Text << '\n';
        return ExitStatus::Failed;
    }
    const folder::Addon& addon = **found;
    const std::string path = session.Folder + addon.Name;
    if (!platform::IsFile(path)) {
        output.Err << Shown(session, addon.Name) << ": cannot be read\n";
        return ExitStatus::Failed;
    }
    const auto info = archive::ReadAddonInfo(path);
    if (part == InfoPart::Config && !info.Problem)
        output.Out << EndedLines(TextLines(session, info.ConfigText));
    if (part == InfoPart::Fields) {
        output.Out << "File: " << Shown(session, addon.Name) << '\n'
                   << "Name: " << TextLines(session, info.Name) << '\n'
                   << "Author: " << TextLines(session, info.Author) << '\n'
                   << "Version: " << TextLines(session, info.Version) << '\n'
                   << "Required version: " << TextLines(session, info.MinVer) << '\n';
    }
    if (!info.Problem)
        return ExitStatus::Done;
    output.Err << Shown(session, addon.Name) << ": " << TextLines(session, info.Problem->Text) << '\n';
    return ExitStatus::Failed;
}

ExitStatus Comment(const Session& session, Output& output, const std::string& name,
                   const std::optional<std::string>& newComment, CommentLeave leave)
{
    const auto lists = ReadWhole(session, folder::ListOrder::Caption);
    const auto found = folder::FindAddon(lists, name, session.Codec);
    if (!found) {
        output.Err << Shown(session, name) << ": " << found.error().Text << '\n';
        return ExitStatus::Failed;
    }
    const auto matcher = MatcherFor(session, lists, **found);
    if (!newComment) {
        const auto loaded = comments::LoadExistingComments(session.Folder, session.Style);
        const auto comment = comments::FindComment(loaded.Entries, matcher);
        if (comment)
            output.Out << EndedLines(TextLines(session, *comment));
        return ExitStatus::Done;
    }
    const auto storable = comments::ToStorableComment(platform::FileNameToUtf8(session.Codec, *newComment),
                                                      session.Style, session.Codec);
    bool refused = false;
    if (storable.ReplacedUnstorable && !leave.ReplaceUnstorable) {
        output.Err << "The comment holds characters that code page " << session.Codec.CodePage()
                   << " cannot store; it was not saved. Give --replace-unstorable to save it with them replaced "
                      "by \"?\".\n";
        refused = true;
    }
    if (storable.ReplacedEntryMarks && !leave.ReplaceSlashes) {
        output.Err << "The DKM-Mod comment file cannot hold // inside a comment; it would be split there. It was "
                      "not saved; give --replace-slashes to save it with \"/ /\" instead.\n";
        refused = true;
    }
    if (refused)
        return ExitStatus::Failed;
    if (const auto owner = comments::OwnerMistakenFor(matcher, storable.Bytes)) {
        output.Err << "This comment would be read as the comment of " << Shown(session, *owner)
                   << "; it was not saved.\n";
        return ExitStatus::Failed;
    }
    const auto saved = comments::SaveComment(session.Folder, session.Style, matcher, storable.Bytes, session.Journal);
    if (!saved.KeptDamagedAs.empty())
        output.Err << "The comment file could not be read to its end, so its old content is kept in "
                   << Shown(session, saved.KeptDamagedAs) << ".\n";
    return ExitStatus::Done;
}

ExitStatus Folders(const game::Discovery& found, Output& output, const platform::CodePageCodec& codec)
{
    for (const auto& [game, label] : {std::pair{game::Game::OperationFlashpoint, "ofp"},
                                      std::pair{game::Game::Resistance, "res"}}) {
        const auto choice = game::ChooseAddonFolder(found, game);
        output.Out << label << '\t';
        // The folder as this system names it first, so that a script can take the second field.
        if (choice.Found)
            output.Out << platform::FileNameToUtf8(codec, choice.Folder) << '\t';
        output.Out << platform::FileNameToUtf8(codec, choice.Description) << '\n';
    }
    return ExitStatus::Done;
}

} // namespace cli
