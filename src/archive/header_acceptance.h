#pragma once

#include "archive/pbo_reader.h"

#include <string>
#include <vector>

namespace archive {

// Why the game skips an archive for its product header, in a few words for the user ("its header
// names the product \"Arma 3\""); empty when the game takes it. The game looks a property up by
// its name in any letter case, the first of that name counting, and refuses a "product" that is
// set and none of its own (in any letter case), and any "pboVersion" that is set: archives packed
// for the later games of the series.
[[nodiscard("the refusal is the result")]] std::string HeaderRefusal(const std::vector<PboProperty>& properties);

} // namespace archive
