/*
 * Asks isatty about the stream's descriptor; output needs no preparation.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace platform {

bool IsTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

void UseUtf8Output() {}

} // namespace platform
