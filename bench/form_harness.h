#pragma once

#include "ui/form1.h"

#include <memory>
#include <string>

namespace bench {

// A main window over a folder of the benchmark's own, with settings and registry kept in a
// scratch place so that the user's own are never touched. Needs the application object.
class FormHarness final {
public:
    explicit FormHarness(const std::string& addonFolder);
    ~FormHarness();

    ui::TForm1& Form() { return *Window; }

private:
    std::unique_ptr<ui::Prompts> Prompt;
    std::unique_ptr<ui::TForm1> Window;
};

} // namespace bench
