#pragma once

#include "ui/form1.h"

#include <memory>
#include <string>

namespace bench {

// Answers the folder picker with the given folder and every question with yes, and prints what
// it is told, so that a failure shows in the benchmark's output.
std::unique_ptr<front::Prompts> MakeBenchPrompts(const std::string& folder);

// A main window over a folder of the benchmark's own, with settings and registry kept in a
// scratch place so that the user's own are never touched. Needs the application object.
class FormHarness final {
public:
    explicit FormHarness(const std::string& addonFolder);
    ~FormHarness();

    ui::TForm1& Form() { return *Window; }

private:
    std::unique_ptr<front::Prompts> Prompt;
    std::unique_ptr<ui::TForm1> Window;
};

} // namespace bench
