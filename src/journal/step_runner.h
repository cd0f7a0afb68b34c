#pragma once

#include "journal/journal.h"

#include <optional>
#include <string>

namespace journal {

// Carries out one step after checking that its files stand as the step expects: a file that was
// renamed again, replaced or is gone since is left alone, with the reason. The step is marked in
// the batch either way.
platform::Status RunStep(const Journal& journal, Batch& batch, const Step& step);

// Whether a step that has no mark of its end was done all the same, by the files as they stand:
// the program may have stopped between the change and its mark.
bool WasDone(const Step& step, const StepState& state);

// The step that undoes a done one; nothing for a file deleted for good.
std::optional<Step> Inverse(const Step& step, const StepState& state);

// The hash of a file's content as a Replace step keeps it, "-" for no file.
std::string HashOfFile(const std::string& path);

// "-" as the content of a Replace step removes the file.
inline constexpr std::string_view NoFile = "-";

} // namespace journal
