#pragma once

#include "folder/installation.h"

#include <QString>

#include <string>

namespace ui {

// The window's words for an install's plan, from what the plan holds rather than from the
// command line's English.

// "Install 3 addons into AddOns, 1 mod folder @ECP beside the game, 2 missions into MPMissions;
// skip 4 other files".
QString PlanText(const std::string& folder, const folder::InstallPlan& plan);

// One line per file: where it goes and what it replaces, or why it is skipped or refused; each
// ends with a line end.
QString PlanLinesText(const folder::InstallPlan& plan);

// The question before a file is replaced, or before a mod or mission folder of a download
// replaces files of its own; nothing for a candidate that replaces nothing.
std::optional<QString> ReplaceQuestionText(const folder::InstallCandidate& candidate);

} // namespace ui
