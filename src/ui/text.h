#pragma once

#include <QString>

#include <string>

namespace ui {

// File names stay bytes everywhere below the UI; only what is shown is decoded, and a path that
// comes from a picker or a drop is encoded once, here, with the system's own separators.
QString ToDisplay(const std::string& bytes);
// A text the window composed, as the prompts take it: the bytes that ToDisplay shows as the text.
std::string FromDisplay(const QString& text);
QString ToDisplayPath(const std::string& path);
std::string FromDisplayPath(const QString& path);

} // namespace ui
