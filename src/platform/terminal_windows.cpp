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

} // namespace platform
