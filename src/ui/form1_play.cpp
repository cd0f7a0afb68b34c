#include "ui/form1.h"

#include "launch/play.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "settings/game_program_setting.h"
#include "settings/recent_servers_setting.h"
#include "ui/join_server_form.h"
#include "ui/text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

constexpr const char* ProgramQuestion =
    "The program that starts the game in place of the one Brimvale finds (empty for that one):";
constexpr const char* ArgumentsQuestion =
    "Extra arguments for the game, written as Steam's launch options are (\"-nosplash -maxmem=512\"):";

} // namespace

void TForm1::CreateGameMenu()
{
    Game1 = menuBar()->addMenu(QStringLiteral("Game"));
    Play1 = Game1->addAction(QStringLiteral("Play"));
    Play1->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    JoinServer1 = Game1->addAction(QStringLiteral("Join server..."));
    Game1->addSeparator();
    ShowCommandLine1 = Game1->addAction(QStringLiteral("Show the command line"));
    GameProgram1 = Options1->addAction(QStringLiteral("Game program..."));
}

void TForm1::WirePlay()
{
    Wire(Play1, &QAction::triggered, &TForm1::Play1Click);
    Wire(JoinServer1, &QAction::triggered, &TForm1::JoinServer1Click);
    Wire(ShowCommandLine1, &QAction::triggered, &TForm1::ShowCommandLine1Click);
    Wire(GameProgram1, &QAction::triggered, &TForm1::GameProgram1Click);
}

mods::LoadSet TForm1::ChosenLoadSet() const
{
    mods::LoadSet set;
    set.Edition = DirectoryIndex() == 1 ? game::Game::Resistance : game::Game::OperationFlashpoint;
    return set;
}

platform::Result<launch::LaunchPlan> TForm1::PlanGameStart(const std::optional<launch::Server>& join) const
{
    platform::Registry registry;
    return launch::PlanPlay(Found, ChosenLoadSet(), join, settings::ReadGameProgramSetting(registry),
                            game::PlacesOfThisSystem().ModsFolder);
}

bool TForm1::StartGameWith(const std::optional<launch::Server>& join)
{
    auto plan = PlanGameStart(join);
    if (!plan) {
        Prompt.ShowError("Cannot start the game: " + plan.error().Text);
        return false;
    }
    if (const auto started = launch::StartGame(*plan); !started) {
        Prompt.ShowError("Cannot start the game: " + started.error().Text);
        return false;
    }
    return true;
}

void TForm1::Play1Click()
{
    static_cast<void>(StartGameWith(std::nullopt));
}

void TForm1::JoinServer1Click()
{
    platform::Registry registry;
    TJoinServerForm form(settings::ReadRecentServers(registry), this);
    if (form.exec() != QDialog::Accepted)
        return;
    auto server = launch::ParseServerAddress(form.Address());
    if (!server) {
        Prompt.ShowError("Cannot join the server: " + server.error().Text);
        return;
    }
    server->Password = form.Password();
    // The host and port are kept for the next time; the password never is.
    if (StartGameWith(*server))
        settings::RememberServer(registry, launch::ServerAddressText(*server));
}

void TForm1::ShowCommandLine1Click()
{
    const auto plan = PlanGameStart(std::nullopt);
    if (!plan) {
        Prompt.ShowError("Cannot start the game: " + plan.error().Text);
        return;
    }
    const std::string shown = launch::ShownPlan(*plan);
    QGuiApplication::clipboard()->setText(ToDisplay(shown));
    Prompt.ShowMessage("Play runs this (copied to the clipboard):\n\n" + shown);
}

void TForm1::GameProgram1Click()
{
    platform::Registry registry;
    settings::GameProgram program = settings::ReadGameProgramSetting(registry);
    const auto given = Prompt.AskText(ProgramQuestion, program.Program);
    if (!given)
        return;
    if (!given->empty() && !platform::IsFile(*given)) {
        Prompt.ShowError("The program was not found: " + *given);
        return;
    }
    const auto arguments = Prompt.AskText(ArgumentsQuestion, program.Arguments);
    if (!arguments)
        return;
    if (const auto split = launch::SplitArguments(*arguments); !split) {
        Prompt.ShowError("Cannot take these arguments: " + split.error().Text);
        return;
    }
    program = {*given, *arguments};
    settings::StoreGameProgramSetting(registry, program);
}

} // namespace ui
