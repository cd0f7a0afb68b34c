#pragma once

#include "archive/binarized_config.h"
#include "archive/header_acceptance.h"

#include <QString>

namespace ui {

// What the readers find wrong inside a file's bytes, in the window's words.

// What is wrong with a binarized config, and where, as it follows "the binarized config is
// damaged" in parentheses.
QString BinarizedDamageText(const archive::BinarizedDamage& damage);

// Why the game skips the archive (its name as shown) for its product header. The value is shown
// as the header has it, already in UTF-8.
QString HeaderRefusalText(archive::HeaderRefusalKind kind, const QString& archive, const QString& value);

} // namespace ui
