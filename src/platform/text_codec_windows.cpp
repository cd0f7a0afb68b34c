/*
 * Converts between a code page and UTF-8 by way of UTF-16, as the Windows calls convert only to or
 * from wide text. Widen takes the first step and Narrow the second; the codec's methods differ in
 * the flags they pass and in whether a failed or replaced character makes them return nothing.
 * File names are already in the ANSI code page here, so only FileNameToUtf8 converts them.
 */
#include "platform/text_codec.h"

#include "platform/windows_support.h"

#include <stdexcept>

namespace platform {

namespace {

std::wstring Widen(unsigned codePage, DWORD flags, std::string_view bytes, bool& failed)
{
    failed = false;
    // A size of zero makes the system call fail, so empty text returns before it could count as a
    // failure.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // This call only measures; the next fills exactly that many units. With the size given, no
    // terminating null is counted.
    const int length = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length == 0) {
        failed = true;
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(unsigned codePage, DWORD flags, const std::wstring& wide, bool* usedDefault)
{
    // This leaves usedDefault unwritten, so callers set it to false beforehand.
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    BOOL defaulted = FALSE;
    BOOL* defaultedOut = usedDefault != nullptr ? &defaulted : nullptr;
    // For CP_UTF8 the call fails if either a replacement or a flag pointer is given, so both stay
    // null unless the caller asks for usedDefault.
    const char* replacement = usedDefault != nullptr ? "?" : nullptr;
    const int length = ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, replacement, defaultedOut);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, replacement, defaultedOut);
    if (usedDefault != nullptr)
        *usedDefault = defaulted != FALSE;
    return bytes;
}

} // namespace

// Empty, as the system converts by page number, but unique_ptr needs the complete type to destroy
// it.
struct CodePageCodec::Converters {};

CodePageCodec::CodePageCodec(unsigned codePage) : Page(codePage)
{
    CPINFO information {};
    if (!::GetCPInfo(codePage, &information))
        throw std::runtime_error("The system cannot convert text of code page " + std::to_string(codePage));
    // Filling the table already converts through this codec, so Page must be set and known to the
    // system by now.
    FillLowerCase();
}

CodePageCodec::~CodePageCodec() = default;
CodePageCodec::CodePageCodec(CodePageCodec&&) noexcept = default;
CodePageCodec& CodePageCodec::operator=(CodePageCodec&&) noexcept = default;

std::string CodePageCodec::ToUtf8(std::string_view bytes) const
{
    bool failed = false;
    return Narrow(CP_UTF8, 0, Widen(Page, 0, bytes, failed), nullptr);
}

std::optional<std::string> CodePageCodec::NameToUtf8(std::string_view bytes) const
{
    bool failed = false;
    const std::wstring wide = Widen(Page, MB_ERR_INVALID_CHARS, bytes, failed);
    if (failed)
        return std::nullopt;
    return Narrow(CP_UTF8, 0, wide, nullptr);
}

std::optional<std::string> CodePageCodec::FromUtf8(std::string_view text) const
{
    bool failed = false;
    const std::wstring wide = Widen(CP_UTF8, MB_ERR_INVALID_CHARS, text, failed);
    bool replaced = false;
    // Without WC_NO_BEST_FIT_CHARS a missing character could become a similar one, with replaced
    // still false.
    std::string bytes = Narrow(Page, WC_NO_BEST_FIT_CHARS, wide, &replaced);
    if (failed || replaced)
        return std::nullopt;
    return bytes;
}

std::string CodePageCodec::FromUtf8Replacing(std::string_view text) const
{
    bool failed = false;
    bool replaced = false;
    // The value of replaced is not read; passing it makes Narrow write "?".
    return Narrow(Page, WC_NO_BEST_FIT_CHARS, Widen(CP_UTF8, 0, text, failed), &replaced);
}

unsigned GameCodePage(const std::string&)
{
    return ::GetACP();
}

// The Windows functions that take file names in bytes read them in the ANSI code page, which
// is the codec's: the name is already in its code-page form.
std::optional<std::string> FileNameToCodePage(const CodePageCodec&, std::string_view name)
{
    return std::string(name);
}

std::optional<std::string> CodePageToFileName(const CodePageCodec&, std::string_view bytes)
{
    return std::string(bytes);
}

std::string CodePageTextForMessages(const CodePageCodec&, std::string_view bytes)
{
    return std::string(bytes);
}

std::string FileNameToUtf8(const CodePageCodec& codec, std::string_view name)
{
    return codec.ToUtf8(name);
}

} // namespace platform
