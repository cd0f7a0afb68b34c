#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Turns text of a Windows ANSI code page, as the comment files, configuration files and addon
// configs hold it, into UTF-8 for the window and back, with the system's own conversion.
//
// A byte that the code page leaves undefined becomes the character of the same number (0x81
// gives U+0081), as Windows does, and goes back to that byte, so that text the user did not edit
// keeps its bytes.
class CodePageCodec final {
public:
    explicit CodePageCodec(unsigned codePage);
    ~CodePageCodec();
    CodePageCodec(CodePageCodec&&) noexcept;
    CodePageCodec& operator=(CodePageCodec&&) noexcept;

    unsigned CodePage() const { return Page; }

    std::string ToUtf8(std::string_view bytes) const;
    // As ToUtf8, with every line end (CR LF, or a lone CR) made "\n", as an editor and a terminal
    // take lines, whatever line ends the game's files use.
    std::string ToUtf8Lines(std::string_view bytes) const;
    // Nothing when a character of the text has no place in the code page.
    std::optional<std::string> FromUtf8(std::string_view text) const;
    // Every character that has no place in the code page becomes "?".
    std::string FromUtf8Replacing(std::string_view text) const;

    // Strict forms for names: nothing unless every byte or character converts, so that a name
    // that does not convert can be kept and matched as it is.
    std::optional<std::string> NameToUtf8(std::string_view bytes) const;

    // The text with each letter that the code page holds in both cases in its lower case ("Ü" of
    // 1252, "Т" of 1251, "Ł" of 1250), so that names compare as a player types them, whatever the
    // locale. Every other byte stays as it is.
    std::string LowerCase(std::string_view bytes) const;

private:
    // Built once from the code page's own letters, so that folding a name is a lookup per byte.
    void FillLowerCase();

    struct Converters;
    unsigned Page;
    std::unique_ptr<Converters> Convert;
    std::array<char, 256> Lower {};
};

// The code page that Windows would choose for a locale name such as "cs_CZ.UTF-8".
unsigned CodePageForLocale(std::string_view locale);

// The code page of the game's text: on Windows the system's ANSI code page; elsewhere the one
// that the game's Wine prefix names, else the one that the user's locale implies.
unsigned GameCodePage(const std::string& winePrefix);

// File names as the file system gives them are UTF-8 under Wine and ANSI text on Windows. These
// give a name's code-page form and back, or nothing when it does not convert.
std::optional<std::string> FileNameToCodePage(const CodePageCodec& codec, std::string_view name);
std::optional<std::string> CodePageToFileName(const CodePageCodec& codec, std::string_view bytes);
// Code-page text in the encoding of file names, in which messages to the user are written.
std::string CodePageTextForMessages(const CodePageCodec& codec, std::string_view bytes);
// Text in the encoding of file names (a name, a path, a message) as UTF-8, for a terminal or
// JSON; on Windows the codec must be that of the system's code page, in which names are given.
std::string FileNameToUtf8(const CodePageCodec& codec, std::string_view name);

} // namespace platform
