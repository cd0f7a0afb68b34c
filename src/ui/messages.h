#pragma once

#include "check/addon_index.h"
#include "folder/file_failures.h"
#include "launch/play_check.h"
#include "platform/reason_error.h"
#include "ui/text.h"
#include "platform/result.h"

#include <QString>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The window's wording of what the core reports, in the language the window speaks. Names stay
// the bytes the file system gave; the texts are bytes as the prompts take them.

// A reason that the core gives, in the window's words; one from the system keeps the system's own.
QString ReasonText(const platform::Reason& reason);

// A folder listed in part: what it shows is not what it holds, so nothing is done from it.
QString UnlistedFolderText(const std::string& folder, const platform::Reason& problem);

// Runs a handler, a reason that it raises (an error on a file the user owns among them) said again
// in the window's words, for the error guard to show.
template <typename Handler>
void WordingFileErrors(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const platform::ReasonError& error) {
        throw std::runtime_error(FromDisplay(ReasonText(error.Cause())));
    }
}

// Each index that could not be kept for next time, a line each, naming its addon folder.
QString CacheProblemsText(const check::CacheProblems& problems);

// The heading, then one line each; past folder::ListedInText lines the text counts the rest and
// the details hold them all, as the core's own list does.
folder::ListReport DescribeList(const QString& heading, const std::vector<std::string>& lines);

// The heading, then one line per file with its reason.
folder::ListReport DescribeFailures(const QString& heading, const std::vector<folder::FileFailure>& failures);

// "The game would miss 3 addons:" and the first of them, then "Unhide the 2 that Brimvale can
// provide, and play?", or "Play all the same?" when Brimvale can provide none.
std::string PlayQuestion(const launch::PlayCheck& missing, const platform::CodePageCodec& codec);

} // namespace ui
