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
    EXPECT_EQ(testing_support::FilesShown(filter, Environment.Root / "files"), (std::vector<std::string>{"README", "a.pbo", "notes.txt"}));
    EXPECT_EQ(form->Form4->Edit1->text().toStdString(), Environment.Root / "files/README");
}

} // namespace
