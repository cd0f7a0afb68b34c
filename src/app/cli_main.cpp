#include "cli/command_line.h"

#include <csignal>

// The command line alone, without the window: it builds where Qt is not (the Windows core build).
int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A write past the file-size limit then fails with EFBIG and is reported like any other
    // failure, instead of ending the program with its temporary files left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    return cli::RunCommandLineMain(argc, argv);
}
