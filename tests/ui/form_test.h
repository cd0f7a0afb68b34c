#pragma once

#include "ui/addon_list_view.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"

#include "gui_environment.h"
#include "scripted_prompts.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A main window over a temporary game folder, answering through scripted prompts.
class FormTest : public testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // The window and its two dialogs, created in the program's order.
    std::unique_ptr<ui::TForm1> Start()
    {
        auto form = std::make_unique<ui::TForm1>(Prompts);
        form->InfoForm = new ui::TInfoForm(form.get());
        form->Form4 = new ui::TForm4(Prompts, form.get());
        return form;
    }

    GuiEnvironment Environment;
    ScriptedPrompts Prompts;
};

} // namespace testing_support
