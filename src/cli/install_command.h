#pragma once

#include "cli/commands.h"

#include <string>
#include <vector>

namespace cli {

enum class Replacing { Keep, Replace };

// Installs ".pbo" files and downloads into the session's folder, printing the plan first: what
// goes where, what is skipped and what is refused with why. A file that would replace one that
// is installed is kept out unless replacing is asked for. A dry run prints the plan only. Exit
// status 1 when anything was refused, kept out or not copied.
[[nodiscard("the exit status")]] ExitStatus Install(const Session& session, Output& output, const std::vector<std::string>& files,
                                                   Run run, Format format, Replacing replacing);

} // namespace cli
