#pragma once

#include "journal/journal.h"
#include "platform/replacement_file.h"
#include "platform/result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace journal {

// The steps of a copy of the source onto the target: the target's old file to the trash first,
// when there is one, so that an undo brings it back.
void AddCopySteps(std::vector<Step>& steps, const std::string& source, const std::string& target);

// Copies the source to the file given, replacing it atomically.
using Copier = std::function<platform::Status(const std::string& destination)>;

// Carries out the steps that AddCopySteps added from the step at `at`, the copy itself by the
// copier, and moves `at` past them. The new file is copied whole beside the old one before the old
// one goes to the trash, so a failed or stopped copy leaves the old one as it was. Without a
// journal, or where the trash does not reach the volume, the old file is replaced in place, as
// the user was asked.
platform::Status RunCopySteps(Batch& batch, std::size_t& at, const Copier& copy);

// The steps of putting a new file, sealed whole beside the target, in the target's place: the
// target's old file to the trash first, when there is one.
void AddPlaceSteps(std::vector<Step>& steps, const std::string& target, const std::string& sealed);

// Carries out the steps that AddPlaceSteps added from the step at `at`, with the sealed file they
// name, and moves `at` past them. Without a journal, or where the trash does not reach the volume,
// the new file replaces the old one in place, as the user was asked.
platform::Status RunPlaceSteps(Batch& batch, std::size_t& at, platform::ReplacementFile& file);

} // namespace journal
