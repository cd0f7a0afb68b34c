#pragma once

#include "platform/result.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A program to start: its file, its arguments as a list (each reaches it whole, blanks and all,
// since no shell stands in between), what its environment has besides ours, and its folder.
struct ProcessStart {
    std::string Program;
    std::vector<std::string> Arguments; // after the program's own name
    std::vector<std::pair<std::string, std::string>> Environment;
    std::string WorkingFolder;
};

// Starts the program and returns without waiting for it; the program runs on after this process
// ends. A program or folder that is not there, or a program that may not be run, is refused with
// the reason, as is whatever the system says when it cannot start it.
[[nodiscard]] Status StartProcess(const ProcessStart& start);

// The file of a program named without a folder, as the system's search path finds it; NotFound
// when no folder of the search path holds one that can be run.
[[nodiscard]] Result<std::string> FindOnSearchPath(const std::string& name);

// Whether the file is there and this system can run it; the reason when not.
[[nodiscard]] Status CheckRunnable(const std::string& program);

} // namespace platform
