#pragma once

#include "cli/command_output.h"
#include "game/discovery.h"
#include "platform/text_codec.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class ExitStatus { Done = 0, Failed = 1, WrongCommandLine = 2 };

enum class ListedStates { Both, Active, Hidden };
enum class Format { Text, Json };
enum class Direction { Hide, Unhide };
enum class Selection { Named, All };
enum class Run { Real, Dry };
enum class InfoPart { Fields, Config };

// With a find text (typed in the encoding of file names), only the addons whose name or comment
// holds it, as the window's find shows them; none lists every addon.
[[nodiscard("the exit status")]] ExitStatus List(const Session& session, Output& output, ListedStates states,
                                                Format format, const std::optional<std::string>& find = std::nullopt);
[[nodiscard("the exit status")]] ExitStatus ChangeState(const Session& session, Output& output, Direction direction,
                                                       const std::vector<std::string>& names, Selection selection);
[[nodiscard("the exit status")]] ExitStatus Save(const Session& session, Output& output, const std::string& file);
[[nodiscard("the exit status")]] ExitStatus Apply(const Session& session, Output& output, const std::string& file,
                                                 Run run);
[[nodiscard("the exit status")]] ExitStatus Info(const Session& session, Output& output, const std::string& name,
                                                InfoPart part);
// The changes that a new comment may undergo to fit its file; without leave, it is not saved.
struct CommentLeave {
    bool ReplaceSlashes = false;
    bool ReplaceUnstorable = false;
};

// Prints the comment, or saves the new one when there is one (an empty one clears it).
[[nodiscard("the exit status")]] ExitStatus Comment(const Session& session, Output& output, const std::string& name,
                                                   const std::optional<std::string>& newComment, CommentLeave leave);
[[nodiscard("the exit status")]] ExitStatus Folders(const game::Discovery& found, Output& output,
                                                   const platform::CodePageCodec& codec);

} // namespace cli
