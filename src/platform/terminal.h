#pragma once

#include <cstdio>

namespace platform {

// Whether the stream goes to a terminal (a console on Windows) rather than a file or a pipe.
bool IsTerminal(std::FILE* stream);

// Makes standard output and error carry UTF-8 bytes unchanged: on Windows the console is told
// to show UTF-8 and no "\n" becomes "\r\n"; elsewhere they already do.
void UseUtf8Output();

} // namespace platform
