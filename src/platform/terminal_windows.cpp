#include "platform/terminal.h"

#include "platform/windows_support.h"

#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace platform {

bool IsTerminal(std::FILE* stream)
{
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

namespace {

UINT ConsolePageBefore = 0;

} // namespace

void UseUtf8Output()
{
    // A console shows the bytes in its output code page; a pipe or a file takes them as they are.
    // The console outlives the program, so its own page is given back at the end.
    ConsolePageBefore = GetConsoleOutputCP();
    if (ConsolePageBefore != 0 && ConsolePageBefore != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
        std::atexit([] { SetConsoleOutputCP(ConsolePageBefore); });
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

Result<std::string> ReadHiddenLine(const std::string& prompt)
{
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD before = 0;
    const bool console = GetConsoleMode(input, &before) != 0;
    if (console)
        SetConsoleMode(input, before & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::string line;
    bool ended = false;
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin)) {
        if (c == EOF) {
            ended = true;
            break;
        }
        line += static_cast<char>(c);
    }
    if (console) {
        SetConsoleMode(input, before);
        std::fputs("\n", stderr);
    }
    if (ended)
        return Failure("the input ended before the line did");
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

} // namespace platform
