#include "cli/command_line.h"

// The command line alone, without the window: it builds where Qt is not (the Windows core build).
int main(int argc, char* argv[])
{
    return cli::RunCommandLineMain(argc, argv);
}
