#pragma once

#include "launch/launch_refusal.h"
#include "mods/load_set.h"
#include "mods/mod_set_file.h"
#include "platform/text_codec.h"
#include "settings/mod_set_setting.h"

#include <QString>

namespace ui {

// Why the game cannot be started, a server joined or a mod named, in the window's words: from
// the kind, with the names it holds and the system's reason in the system's own words. Each
// begins in lower case, as it follows "Cannot start the game: ". The codec is the game's, for a
// mod folder that cannot be used.
QString LaunchRefusalText(const launch::LaunchRefusal& refusal, const platform::CodePageCodec& codec);

// Why a name cannot be a mod of the line: a sentence of its own.
QString ModNameRefusalText(const mods::ModNameRefusal& refusal);

// Why a mod set file cannot be read or written; it names the file where the file was named.
QString ModSetRefusalText(const mods::ModSetRefusal& refusal);

// Why a name is no kept mod set's: a sentence of its own.
QString ModSetNameRefusalText(const settings::ModSetNameRefusal& refusal);

} // namespace ui
