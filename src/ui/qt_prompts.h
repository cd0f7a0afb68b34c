#pragma once

#include "front/prompts.h"

class QWidget;

namespace ui {

// The prompts as the user sees them: message boxes, file dialogs and the system's beep.
class QtPrompts final : public front::Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : Parent(parent) {}

    void SetParent(QWidget* parent) { Parent = parent; }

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

private:
    QWidget* Parent;
};

} // namespace ui
