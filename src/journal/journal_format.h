#pragma once

// The journal's own file format: one file per batch of changes, written by the one program that
// makes the changes. Its plan (a header and the steps) is written at once and put on the disk
// before the first step; a mark is appended as each step ends, and an end mark after the last.
//
//   BVJ1 "\n"
//   "H" kind field*6 action? "\n"     id, what, doing, folder, reverses, time
//   action: "A" kind field*4           what the batch does, for the window's words: count, mod
//                                     folders, missions, subject
//   ("S" kind field*3 "\n")*          path, other, extra
//   "P" 16 hex digits "\n"            FNV-1a 64 of every byte before the "P"
//   mark*                             "+" done, "-" failed, "~" done and put back,
//                                     ">" field field (where it will go), "=" field (what it left)
//   "E"                               the batch ended
//
// A field is its length in decimal, ":", and its bytes. A path inside the batch's folder is kept
// without the folder. Every length is checked against the bytes that are left, so no count of
// the file is trusted.

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

enum class StepKind : char {
    Rename = 'R',  // Path to Other, never replacing a file
    Trash = 'T',   // Path into the system's trash; its mark says where
    Restore = 'O', // from the trash (Other, its note Extra) back to Path
    Create = 'C',  // Path made as a copy of Other
    Erase = 'D',   // Path deleted for good, where no trash could take it
    Replace = 'M', // Path's content replaced by that of the file Other ("" removes Path), while its
                   // content hashes to Extra ("" for any); its mark keeps a copy of the old content
    Place = 'N',        // Path made by renaming Other, a new file made whole beside it, never
                        // replacing a file
    MakeFolder = 'F',   // Path made as a folder
    RemoveFolder = 'X', // Path removed, while it is an empty folder
};

struct Step {
    StepKind Kind = StepKind::Rename;
    std::string Path;
    std::string Other;
    std::string Extra;
    bool operator==(const Step&) const = default;
};

enum class Outcome { NotRun, Done, Failed, Reverted };

struct StepState {
    Outcome Result = Outcome::NotRun;
    // Trash: where the file went (file, note); Replace: the copy of the old content, and the hash
    // of the new one.
    std::string Place;
    std::string Note;
    // The program wrote where the step would go before it ended.
    bool Intended = false;
};

enum class BatchKind : char {
    Change = 'C', // a change the user asked for
    Undo = 'U',   // reverses the batch named by Reverses
    Redo = 'R',   // reverses the undo named by Reverses
};

// What a batch does, as a kind and its details, so that a front end can say it in its own
// language; What and Doing say it in English. A batch written before there were actions is
// Unknown, and only its English words say what it did.
enum class ActionKind : char {
    Unknown = '?',
    Hide = 'H',         // Count addons
    Unhide = 'U',       // Count addons
    UnhideNeeded = 'N', // Count addons that a check found needed
    Apply = 'A',        // the configuration Subject
    Comment = 'K',      // the comment of the addon Subject
    Delete = 'D',       // Count files
    Copy = 'C',         // the file Subject
    Move = 'M',         // the file Subject
    Install = 'I',      // Count addons, ModFolders mod folders and Missions missions
};

struct BatchAction {
    ActionKind Kind = ActionKind::Unknown;
    std::size_t Count = 0;
    std::size_t ModFolders = 0;
    std::size_t Missions = 0;
    std::string Subject = {}; // bytes, as the file system or the comment file has it
    bool operator==(const BatchAction&) const = default;
};

struct BatchHeader {
    std::string Id;
    BatchKind Kind = BatchKind::Change;
    std::string What;  // "hide of 12 addons", for "Undo hide of 12 addons"
    std::string Doing; // "hiding 12 addons in", for "Brimvale stopped while hiding 12 addons in ..."
    std::string Folder;
    std::string Reverses;
    std::int64_t Time = 0; // seconds since 1970
    BatchAction Action = {}; // of an undo or a redo: that of the batch it reverses
    bool operator==(const BatchHeader&) const = default;
};

struct BatchRecord {
    BatchHeader Header;
    std::vector<Step> Steps;
    std::vector<StepState> States; // one per step
    bool Ended = false;
};

// The plan as it is written before the first step.
std::string EncodePlan(const BatchHeader& header, const std::vector<Step>& steps);

// The marks of one step's end and of the batch's end.
std::string DoneMark();
std::string FailedMark();
std::string RevertedMark();
std::string IntentMark(std::string_view place, std::string_view note);
std::string LeftMark(std::string_view left);
std::string EndMark();

// Whether the batch file ends with its end mark, read from its last byte alone.
bool BatchFileHasEnded(const std::string& path);

// What is wrong with a batch file that is not read, for the window to word; At is the byte.
enum class JournalDamageKind {
    NotAJournal,
    DamagedHeader,
    DamagedTime,
    UnknownStep,
    DamagedStep,
    PlanCutShort,
    PlanChanged,       // a plan whose bytes changed
    BytesAfterEnd,     // bytes after the end mark
    UndoneStepPutBack, // a step put back that was not done
    MoreMarksThanSteps,
    DamagedMark,
    UnknownMark,
};

struct JournalDamage : platform::Reason {
    JournalDamageKind Damage = JournalDamageKind::NotAJournal;
    std::size_t At = 0;
};

// A batch file as it stands, also one that its program did not end. A file cut inside its plan or
// inside a mark, or damaged, gives the reason and where.
platform::Result<BatchRecord, JournalDamage> DecodeBatch(std::string_view bytes);

// FNV-1a 64 of the bytes, in 16 hex digits.
std::string ContentHash(std::string_view bytes);

// The same, of bytes given in pieces.
class ContentHasher final {
public:
    void Add(std::string_view bytes);
    std::string Text() const;

private:
    std::uint64_t Hash = 1469598103934665603ull;
};

} // namespace journal
