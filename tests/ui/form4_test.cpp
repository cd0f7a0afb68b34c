/*
 * Clicks Button3 of Form4 in a window built by Start(), with the scripted prompts playing the
 * user. A pick takes its answer from the front of Prompts.SaveAnswers, so the answer is queued
 * before the click. The filter and initial file that the form passed are then read back from the
 * prompts, and the edit shows whether the answer was taken over.
 */
#include "form_test.h"

#include "name_filter.h"

#include <QPushButton>

#include <filesystem>

namespace {

class Form4Test : public testing_support::FormTest {};

TEST_F(Form4Test, ThePickerShowsAllFilesAlsoThoseWithoutADot)
{
    std::filesystem::create_directory(Environment.Root / "files");
    for (const char* name : {"a.pbo", "notes.txt", "README"})
        Environment.Root.Write(std::string("files/") + name, "x");
    const auto form = Start();
    Prompts.SaveAnswers.push_back(Environment.Root / "files/README");

    form->Form4->Button3->click();

    ASSERT_EQ(Prompts.SaveFilters.size(), 1U);
    const auto filter = testing_support::ParseNameFilter(Prompts.SaveFilters[0]);
    EXPECT_EQ(filter.Name, "All files");
    // Upper case sorts before lower case here, so README leads; a pattern that needs a dot would
    // leave it out.
    EXPECT_EQ(testing_support::FilesShown(filter, Environment.Root / "files"), (std::vector<std::string>{"README", "a.pbo", "notes.txt"}));
    EXPECT_EQ(form->Form4->Edit1->text().toStdString(), Environment.Root / "files/README");
}

TEST_F(Form4Test, ThePickerOpensWhereTheTypedTargetPoints)
{
    std::filesystem::create_directory(Environment.Root / "backup");
    const std::string current = Environment.AddonFolder() + "a.pbo";
    const auto form = Start();
    struct Case {
        std::string Typed;
        std::string Opened;
    };
    const std::vector<Case> cases = {
        {current, current},
        {Environment.Root / "backup/b.pbo", Environment.Root / "backup/b.pbo"},
        // A folder means the file's own name in it.
        {Environment.Root / "backup", Environment.Root / "backup/a.pbo"},
        {"", current},
    };
    for (const auto& c : cases) {
        form->Form4->Prepare("Copy", "Copy a.pbo to", current);
        form->Form4->Edit1->setText(QString::fromStdString(c.Typed));
        Prompts.SaveAnswers.push_back(std::nullopt);

        form->Form4->Button3->click();

        // The same prompts object gathers the calls of all cases, so this round's entry is the
        // last one.
        EXPECT_EQ(Prompts.SaveInitialFiles.back(), c.Opened) << c.Typed;
        EXPECT_EQ(form->Form4->Edit1->text().toStdString(), c.Typed) << "a cancelled pick keeps the text";
    }
}

} // namespace
