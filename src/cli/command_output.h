#pragma once

#include "comments/comment_style.h"
#include "folder/file_failures.h"
#include "journal/journal.h"
#include "platform/text_codec.h"

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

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
    // Where the command's changes are written before they are made.
    journal::Journal Journal = journal::Journal::Off();
};

// A file name as the terminal shows it.
[[nodiscard]] std::string Shown(const Session& session, std::string_view name);

// Code-page text as UTF-8 lines ended by "\n", whatever line ends the game's files use.
[[nodiscard]] std::string TextLines(const Session& session, std::string_view bytes);

// The window's report of a batch, with every file named, since a terminal scrolls.
void Report(const Session& session, Output& output, std::string_view heading,
            const std::vector<folder::FileFailure>& failures);

// Counts done on standard error, rewritten in place, once the run has taken a second.
class Progress final {
public:
    explicit Progress(Output& output, std::size_t total, std::string_view verb);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Show(std::size_t done);
    // For a run whose total is known only as it goes.
    void Show(std::size_t done, std::size_t total);

private:
    Output& Target;
    std::size_t Total;
    std::string_view Verb;
    std::chrono::steady_clock::time_point Start;
    bool LineShown = false;
};

} // namespace cli
