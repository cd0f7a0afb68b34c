#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace front {

// Every question and message to the user goes through this interface, so that tests can answer
// them. Texts and paths are bytes: paths from a picker come back encoded for the file system.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A "Warning" box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A "Brimvale" box with OK and no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // The same, with the details under "Show Details..." when there are any.
    virtual void ShowReport(const std::string& text, const std::string& details) = 0;
    // A "Brimvale" box with the stop icon and OK.
    virtual void ShowError(const std::string& text) = 0;
    // The folder picker, opened at startFolder (the home folder when that is empty), with the
    // side bar offering sideBar's folders; nothing when the user cancels.
    virtual std::optional<std::string> PickFolder(const std::string& title, const std::string& startFolder,
                                                  const std::vector<std::string>& sideBar) = 0;
    // Each file picker opens with initialFile (a file or a folder; the home folder when empty),
    // never where another picker left off.
    // Open picker for existing files; empty when the user cancels.
    virtual std::vector<std::string> PickFilesToOpen(const std::string& filter, bool severalFiles,
                                                     const std::string& initialFile) = 0;
    // Save picker that asks before it accepts an existing file; nothing when the user cancels.
    virtual std::optional<std::string> PickFileToSave(const std::string& filter,
                                                      const std::string& initialFile) = 0;
    virtual void Beep() = 0;
    // A "Brimvale" box asking for one line of text, which starts as initialText; nothing when
    // the user cancels.
    virtual std::optional<std::string> AskText(const std::string& question, const std::string& initialText) = 0;
    // A "Brimvale" box with a button for each choice; the index of the one pressed, or the last
    // choice when the box is closed without one.
    virtual std::size_t AskChoice(const std::string& text, const std::vector<std::string>& choices) = 0;
};

} // namespace front
