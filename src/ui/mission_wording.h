#pragma once

#include "archive/mission_addons.h"
#include "platform/text_codec.h"

#include <QString>

#include <optional>

namespace ui {

// Why a mission cannot be read, in the window's words: from its kind and its details, with the
// system's reason in the system's own words; a fault that has no words of its own keeps the
// reader's English, shown in the code page of the mission's texts.
QString MissionProblemText(const std::optional<platform::Reason>& problem, const archive::MissionFault& fault,
                           const platform::CodePageCodec& codec);

} // namespace ui
