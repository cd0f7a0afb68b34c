#pragma once

#include "comments/comment_style.h"
#include "game/discovery.h"
#include "platform/text_codec.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

enum class ExitStatus { Done = 0, Failed = 1, WrongCommandLine = 2 };

// Where a command writes: results to Out, counts, failures and progress to Err.
struct Output {
    std::ostream& Out;
    std::ostream& Err;
    // A progress line is shown only where a person watches it.
    bool ErrIsTerminal = false;
    // One line per file changed.
    bool Verbose = false;
};

// The addon folder a command acts on, and the code page of the game's text.
struct Session {
    std::string Folder; // ends with the separator
    platform::CodePageCodec Codec;
    comments::CommentStyle Style = comments::CommentStyle::DkmMod;
};

enum class ListedStates { Both, Active, Hidden };
enum class Format { Text, Json };
enum class Direction { Hide, Unhide };
enum class Selection { Named, All };
enum class Run { Real, Dry };
enum class InfoPart { Fields, Config };

[[nodiscard("the exit status")]] ExitStatus List(const Session& session, Output& output, ListedStates states,
                                                Format format);
[[nodiscard("the exit status")]] ExitStatus ChangeState(const Session& session, Output& output, Direction direction,
                                                       const std::vector<std::string>& names, Selection selection);
[[nodiscard("the exit status")]] ExitStatus Save(const Session& session, Output& output, const std::string& file);
[[nodiscard("the exit status")]] ExitStatus Apply(const Session& session, Output& output, const std::string& file,
                                                 Run run);
[[nodiscard("the exit status")]] ExitStatus Info(const Session& session, Output& output, const std::string& name,
                                                InfoPart part);
// Prints the comment, or saves the new one when there is one (an empty one clears it).
[[nodiscard("the exit status")]] ExitStatus Comment(const Session& session, Output& output, const std::string& name,
                                                   const std::optional<std::string>& newComment);
[[nodiscard("the exit status")]] ExitStatus Folders(const game::Discovery& found, Output& output,
                                                   const platform::CodePageCodec& codec);

} // namespace cli
