#include "cli/command_line.h"

#include "cli/check_commands.h"
#include "cli/commands.h"
#include "cli/journal_commands.h"
#include "cli/mission_commands.h"
#include "cli/mod_commands.h"
#include "cli/name_bytes.h"
#include "folder/addon_names.h"
#include "front/error_guard.h"
#include "game/game_version.h"
#include "game/places.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/terminal.h"
#include "settings/comment_style_setting.h"
#include "settings/game_version_setting.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include <functional>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace cli {

namespace {

// What the command line asked for, filled in by the parser.
struct Request {
    std::string Folder;
    std::string Game = "ofp";
    std::string Style;
    bool Verbose = false;
    bool Active = false;
    bool Hidden = false;
    bool Json = false;
    bool All = false;
    bool DryRun = false;
    bool Config = false;
    bool Clear = false;
    bool Unhide = false;
    bool ReplaceSlashes = false;
    bool ReplaceUnstorable = false;
    bool Finish = false;
    bool UndoDone = false;
    bool Leave = false;
    std::string GameVersion;
    std::optional<std::string> NewComment;
    std::optional<std::string> Find;
    std::vector<std::string> Names;
    std::string File;
    std::optional<std::string> ModLine;
    std::optional<std::string> ModSetName;
    ModSetRequest ModSet;
};

// A command line that asks for something that cannot be: exit status 2.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void AddFolderOptions(CLI::App& command, Request& request)
{
    auto* folderOption = command.add_option("--folder", request.Folder, "The addon folder to act on");
    command.add_option("--game", request.Game, "The game whose addon folder to act on, found as the window finds it")
        ->check(CLI::IsMember({"ofp", "res"}))
        ->excludes(folderOption)
        ->default_str("ofp");
}

void AddStyleOption(CLI::App& command, Request& request)
{
    command.add_option("--style", request.Style, "The comment style; the window's setting when not given")
        ->check(CLI::IsMember({"dkm", "brimvale"}));
}

void AddVerboseFlag(CLI::App& command, Request& request)
{
    command.add_flag("-v,--verbose", request.Verbose, "One line per file renamed");
}

std::string AddonFolderOf(const Request& request, const game::Discovery& found)
{
    if (!request.Folder.empty()) {
        if (!platform::IsFolder(request.Folder))
            throw std::runtime_error("Not a folder: " + request.Folder);
        return platform::WithTrailingSeparator(request.Folder);
    }
    const auto game = request.Game == "res" ? game::Game::Resistance : game::Game::OperationFlashpoint;
    const auto choice = game::ChooseAddonFolder(found, game);
    if (choice.Error)
        throw std::runtime_error(choice.Error->Text);
    if (!choice.Beep && platform::IsFolder(choice.Folder))
        return choice.Folder;
    if (!choice.Found)
        throw std::runtime_error("The addon folder of " + request.Game + " was not found; give it with --folder");
    throw std::runtime_error("The addon folder of " + request.Game + ", " + choice.Description
                             + ", is not there; give it with --folder");
}

comments::CommentStyle StyleOf(const Request& request)
{
    if (request.Style == "dkm")
        return comments::CommentStyle::DkmMod;
    if (request.Style == "brimvale")
        return comments::CommentStyle::Brimvale;
    platform::Registry registry;
    return settings::ReadDkmStyleSetting(registry) ? comments::CommentStyle::DkmMod : comments::CommentStyle::Brimvale;
}

// The names as typed, each "base64:" form turned into its bytes.
std::vector<std::string> TypedNames(const std::vector<std::string>& typed)
{
    std::vector<std::string> names;
    try {
        for (const auto& name : typed) {
            names.push_back(TypedNameBytes(name));
            folder::CheckTypedName(names.back());
        }
    } catch (const std::invalid_argument& refused) {
        throw UsageError(refused.what());
    }
    return names;
}

void AddCheckOptions(CLI::App& command, Request& request)
{
    command.add_flag("--json", request.Json, "One JSON object of the findings, in UTF-8");
    command.add_flag("--unhide", request.Unhide,
                     "Unhides the hidden addons that provide what is missing, then checks again");
    command.add_option("--game-version", request.GameVersion,
                       "The game's version (such as 1.96) for when its program's version cannot be read; "
                       "the window's setting when not given");
}

void AddLoadSetOptions(CLI::App& command, Request& request)
{
    auto* mods = command.add_option("--mods", request.ModLine,
                                    "The mods as the game's mod line names them, such as \"@ECP;@WGL\"; the last "
                                    "one's archives win");
    command.add_option("--modset", request.ModSetName, "A mod set kept by name (see \"modset list\")")->excludes(mods);
}

game::Game EditionOf(const Request& request)
{
    return request.Game == "res" ? game::Game::Resistance : game::Game::OperationFlashpoint;
}

// A mod line or a set that the game could not be given is a wrong command line.
mods::LoadSet RequestedLoadSet(const Request& request)
{
    try {
        return LoadSetOf(EditionOf(request), request.ModLine, request.ModSetName);
    } catch (const std::invalid_argument& refused) {
        throw UsageError(refused.what());
    }
}

// A version given on the line must be one; the window's setting is taken as the window keeps it.
CheckOptions CheckOptionsOf(const Request& request)
{
    CheckOptions options{request.Json ? Format::Json : Format::Text, request.Unhide ? Fix::Unhide : Fix::None,
                         request.GameVersion};
    if (!request.GameVersion.empty()) {
        const auto given = game::GivenGameVersion(request.GameVersion);
        if (!given)
            throw UsageError("--game-version: " + given.error().Text);
        return options;
    }
    platform::Registry registry;
    options.GameVersion = settings::ReadGameVersionSetting(registry);
    return options;
}

// The commands, each with what it runs once the line is parsed.
using Action = std::function<ExitStatus(const Request&, const game::Discovery&, Output&)>;

Session SessionFor(const Request& request, const game::Discovery& found)
{
    platform::CodePageCodec codec(platform::GameCodePage(game::GamePrefix(found)));
    return {AddonFolderOf(request, found), std::move(codec), StyleOf(request), journal::Journal::OfThisUser()};
}

ModSession ModSessionFor(const Request& request, const game::Discovery& found)
{
    Session session = SessionFor(request, found);
    mods::ModRoots roots = mods::RootsOf(game::InstallFolderOf(session.Folder), game::PlacesOfThisSystem().ModsFolder);
    return {std::move(session), EditionOf(request), std::move(roots)};
}

// A check of the edition's folder, or of any folder with mods named, covers all that the game
// loads with them; a folder given alone is checked alone.
CheckOptions LoadCheckOptionsOf(const Request& request, const ModSession& session)
{
    CheckOptions options = CheckOptionsOf(request);
    if (request.Folder.empty() || request.ModLine || request.ModSetName) {
        options.LoadSet = RequestedLoadSet(request);
        options.Roots = session.Roots;
    }
    return options;
}

void AddModCommands(CLI::App& app, Request& request, std::vector<std::pair<CLI::App*, Action>>& actions)
{
    auto* modsCommand = app.add_subcommand("mods", "Lists the mods that a mod line can name: name, where it was "
                                                   "found, its active and hidden archives, its folder");
    AddFolderOptions(*modsCommand, request);
    modsCommand->add_flag("--json", request.Json, "One JSON array of {name, place, folder, active, hidden}");
    actions.emplace_back(modsCommand, [](const Request& r, const game::Discovery& found, Output& output) {
        return ListMods(ModSessionFor(r, found), output, r.Json ? Format::Json : Format::Text);
    });

    auto* load = app.add_subcommand("load", "Says what the game loads with the mods, in order, and which archives it "
                                            "skips and why; exit status 1 when a mod is not there");
    AddFolderOptions(*load, request);
    AddLoadSetOptions(*load, request);
    load->add_flag("--json", request.Json, "One JSON object of the folders, the archives loaded and skipped");
    actions.emplace_back(load, [](const Request& r, const game::Discovery& found, Output& output) {
        const mods::LoadSet set = RequestedLoadSet(r);
        return ShowLoad(ModSessionFor(r, found), output, set, r.Json ? Format::Json : Format::Text);
    });

    auto* modset = app.add_subcommand("modset", "Lists, shows, saves, deletes, imports and exports named mod sets");
    modset->require_subcommand(1);
    const auto add = [&](const char* name, const char* description, ModSetAction action) {
        auto* command = modset->add_subcommand(name, description);
        actions.emplace_back(command, [action](const Request& r, const game::Discovery& found, Output& output) {
            ModSetRequest asked = r.ModSet;
            asked.Action = action;
            if (r.ModLine)
                asked.ModLine = *r.ModLine;
            try {
                return RunModSet(output, platform::CodePageCodec(platform::GameCodePage(game::GamePrefix(found))), asked);
            } catch (const std::invalid_argument& refused) {
                throw UsageError(refused.what());
            }
        });
        return command;
    };
    add("list", "Lists the kept sets: name and mod line", ModSetAction::List);
    add("show", "Prints the mods of a set, one a line in load order", ModSetAction::Show)
        ->add_option("name", request.ModSet.Name, "The set's name")->required();
    auto* save = add("save", "Keeps the mods under a name, replacing a set of that name", ModSetAction::Save);
    save->add_option("name", request.ModSet.Name, "The set's name")->required();
    save->add_option("--mods", request.ModLine, "The mods as the game's mod line names them")->required();
    add("delete", "Forgets a set", ModSetAction::Delete)->add_option("name", request.ModSet.Name, "The set's name")->required();
    auto* import = add("import", "Keeps the set of a \".modset\" file, under the file's name unless --name is given",
                       ModSetAction::Import);
    import->add_option("file", request.ModSet.File, "The .modset file")->required();
    import->add_option("--name", request.ModSet.Name, "The name to keep it under");
    auto* exportCommand = add("export", "Writes a set as a \".modset\" file", ModSetAction::Export);
    exportCommand->add_option("name", request.ModSet.Name, "The set's name")->required();
    exportCommand->add_option("file", request.ModSet.File, "The .modset file to write")->required();
    actions.emplace_back(modset, [](const Request&, const game::Discovery&, Output&) -> ExitStatus {
        throw UsageError("say what to do with mod sets: list, show, save, delete, import or export");
    });
}

void AddCommands(CLI::App& app, Request& request, std::vector<std::pair<CLI::App*, Action>>& actions)
{
    auto* list = app.add_subcommand("list", "Lists the addons in caption order: state, size, file name and the "
                                            "first line of its comment; the counts go to standard error");
    AddFolderOptions(*list, request);
    AddStyleOption(*list, request);
    auto* activeFlag = list->add_flag("--active", request.Active, "Only the active addons");
    list->add_flag("--hidden", request.Hidden, "Only the hidden addons")->excludes(activeFlag);
    list->add_option("--find", request.Find,
                     "Only the addons whose name or comment holds this text, letters in any case, as the "
                     "window's find shows them");
    list->add_flag("--json", request.Json,
                   "One JSON array of {name, state, size_bytes, comment}, in UTF-8; a name that is not UTF-8 "
                   "also has name_bytes, its exact bytes in base64, which other commands take as \"base64:\" and "
                   "those bytes");
    actions.emplace_back(list, [](const Request& r, const game::Discovery& found, Output& output) {
        const auto states = r.Active ? ListedStates::Active : r.Hidden ? ListedStates::Hidden : ListedStates::Both;
        return List(SessionFor(r, found), output, states, r.Json ? Format::Json : Format::Text, r.Find);
    });

    for (const auto direction : {Direction::Hide, Direction::Unhide}) {
        const bool hide = direction == Direction::Hide;
        auto* command = app.add_subcommand(hide ? "hide" : "unhide",
                                           hide ? "Hides the named addons (\".pbo\" to \".pbx\"), never replacing a file"
                                                : "Unhides the named addons (\".pbx\" to \".pbo\"), never replacing a file");
        AddFolderOptions(*command, request);
        AddVerboseFlag(*command, request);
        command->add_option("names", request.Names,
                            "Addon names, with or without extension, letter case as the game ignores it; "
                            "\"base64:\" and the exact bytes in base64 for a name that is not UTF-8");
        command->add_flag("--all", request.All, hide ? "Every active addon" : "Every hidden addon");
        actions.emplace_back(command, [direction](const Request& r, const game::Discovery& found, Output& output) {
            if (r.All == !r.Names.empty())
                throw UsageError(r.All ? "--all takes no names" : "name the addons, or give --all");
            return ChangeState(SessionFor(r, found), output, direction, TypedNames(r.Names),
                               r.All ? Selection::All : Selection::Named);
        });
    }

    auto* save = app.add_subcommand("save", "Saves the active and hidden addons as a configuration file (\".fac\")");
    AddFolderOptions(*save, request);
    AddVerboseFlag(*save, request);
    save->add_option("file", request.File, "The configuration file; its extension becomes \".fac\"")->required();
    actions.emplace_back(save, [](const Request& r, const game::Discovery& found, Output& output) {
        return Save(SessionFor(r, found), output, r.File);
    });

    auto* apply = app.add_subcommand("apply", "Hides and unhides the addons as a configuration file says");
    AddFolderOptions(*apply, request);
    AddVerboseFlag(*apply, request);
    apply->add_option("file", request.File, "The configuration file")->required();
    apply->add_flag("--dry-run", request.DryRun, "Prints the renames that it would do, and does none");
    actions.emplace_back(apply, [](const Request& r, const game::Discovery& found, Output& output) {
        return Apply(SessionFor(r, found), output, r.File, r.DryRun ? Run::Dry : Run::Real);
    });

    auto* info = app.add_subcommand("info", "Shows what an addon is: its name, author, version and required version");
    AddFolderOptions(*info, request);
    info->add_option("name", request.Names, "The addon (\"base64:\" and its bytes for a name that is not UTF-8)")
        ->required()
        ->expected(1);
    info->add_flag("--config", request.Config, "Prints its config text instead");
    actions.emplace_back(info, [](const Request& r, const game::Discovery& found, Output& output) {
        return Info(SessionFor(r, found), output, TypedNames(r.Names).front(), r.Config ? InfoPart::Config : InfoPart::Fields);
    });

    auto* comment = app.add_subcommand("comment", "Prints an addon's comment, or changes it");
    AddFolderOptions(*comment, request);
    AddStyleOption(*comment, request);
    comment->add_option("name", request.Names, "The addon (\"base64:\" and its bytes for a name that is not UTF-8)")
        ->required()
        ->expected(1);
    auto* setOption = comment->add_option("--set", request.NewComment, "Saves this text as its comment");
    comment->add_flag("--clear", request.Clear, "Saves an empty comment")->excludes(setOption);
    comment->add_flag("--replace-slashes", request.ReplaceSlashes,
                      "Saves each \"//\" as \"/ /\", which the DKM-Mod file would otherwise split the comment at")
        ->needs(setOption);
    comment->add_flag("--replace-unstorable", request.ReplaceUnstorable,
                      "Saves each character that the game's code page cannot store as \"?\"")
        ->needs(setOption);
    actions.emplace_back(comment, [](const Request& r, const game::Discovery& found, Output& output) {
        const auto newComment = r.Clear ? std::optional<std::string>(std::string()) : r.NewComment;
        return Comment(SessionFor(r, found), output, TypedNames(r.Names).front(), newComment,
                       {r.ReplaceSlashes, r.ReplaceUnstorable});
    });

    auto* checkFolder = app.add_subcommand("check", "Says what the game would miss or stumble on among the active "
                                                    "addons; exit status 1 when something is missing");
    AddFolderOptions(*checkFolder, request);
    AddVerboseFlag(*checkFolder, request);
    AddCheckOptions(*checkFolder, request);
    AddLoadSetOptions(*checkFolder, request);
    actions.emplace_back(checkFolder, [](const Request& r, const game::Discovery& found, Output& output) {
        const ModSession session = ModSessionFor(r, found);
        return Check(session.Base, output, LoadCheckOptionsOf(r, session));
    });

    auto* checkMission = app.add_subcommand("check-mission", "Says which addons a mission needs that the game would "
                                                             "miss; exit status 1 when something is missing");
    AddFolderOptions(*checkMission, request);
    AddVerboseFlag(*checkMission, request);
    checkMission->add_option("mission", request.File, "A mission.sqm, a mission folder or a mission archive")
        ->required();
    AddCheckOptions(*checkMission, request);
    AddLoadSetOptions(*checkMission, request);
    actions.emplace_back(checkMission, [](const Request& r, const game::Discovery& found, Output& output) {
        const ModSession session = ModSessionFor(r, found);
        return CheckMission(session.Base, output, r.File, LoadCheckOptionsOf(r, session));
    });

    auto* checkMissions = app.add_subcommand(
        "check-missions", "Says of every mission that the game finds whether it can be played, and what it needs; "
                          "exit status 1 when some mission cannot");
    AddFolderOptions(*checkMissions, request);
    AddVerboseFlag(*checkMissions, request);
    checkMissions->add_flag("--json", request.Json, "One JSON object of the missions, in UTF-8");
    checkMissions->add_flag("--unhide", request.Unhide,
                            "Unhides the hidden addons that every mission that can be made playable needs");
    AddLoadSetOptions(*checkMissions, request);
    actions.emplace_back(checkMissions, [](const Request& r, const game::Discovery& found, Output& output) {
        const ModSession session = ModSessionFor(r, found);
        return CheckMissions(session.Base, output, LoadCheckOptionsOf(r, session));
    });

    const auto codecOf = [](const game::Discovery& found) {
        return platform::CodePageCodec(platform::GameCodePage(game::GamePrefix(found)));
    };
    auto* history = app.add_subcommand("history", "Lists the batches of changes in the journal, oldest first, and "
                                                  "which one undo and redo would act on");
    history->add_flag("--json", request.Json, "One JSON array of the batches, in UTF-8");
    actions.emplace_back(history, [codecOf](const Request& r, const game::Discovery& found, Output& output) {
        return History(journal::Journal::OfThisUser(), output, r.Json ? Format::Json : Format::Text, codecOf(found));
    });
    for (const auto reverse : {Reverse::Undo, Reverse::Redo}) {
        const bool undo = reverse == Reverse::Undo;
        auto* command = app.add_subcommand(undo ? "undo" : "redo",
                                           undo ? "Undoes the last batch of changes, in whatever folder it was"
                                                : "Redoes the last batch that was undone");
        AddVerboseFlag(*command, request);
        command->add_flag("--dry-run", request.DryRun, "Prints what it would do, and does nothing");
        actions.emplace_back(command, [reverse, codecOf](const Request& r, const game::Discovery& found, Output& output) {
            return UndoOrRedo(journal::Journal::OfThisUser(), output, reverse, r.DryRun ? Run::Dry : Run::Real,
                              codecOf(found));
        });
    }
    auto* recover = app.add_subcommand("recover", "Finishes or undoes a batch of changes that stopped half-way");
    auto* finishFlag = recover->add_flag("--finish", request.Finish, "Does the changes that were not done");
    auto* undoFlag = recover->add_flag("--undo", request.UndoDone, "Reverses the changes that were done")->excludes(finishFlag);
    recover->add_flag("--leave", request.Leave, "Leaves the files as they are and the batch as it ended")
        ->excludes(finishFlag)
        ->excludes(undoFlag);
    actions.emplace_back(recover, [codecOf](const Request& r, const game::Discovery& found, Output& output) {
        if (!r.Finish && !r.UndoDone && !r.Leave)
            throw UsageError("give --finish, --undo or --leave");
        const auto choice = r.Finish ? journal::Recovery::Finish
                            : r.UndoDone ? journal::Recovery::Undo
                                         : journal::Recovery::Leave;
        return Recover(journal::Journal::OfThisUser(), output, choice, codecOf(found));
    });

    auto* folders = app.add_subcommand("folders", "Says where each game's addon folder was found, or that it was not");
    actions.emplace_back(folders, [](const Request&, const game::Discovery& found, Output& output) {
        return Folders(found, output, platform::CodePageCodec(platform::GameCodePage(game::GamePrefix(found))));
    });
    AddModCommands(app, request, actions);
}

std::string ProgramName(int argc, const char* const* argv)
{
    if (argc < 1 || argv[0] == nullptr)
        return "brimvale";
    std::string name(platform::FileNameOf(argv[0]));
    if (name.size() > 4 && name.ends_with(".exe"))
        name.resize(name.size() - 4);
    return name;
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    const std::string program = ProgramName(argc, argv);
    CLI::App app("Looks after the addon folder of the game: lists, hides and unhides addons, saves and "
                 "applies configurations, shows and changes comments.",
                 program);
    app.set_version_flag("--version", program + " " BRIMVALE_VERSION);
    app.require_subcommand(1);
    Request request;
    std::vector<std::pair<CLI::App*, Action>> actions;
    AddCommands(app, request, actions);

    const auto wrong = [&](const std::string& reason) {
        err << program << ": " << reason << " (see " << program << " --help)\n";
        return static_cast<int>(ExitStatus::WrongCommandLine);
    };
    // Left to the parser, a word that names no command would be reported as a missing one.
    if (argc > 1 && !std::string_view(argv[1]).starts_with('-')
        && std::ranges::none_of(actions, [&](const auto& action) { return action.first->check_name(argv[1]); }))
        return wrong("no command named \"" + std::string(argv[1]) + "\"");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& asked) {
        return app.exit(asked, out, err);
    } catch (const CLI::ParseError& error) {
        return wrong(error.what());
    }

    Output output{out, err, errIsTerminal, request.Verbose};
    try {
        for (const auto& [command, action] : actions) {
            if (!command->parsed())
                continue;
            const auto found = game::Discover(game::PlacesOfThisSystem());
            // A batch that stopped half-way is told of once per command, which goes on all the same.
            if (command->get_name() != "recover")
                NoteUnfinished(journal::Journal::OfThisUser(), output,
                               platform::CodePageCodec(platform::GameCodePage(game::GamePrefix(found))));
            return static_cast<int>(action(request, found, output));
        }
    } catch (const UsageError& error) {
        return wrong(error.what());
    } catch (const std::exception& error) {
        err << front::ErrorText(error.what()) << '\n';
        return static_cast<int>(ExitStatus::Failed);
    }
    return wrong("no command");
}

int RunCommandLineMain(int argc, const char* const* argv)
{
    platform::UseUtf8Output();
    const int status = RunCommandLine(argc, argv, std::cout, std::cerr, platform::IsTerminal(stderr));
    std::cout.flush();
    return status;
}

} // namespace cli
