#pragma once

#include "mods/load_plan.h"
#include "platform/text_codec.h"

#include <QString>

namespace ui {

// What finding the mods or the load of a set meets, in the window's words: from its kind, with
// the system's reason in the system's own words.
QString LoadProblemText(const mods::LoadProblem& problem, const platform::CodePageCodec& codec);

} // namespace ui
