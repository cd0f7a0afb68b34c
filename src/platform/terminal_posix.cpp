#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

namespace platform {

bool IsTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

void UseUtf8Output() {}

namespace {

// Puts the terminal's echo back however the reading ends.
class EchoOff final {
public:
    EchoOff() : On(::tcgetattr(STDIN_FILENO, &Before) == 0)
    {
        if (!On)
            return;
        termios quiet = Before;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        if (On)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &Before);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios Before{};
    bool On;
};

} // namespace

Result<std::string> ReadHiddenLine(const std::string& prompt)
{
    // Echo goes off before the question shows: turning it off drops what was typed so far, which
    // must never be what was typed in answer.
    const EchoOff quiet;
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    std::string line;
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin)) {
        if (c == EOF)
            return Failure("the input ended before the line did");
        line += static_cast<char>(c);
    }
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

} // namespace platform
