#pragma once

#include "front/prompts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Answers the program's questions from a script and records everything it asked or said. A
// question without a scripted answer fails the test and is answered No, or cancelled.
class ScriptedPrompts final : public front::Prompts {
public:
    std::deque<bool> YesNoAnswers;
    std::deque<std::optional<std::string>> FolderAnswers;
    std::deque<std::vector<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    std::deque<std::optional<std::string>> TextAnswers;
    std::deque<std::size_t> ChoiceAnswers;
    // Each choice asked, with its buttons.
    std::vector<std::string> ChoiceQuestions;
    std::vector<std::vector<std::string>> Choices;

    std::vector<std::string> Questions;
    std::vector<std::string> Messages;
    // The details of each message, empty for one without.
    std::vector<std::string> MessageDetails;
    std::vector<std::string> Errors;
    std::vector<std::string> FolderTitles;
    // The folder each folder picker opened at, and the folders its side bar offered.
    std::vector<std::string> FolderStarts;
    std::vector<std::vector<std::string>> FolderSideBars;
    std::vector<std::string> OpenFilters;
    std::vector<std::string> SaveFilters;
    // The file each picker opened with.
    std::vector<std::string> OpenInitialFiles;
    std::vector<std::string> SaveInitialFiles;
    int Beeps = 0;
    // Each text asked for, and the text that its box started with.
    std::vector<std::string> TextQuestions;
    std::vector<std::string> TextInitials;

    bool AskYesNo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowReport(const std::string& text, const std::string& details) override;
    void ShowError(const std::string& text) override;
    std::optional<std::string> PickFolder(const std::string& title, const std::string& startFolder,
                                          const std::vector<std::string>& sideBar) override;
    std::vector<std::string> PickFilesToOpen(const std::string& filter, bool severalFiles,
                                             const std::string& initialFile) override;
    std::optional<std::string> PickFileToSave(const std::string& filter, const std::string& initialFile) override;
    void Beep() override;
    std::optional<std::string> AskText(const std::string& question, const std::string& initialText) override;
    std::size_t AskChoice(const std::string& text, const std::vector<std::string>& choices) override;
};

} // namespace testing_support
