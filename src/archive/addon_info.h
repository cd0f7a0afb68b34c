#pragma once

#include "archive/config_patches.h"

#include "platform/result.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// The dialog shows no more of a config text than this, whichever limit comes first, so that a
// huge one opens at once; a last line then says where and why it is cut.
inline constexpr std::size_t ShownConfigBytes = std::size_t{16} << 20;
inline constexpr std::size_t ShownConfigLines = 100000;

// What the addon information dialog shows of an archive.
struct AddonInfo {
    std::string ConfigText; // the lines of the config shown, joined with CR LF, or why it cannot be
    std::string MinVer;     // the required version (RequiredVersionOf), or empty text
    // What the addon is, as far as its config or the archive's header says; else empty text.
    std::string Name;
    std::string Author;
    std::string Version;
    // Why the archive or its config cannot be read; nothing when nothing stood in the way.
    std::optional<ConfigFault> Problem;
};

// The lines of a config text as the information box shows them, no more than maxLines of them:
// the text up to its first 0x00, broken at CR LF, at a lone LF and at a lone CR. A line end at
// the very end leaves an empty last line, so joining the lines with one line end gives the text
// back.
std::vector<std::string_view> ConfigLines(std::string_view configText,
                                          std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// The lines of the config text that the box shows, joined with CR LF, and a last line that says
// where and why they are cut when the text is too large to show whole.
std::string ShownConfigText(std::string_view configText);

// A guess at the required version for a config that cannot be parsed: the value of the last line
// shown that mentions "requiredversion" (letter case ignored), looking at no more than the first
// 4096 characters of a line: that part with blanks, tabs, "requiredversion=" in any letter case
// and ";" removed, in that order. Empty text when no line mentions it.
std::string ScannedRequiredVersion(std::string_view configText);

// The version that the first class under CfgPatches requires, as the check reads it. Only where
// the parser stopped before that class gave one does the text scan stand in.
std::string RequiredVersionOf(const ConfigPatches& patches, std::string_view configText);

// The information of the archive's config: its "config.cpp", else its "config.bin" turned into
// text, found in any letter case. When the archive cannot be read, the config text is the
// problem and every other field is empty; the config's fields are empty when it holds neither
// member, and the config text is the problem, one line, when that member cannot be read.
AddonInfo ReadAddonInfo(const std::string& archivePath);

} // namespace archive
