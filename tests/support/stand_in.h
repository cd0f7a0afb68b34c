#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// What a stand-in for the game, Steam or Wine wrote down when it was started: its own path, the
// folder it started in (without a separator at its end), WINEPREFIX, and each argument.
struct StandInRecord {
    std::string Program;
    std::string Folder;
    std::string WinePrefix;
    std::vector<std::string> Arguments;

    bool operator==(const StandInRecord&) const = default;
};

inline void PrintTo(const StandInRecord& record, std::ostream* out)
{
    *out << "{program " << record.Program << ", folder " << record.Folder << ", WINEPREFIX " << record.WinePrefix;
    for (const std::string& argument : record.Arguments)
        *out << ", [" << argument << "]";
    *out << "}";
}

// The variable that names the file a stand-in writes its record to, whole or not at all.
inline constexpr const char* StandInRecordVariable = "BRIMVALE_STAND_IN_RECORD";

#ifndef _WIN32
// An executable script at path in place of a program. It needs nothing of the search path.
void WriteStandInScript(const std::string& path);
#endif

// The record once the stand-in wrote it, which is then removed. The stand-in is a process of its
// own that nobody waits for, as the game is, so this looks for the record until it is there, and
// throws after some seconds without one.
StandInRecord AwaitStandInRecord(const std::string& recordFile);

} // namespace testing_support
