#pragma once

#include "check/check_run.h"
#include "ui/mod_folders_form.h"

namespace front {
class Prompts;
}

namespace ui {

class TForm1;

// The edition of the main window's folder ("Other" counts as the base game), and where its mods are.
[[nodiscard]] ModContext ModContextOf(const TForm1& form);

// Makes the check cover all that the game loads with the chosen mods, when the folder shown is
// the edition's or one of theirs; a folder of neither is checked alone. A chosen line that the
// game could not be given is told, and the folder's edition checked without mods.
void ChooseLoadSet(check::CheckRequest& request, const ModContext& context, front::Prompts& prompts);

} // namespace ui
