#include "scripted_prompts.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

template <typename Answer>
Answer Next(std::deque<Answer>& answers, const std::string& what, Answer unscripted)
{
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted " << what;
        return unscripted;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

bool ScriptedPrompts::AskYesNo(const std::string& text)
{
    Questions.push_back(text);
    return Next(YesNoAnswers, "question: " + text, false);
}

void ScriptedPrompts::ShowMessage(const std::string& text)
{
    ShowReport(text, {});
}

void ScriptedPrompts::ShowReport(const std::string& text, const std::string& details)
{
    Messages.push_back(text);
    MessageDetails.push_back(details);
}

void ScriptedPrompts::ShowError(const std::string& text)
{
    Errors.push_back(text);
}

std::optional<std::string> ScriptedPrompts::PickFolder(const std::string& title, const std::string& startFolder,
                                                       const std::vector<std::string>& sideBar)
{
    FolderTitles.push_back(title);
    FolderStarts.push_back(startFolder);
    FolderSideBars.push_back(sideBar);
    return Next(FolderAnswers, "folder picker", std::optional<std::string>{});
}

std::vector<std::string> ScriptedPrompts::PickFilesToOpen(const std::string& filter, bool,
                                                         const std::string& initialFile)
{
    OpenFilters.push_back(filter);
    OpenInitialFiles.push_back(initialFile);
    return Next(OpenAnswers, "open picker", std::vector<std::string>{});
}

std::optional<std::string> ScriptedPrompts::PickFileToSave(const std::string& filter,
                                                           const std::string& initialFile)
{
    SaveFilters.push_back(filter);
    SaveInitialFiles.push_back(initialFile);
    return Next(SaveAnswers, "save picker", std::optional<std::string>{});
}

void ScriptedPrompts::Beep()
{
    ++Beeps;
}

std::optional<std::string> ScriptedPrompts::AskText(const std::string& question, const std::string& initialText)
{
    TextQuestions.push_back(question);
    TextInitials.push_back(initialText);
    return Next(TextAnswers, "text: " + question, std::optional<std::string>{});
}

std::size_t ScriptedPrompts::AskChoice(const std::string& text, const std::vector<std::string>& choices)
{
    ChoiceQuestions.push_back(text);
    Choices.push_back(choices);
    return Next(ChoiceAnswers, "choice: " + text, choices.empty() ? std::size_t{0} : choices.size() - 1);
}

} // namespace testing_support
