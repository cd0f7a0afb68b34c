#pragma once

#include "platform/result.h"

#include <cstdio>
#include <string>

namespace platform {

// Whether the stream goes to a terminal (a console on Windows) rather than a file or a pipe.
bool IsTerminal(std::FILE* stream);

// Makes standard output and error carry UTF-8 bytes unchanged: on Windows the console is told
// to show UTF-8 and no "\n" becomes "\r\n"; elsewhere they already do.
void UseUtf8Output();

// One line typed on the terminal of standard input, not shown as it is typed, after the prompt
// on standard error; its line end is left out. A failure when input ends before a line does.
[[nodiscard]] Result<std::string> ReadHiddenLine(const std::string& prompt);

} // namespace platform
