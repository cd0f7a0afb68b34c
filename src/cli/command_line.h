#pragma once

#include <ostream>

namespace cli {

// Runs the command that the arguments name and gives the exit status: 0 when everything asked
// was done, 1 when a file could not be changed or read, 2 for a wrong command line. Needs no
// display; argv[0] names the program in messages.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal);

// The same on the process's standard streams, for a main().
int RunCommandLineMain(int argc, const char* const* argv);

} // namespace cli
