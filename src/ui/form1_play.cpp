#include "ui/form1.h"

#include "folder/extension_change.h"
#include "launch/play.h"
#include "launch/play_check.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "settings/game_program_setting.h"
#include "settings/game_version_setting.h"
#include "settings/mod_set_setting.h"
#include "settings/recent_servers_setting.h"
#include "ui/join_server_form.h"
#include "ui/launch_wording.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace ui {

namespace {

// The mods chosen in the "Mod folders" window, for the edition of the chosen "Directory". A line
// that is not one any longer (the settings were edited by hand) is refused with its reason.
platform::Result<mods::LoadSet, mods::ModNameRefusal> ChosenSet(int directory)
{
    platform::Registry registry;
    const auto edition = directory == 1 ? game::Game::Resistance : game::Game::OperationFlashpoint;
    return mods::ParseLoadSet(edition, settings::ReadChosenModLine(registry));
}

// A refusal in the window's words, as the handlers show a reason.
platform::Reason Worded(const QString& text)
{
    return platform::Failure(FromDisplay(text));
}

// The chosen set and what would run for it.
struct ChosenStart {
    mods::LoadSet Set;
    launch::PlannedPlay Planned;
};

platform::Result<ChosenStart> PlanFor(const game::Discovery& found, int directory,
                                      const std::optional<launch::Server>& join, const platform::CodePageCodec& codec)
{
    auto set = ChosenSet(directory);
    if (!set)
        return Worded(TForm1::tr("the chosen mods: %1").arg(ModNameRefusalText(set.error())));
    platform::Registry registry;
    auto planned = launch::PlanPlay(found, *set, join, settings::ReadGameProgramSetting(registry),
                                    game::PlacesOfThisSystem().ModsFolder);
    if (!planned)
        return Worded(LaunchRefusalText(planned.error(), codec));
    return ChosenStart{std::move(*set), std::move(*planned)};
}

} // namespace

void TForm1::CreateGameMenu()
{
    Game1 = menuBar()->addMenu(tr("Game"));
    Play1 = Game1->addAction(tr("Play"));
    Play1->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    JoinServer1 = Game1->addAction(tr("Join server..."));
    Game1->addSeparator();
    ShowCommandLine1 = Game1->addAction(tr("Show the command line"));
    GameProgram1 = Options1->addAction(tr("Game program..."));
}

void TForm1::WirePlay()
{
    Wire(Play1, &QAction::triggered, &TForm1::Play1Click);
    Wire(JoinServer1, &QAction::triggered, &TForm1::JoinServer1Click);
    Wire(ShowCommandLine1, &QAction::triggered, &TForm1::ShowCommandLine1Click);
    Wire(GameProgram1, &QAction::triggered, &TForm1::GameProgram1Click);
}

platform::Result<launch::LaunchPlan> TForm1::PlanGameStart(const std::optional<launch::Server>& join) const
{
    auto planned = PlanFor(Found, DirectoryIndex(), join, Codec);
    if (!planned)
        return std::move(planned).error();
    return std::move(planned->Planned.Plan);
}

void TForm1::StartGameWith(const std::optional<launch::Server>& join)
{
    auto planned = PlanFor(Found, DirectoryIndex(), join, Codec);
    if (!planned) {
        Prompt.ShowError(FromDisplay(tr("Cannot start the game: %1").arg(ReasonText(planned.error()))));
        return;
    }
    platform::Registry registry;
    // The work has copies of all it reads, and hands back what it found.
    auto missing = std::make_shared<launch::PlayCheck>();
    StartLongWork(
        [missing, set = planned->Set, roots = planned->Planned.Roots, folder = AddonFolder, codePage = Codec.CodePage(),
         version = settings::ReadGameVersionSetting(registry)](std::stop_token stop, const ReportProgress& report) {
            report(tr("Checking what the game would load..."), 0, 0);
            *missing = launch::CheckLoadSetBeforePlay(set, roots, folder, codePage, version, stop);
        },
        [this, missing, plan = std::move(planned->Planned.Plan), join] {
            if (!missing->Missing.empty()) {
                const std::string question = PlayQuestion(*missing, Codec);
                const front::Answer answer = missing->Unhide.empty()
                    ? (Prompt.AskYesNo(question) ? front::Answer::No : front::Answer::Cancel)
                    : Prompt.AskYesNoCancel(question);
                if (answer == front::Answer::Cancel)
                    return;
                if (answer == front::Answer::Yes) {
                    ReportFailures(tr("Some addons could not be unhidden:"), folder::UnhideNeededAddonsAt(missing->Unhide, Journal));
                    RefreshBtnClick();
                }
            }
            if (const auto started = launch::StartGame(plan); !started) {
                Prompt.ShowError(FromDisplay(tr("Cannot start the game: %1").arg(ReasonText(started.error()))));
                return;
            }
            // The host and port are kept for the next time; the password never is.
            if (join) {
                platform::Registry kept;
                settings::RememberServer(kept, launch::ServerAddressText(*join));
            }
        });
}

void TForm1::Play1Click()
{
    StartGameWith(std::nullopt);
}

void TForm1::JoinServer1Click()
{
    platform::Registry registry;
    TJoinServerForm form(settings::ReadRecentServers(registry), this);
    if (form.exec() != QDialog::Accepted)
        return;
    auto server = launch::ParseServerAddress(form.Address());
    if (!server) {
        Prompt.ShowError(FromDisplay(tr("Cannot join the server: %1").arg(LaunchRefusalText(server.error(), Codec))));
        return;
    }
    server->Password = form.Password();
    StartGameWith(*server);
}

void TForm1::ShowCommandLine1Click()
{
    const auto plan = PlanGameStart(std::nullopt);
    if (!plan) {
        Prompt.ShowError(FromDisplay(tr("Cannot start the game: %1").arg(ReasonText(plan.error()))));
        return;
    }
    const std::string shown = launch::ShownPlan(*plan);
    QGuiApplication::clipboard()->setText(ToDisplay(shown));
    Prompt.ShowMessage(FromDisplay(tr("Play runs this (copied to the clipboard):")) + "\n\n" + shown);
}

void TForm1::GameProgram1Click()
{
    platform::Registry registry;
    settings::GameProgram program = settings::ReadGameProgramSetting(registry);
    const auto given = Prompt.AskText(
        FromDisplay(tr("The program that starts the game in place of the one Brimvale finds (empty for that one):")),
        program.Program);
    if (!given)
        return;
    if (!given->empty() && !platform::IsFile(*given)) {
        Prompt.ShowError(FromDisplay(tr("The program was not found: %1").arg(ToDisplayPath(*given))));
        return;
    }
    const auto arguments = Prompt.AskText(
        FromDisplay(tr("Extra arguments for the game, written as Steam's launch options are (\"-nosplash -maxmem=512\"):")),
        program.Arguments);
    if (!arguments)
        return;
    if (const auto split = launch::SplitArguments(*arguments); !split) {
        Prompt.ShowError(FromDisplay(tr("Cannot take these arguments: %1").arg(LaunchRefusalText(split.error(), Codec))));
        return;
    }
    program = {*given, *arguments};
    settings::StoreGameProgramSetting(registry, program);
}

} // namespace ui
