#pragma once

#include "archive/config_fault.h"
#include "platform/text_codec.h"

#include <QString>

namespace ui {

// Why an addon's config, or the game's own, cannot be read whole, in the window's words: its
// names and the text that stood in the way in the code page of the configs, the system's reason
// in the system's own words.
QString ConfigFaultText(const archive::ConfigFault& fault, const platform::CodePageCodec& codec);

// How a member's packed data are damaged, after its name: "config.cpp: its packed data end early".
QString PackedDamageText(archive::PackedDamage damage, const QString& member);

} // namespace ui
