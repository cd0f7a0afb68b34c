#pragma once

#include "config/configuration_file.h"
#include "folder/file_failures.h"
#include "journal/journal.h"

#include <optional>
#include <string>
#include <vector>

namespace config {

// One thing a load does, in the order of the file's names.
struct LoadStep {
    enum class Kind { Rename, Missing };
    Kind What = Kind::Rename;
    std::string Name; // Rename: the caption of the file renamed; Missing: the name in the file, as messages show it
    std::string NewName; // Rename only
};

// What applying the names to the lists asks for. Every name is looked up in the lists as they
// stand before any rename; a name already in its own list asks for nothing. A file is renamed at
// most once, so a name that the file holds twice does not ask to rename a file that is gone.
// The file's names are code-page text: each is looked up as the file name it converts to, and
// as its bytes stand when that finds nothing.
std::vector<LoadStep> PlanLoad(const ConfigurationNames& names, const std::vector<std::string>& activeList,
                               const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec);

// What applying a configuration did.
struct AppliedConfiguration {
    // The files renamed, by the names they had, in the order of the steps.
    std::vector<std::string> Renamed;
    // The names of the file that are in neither list, as messages show them, in the file's order.
    std::vector<std::string> Missing;
    std::vector<folder::FileFailure> Failures;
};

// Carries out the steps in the folder: renames never replace a file, and a failed one leaves the
// rest to go on. The renames are a batch of the journal, named after the configuration's file.
[[nodiscard("the missing names and the failed renames are reported")]] AppliedConfiguration
ApplyConfiguration(const std::string& folder, const std::vector<LoadStep>& steps,
                   const journal::Journal& journal = journal::Journal::Off(), const std::string& path = {});

enum class ConfigurationRead { Unreadable, NotAConfiguration, Read };

struct PlannedConfiguration {
    ConfigurationRead Read = ConfigurationRead::Read;
    // Empty unless the file was read.
    std::vector<LoadStep> Steps;
    // Why the file could not be read or is not a configuration; nothing when it was read.
    std::optional<platform::Reason> Problem;
};

// Reads the configuration file at the path and plans what applying it to the lists asks for, so
// that a front end can show the plan before it is carried out.
[[nodiscard("the plan is the only result")]] PlannedConfiguration
PlanConfiguration(const std::string& path, const std::vector<std::string>& activeList,
                  const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec);

struct LoadedConfiguration {
    ConfigurationRead Read = ConfigurationRead::Read;
    // Empty unless the file was read.
    AppliedConfiguration Applied;
    // Why the file could not be read or is not a configuration; nothing when it was read.
    std::optional<platform::Reason> Problem;
};

// Reads the configuration file at the path and applies it to the folder, whose addons the two
// lists hold as they stand. A file that cannot be read changes nothing, nor does one that is not
// a configuration file.
[[nodiscard("what the load did is reported")]] LoadedConfiguration
LoadConfiguration(const std::string& folder, const std::string& path, const std::vector<std::string>& activeList,
                  const std::vector<std::string>& hiddenList, const platform::CodePageCodec& codec,
                  const journal::Journal& journal = journal::Journal::Off());

// The message for the names of a configuration file that the folder lacks: one name in a sentence
// of its own, many as one list, since a file from another machine may name hundreds.
folder::ListReport DescribeMissing(const std::vector<std::string>& names);

} // namespace config
