#pragma once

#include <string>
#include <vector>

namespace testing_support {

// What a program run as a process gave back.
struct ProgramRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// The path of a program built beside this test program ("name.exe" on Windows).
std::string ProgramBeside(const std::string& name);

// Runs the program with the arguments, with nothing on its standard input, and waits for it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace testing_support
