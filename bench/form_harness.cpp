#include "form_harness.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

class FolderPrompts final : public front::Prompts {
public:
    explicit FolderPrompts(std::string folder) : Folder(std::move(folder)) {}
    bool AskYesNo(const std::string&) override { return true; }
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void ShowReport(const std::string& text, const std::string&) override { ShowMessage(text); }
    void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    std::optional<std::string> PickFolder(const std::string&, const std::string&,
                                          const std::vector<std::string>&) override
    {
        return Folder;
    }
    std::vector<std::string> PickFilesToOpen(const std::string&, bool, const std::string&) override { return {}; }
    std::optional<std::string> PickFileToSave(const std::string&, const std::string&) override { return {}; }
    void Beep() override {}
    std::optional<std::string> AskText(const std::string&, const std::string&) override { return {}; }
    std::size_t AskChoice(const std::string&, const std::vector<std::string>& choices) override { return choices.empty() ? 0 : choices.size() - 1; }

private:
    std::string Folder;
};

} // namespace

std::unique_ptr<front::Prompts> MakeBenchPrompts(const std::string& folder)
{
    return std::make_unique<FolderPrompts>(folder);
}

FormHarness::FormHarness(const std::string& addonFolder) : Prompt(MakeBenchPrompts(addonFolder))
{
    const std::string scratch = addonFolder + "../";
    ::setenv("WINEPREFIX", (scratch + "prefix").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (scratch + "config").c_str(), 1);
    // The machine's own Steam and mods have no place in a measurement.
    ::setenv("HOME", (scratch + "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_STATE_HOME");
    Window = std::make_unique<ui::TForm1>(*Prompt);
    // "Other" with the picker answering the benchmark's folder.
    Window->RadioGroup1Items->button(2)->click();
}

FormHarness::~FormHarness() = default;

} // namespace bench
