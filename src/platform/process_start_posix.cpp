#include "platform/process_start.h"

#include "platform/environment.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Our environment with each given variable set over it.
std::vector<std::string> EnvironmentFor(const ProcessStart& start)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool replaced = std::ranges::any_of(start.Environment, [&](const auto& variable) {
            return text.size() > variable.first.size() && text.starts_with(variable.first)
                && text[variable.first.size()] == '=';
        });
        if (!replaced)
            entries.emplace_back(text);
    }
    for (const auto& [name, value] : start.Environment)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Owns the spawn's file actions and attributes, which must be destroyed once made.
struct SpawnSetting final {
    SpawnSetting()
    {
        ::posix_spawn_file_actions_init(&Actions);
        ::posix_spawnattr_init(&Attributes);
    }
    ~SpawnSetting()
    {
        ::posix_spawn_file_actions_destroy(&Actions);
        ::posix_spawnattr_destroy(&Attributes);
    }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;

    posix_spawn_file_actions_t Actions;
    posix_spawnattr_t Attributes;
};

} // namespace

Status CheckRunnable(const std::string& program)
{
    struct stat status {};
    if (::stat(program.c_str(), &status) != 0)
        return NotFound("the program was not found: " + program);
    if (!S_ISREG(status.st_mode))
        return Failure("the program is not a file: " + program);
    if (::access(program.c_str(), X_OK) != 0)
        return Failure("the program may not be run (it is not executable): " + program);
    return Success();
}

Result<std::string> FindOnSearchPath(const std::string& name)
{
    const std::string path = EnvironmentValue("PATH").value_or("");
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry means the current folder, which is no place to take a program from.
        if (end > start) {
            const std::string candidate = path.substr(start, end - start) + "/" + name;
            if (CheckRunnable(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return NotFound(name + " is not on the search path (PATH)");
}

Status StartProcess(const ProcessStart& start)
{
    if (Status runnable = CheckRunnable(start.Program); !runnable)
        return runnable;
    struct stat folder {};
    if (::stat(start.WorkingFolder.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return NotFound("the working folder was not found: " + start.WorkingFolder);

    SpawnSetting setting;
    // The game starts in its folder, reads nothing of our input, gets none of our open files,
    // and is a session of its own, so that closing the terminal we run in does not end it.
    ::posix_spawn_file_actions_addchdir_np(&setting.Actions, start.WorkingFolder.c_str());
    ::posix_spawn_file_actions_addopen(&setting.Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&setting.Actions, STDERR_FILENO + 1);
    sigset_t signals;
    ::sigemptyset(&signals);
    ::posix_spawnattr_setsigmask(&setting.Attributes, &signals);
    ::sigaddset(&signals, SIGPIPE);
    ::sigaddset(&signals, SIGCHLD);
    ::posix_spawnattr_setsigdefault(&setting.Attributes, &signals);
    ::posix_spawnattr_setflags(&setting.Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    std::vector<std::string> arguments{start.Program};
    arguments.insert(arguments.end(), start.Arguments.begin(), start.Arguments.end());
    std::vector<std::string> environment = EnvironmentFor(start);
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    if (const int error = ::posix_spawn(&child, start.Program.c_str(), &setting.Actions, &setting.Attributes,
                                        argv.data(), envp.data());
        error != 0)
        return Failure("the program could not be started: " + start.Program + ": " + std::strerror(error));
    // Nobody waits for the game, yet its end must be collected, or it would stay as a zombie for
    // as long as the window is open.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return Success();
}

} // namespace platform
