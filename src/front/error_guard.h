#pragma once

#include "platform/result.h"

#include "front/prompts.h"

#include <exception>
#include <string>
#include <utility>

namespace front {

// The message of an error as the user sees it: a full stop follows when the last character sorts
// after ".", so that a message ending in a file name still ends as a sentence.
std::string ErrorText(const std::string& message);

// A folder listed in part: what it shows is not what it holds, so nothing is done from it.
std::string UnlistedFolderText(const std::string& folder, const platform::Reason& problem);

// Runs a handler; an error it raises ends that handler and is shown in one "Brimvale" box, and
// the program goes on with the next event.
template <typename Handler>
void Guarded(Prompts& prompts, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        prompts.ShowError(ErrorText(error.what()));
    }
}

} // namespace front
