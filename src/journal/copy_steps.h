#pragma once

#include "journal/journal.h"
#include "platform/file_result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace journal {

// The steps of a copy of the source onto the target: the target's old file to the trash first,
// when there is one, so that an undo brings it back.
void AddCopySteps(std::vector<Step>& steps, const std::string& source, const std::string& target);

using Copier = std::function<platform::FileResult()>;

// Carries out the steps that AddCopySteps added from the step at `at`, the copy itself by the
// copier, and moves `at` past them. A failed or stopped copy brings the old file back from the
// trash. Where the trash cannot take the old file, it is replaced in place, as the user was asked.
platform::FileResult RunCopySteps(Batch& batch, std::size_t& at, const Copier& copy);

// Moves one file to the trash as a batch of its own, for a file that an install replaces by other
// means than a copy; NotFound when its volume has no trash.
platform::Status MoveToTrash(const Journal& journal, const std::string& path, const std::string& what);

} // namespace journal
