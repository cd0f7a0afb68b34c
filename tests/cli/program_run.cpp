/*
 * Runs a program as a child process and returns its exit status with all it wrote to standard
 * output and standard error. A Windows half and a POSIX half define the same two functions. In
 * both, the parent makes two pipes, gives the write ends to the child, closes its own copies,
 * reads until both pipes end and then collects the status. The order matters: an open write end in
 * the parent would keep the reads from ending.
 */
#include "cli/program_run.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <thread>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>

extern char** environ;
#endif

namespace testing_support {

#ifdef _WIN32

namespace {

// One argument as the C runtime of the child splits its command line back.
std::string Quoted(const std::string& argument)
{
    std::string quoted = "\"";
    // Backslashes are counted, not copied at once, because their meaning depends on what follows:
    // they are literal unless they run up to a quote. For a\"b the one held backslash becomes 2 *
    // 1 + 1 = 3, then the quote.
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

// Reads until ReadFile fails, which it does once the last write handle is closed and the pipe is
// empty.
std::string ReadAll(HANDLE pipe)
{
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

} // namespace

std::string ProgramBeside(const std::string& name)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string own(path, length);
    // The separator is kept by the + 1. Without one, npos + 1 wraps to 0 and the bare name is
    // left.
    return own.substr(0, own.find_last_of("\\/") + 1) + name + ".exe";
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherited, 0) || !CreatePipe(&errRead, &errWrite, &inherited, 0))
        throw std::runtime_error("cannot make pipes");
    // The read ends were made inheritable with the rest; the child must get the write ends alone.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nothing =
        CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);

    std::string commandLine = Quoted(program);
    for (const auto& argument : arguments)
        commandLine += " " + Quoted(argument);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    // TRUE lets the child inherit the three standard handles. The command line is passed as
    // writable memory because the parameter is not const.
    const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    CloseHandle(nothing);
    if (!started)
        throw std::runtime_error("cannot start " + program);

    ProgramRun run;
    // Both pipes are drained at once, so that a child filling one is never left waiting.
    std::thread errReader([&] { run.Err = ReadAll(errRead); });
    run.Out = ReadAll(outRead);
    // The thread writes run.Err by reference, so it has to finish before run is returned.
    errReader.join();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    // Codes above INT_MAX turn negative: 0xC0000005 becomes -1073741819.
    run.Status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return run;
}

#else

std::string ProgramBeside(const std::string& name)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0)
        throw std::runtime_error("cannot find the test program");
    // readlink adds no closing NUL, so the length has to be passed.
    const std::string own(path, static_cast<std::size_t>(length));
    return own.substr(0, own.rfind('/') + 1) + name;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    // Closed on exec, so that a program that another thread starts meanwhile does not keep them open.
    if (::pipe2(out.data(), O_CLOEXEC) != 0 || ::pipe2(err.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The actions run in the order added: the pipe ends are copied to 1 and 2 before the originals
    // are closed. A descriptor made by dup2 does not carry O_CLOEXEC, so the copies survive the
    // exec.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (const int end : {out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, end);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A program meets the signals of a file-size limit as a user's shell leaves them, whatever
    // this test program has set for itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the signal set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    // posix_spawn returns the error number itself.
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);

    ProgramRun run;
    // Both pipes are drained at once, so that a child filling one is never left waiting.
    std::array<pollfd, 2> ends{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
    // Same order as ends, so index i picks the pipe and its string.
    std::array<std::string*, 2> into{&run.Out, &run.Err};
    int open = 2;
    while (open > 0 && ::poll(ends.data(), ends.size(), -1) > 0) {
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // poll skips negative descriptors and sets their revents to 0. A hang-up without data
            // also sets revents, and the read below then returns 0 and closes that end.
            if (ends[i].fd < 0 || ends[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t read = ::read(ends[i].fd, buffer, sizeof buffer);
            if (read > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(read));
                continue;
            }
            ::close(ends[i].fd);
            ends[i].fd = -1;
            --open;
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal is reported as a shell does it: SIGKILL, 9, gives 137.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

#endif

} // namespace testing_support
