#include "platform/text_codec.h"

#include "platform/registry.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

const auto NoConverter = reinterpret_cast<iconv_t>(-1);

// One conversion direction; iconv keeps state, so every call starts from the initial state.
class Converter final {
public:
    Converter(const std::string& to, const std::string& from) : Descriptor(::iconv_open(to.c_str(), from.c_str()))
    {
        if (Descriptor == NoConverter)
            throw std::runtime_error("The system cannot convert text of code page " + from.substr(2));
    }
    ~Converter() { ::iconv_close(Descriptor); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    enum class Stop { Done, Unconvertible, Incomplete };

    // Converts as much of input as it can, appending to output; input is left at the byte where
    // it stopped.
    Stop Run(std::string_view& input, std::string& output) const
    {
        ::iconv(Descriptor, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 4096> buffer;
        while (!input.empty()) {
            char* in = const_cast<char*>(input.data());
            std::size_t inLeft = input.size();
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t done = ::iconv(Descriptor, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
            input.remove_prefix(input.size() - inLeft);
            if (done != static_cast<std::size_t>(-1))
                continue;
            if (error == E2BIG)
                continue;
            return error == EINVAL ? Stop::Incomplete : Stop::Unconvertible;
        }
        return Stop::Done;
    }

private:
    iconv_t Descriptor;
};

void AppendUtf8(std::string& text, unsigned char latin1)
{
    text += static_cast<char>(0xC0 | (latin1 >> 6));
    text += static_cast<char>(0x80 | (latin1 & 0x3F));
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    return lead >= 0xC2 ? 2 : 1;
}

// Every code page that Windows uses for ANSI text keeps ASCII as it is, so most names and
// comments need no conversion at all.
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

struct CodePageCodec::Converters {
    Converters(unsigned codePage)
        : Name("CP" + std::to_string(codePage)), Decode("UTF-8", Name), Encode(Name, "UTF-8")
    {
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            const char single = static_cast<char>(byte);
            std::string_view input(&single, 1);
            std::string ignored;
            Undefined[byte] = Decode.Run(input, ignored) == Converter::Stop::Unconvertible;
        }
    }

    std::string Name;
    Converter Decode;
    Converter Encode;
    // The bytes that the code page leaves undefined, which stand for the character of their number.
    std::bitset<256> Undefined;
};

CodePageCodec::CodePageCodec(unsigned codePage)
    : Page(codePage), Convert(std::make_unique<Converters>(codePage))
{
    FillLowerCase();
}

CodePageCodec::~CodePageCodec() = default;
CodePageCodec::CodePageCodec(CodePageCodec&&) noexcept = default;
CodePageCodec& CodePageCodec::operator=(CodePageCodec&&) noexcept = default;

std::string CodePageCodec::ToUtf8(std::string_view bytes) const
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    while (Convert->Decode.Run(bytes, text) != Converter::Stop::Done) {
        AppendUtf8(text, static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(1);
    }
    return text;
}

std::optional<std::string> CodePageCodec::NameToUtf8(std::string_view bytes) const
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string text;
    if (Convert->Decode.Run(bytes, text) != Converter::Stop::Done)
        return std::nullopt;
    return text;
}

namespace {

// Converts UTF-8 text into the code page; a character that has no place there is handed to
// unstorable, which appends what stands for it or says that the conversion fails.
template <typename Unstorable>
bool EncodeText(const Converter& encode, const std::bitset<256>& undefined, std::string_view text,
                std::string& bytes, Unstorable unstorable)
{
    while (encode.Run(text, bytes) != Converter::Stop::Done) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = std::min(Utf8Length(lead), text.size());
        // U+0080 to U+00FF came from an undefined byte of the same number.
        if (lead == 0xC2 || lead == 0xC3) {
            const auto character = static_cast<unsigned char>(((lead & 0x03) << 6) | (text[1] & 0x3F));
            if (length == 2 && undefined[character]) {
                bytes += static_cast<char>(character);
                text.remove_prefix(2);
                continue;
            }
        }
        if (!unstorable(bytes))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

bool SystemConverts(const std::string& codePage)
{
    const iconv_t descriptor = ::iconv_open("UTF-8", ("CP" + codePage).c_str());
    if (descriptor == NoConverter)
        return false;
    ::iconv_close(descriptor);
    return true;
}

} // namespace

std::optional<std::string> CodePageCodec::FromUtf8(std::string_view text) const
{
    if (IsAscii(text))
        return std::string(text);
    std::string bytes;
    if (!EncodeText(Convert->Encode, Convert->Undefined, text, bytes, [](std::string&) { return false; }))
        return std::nullopt;
    return bytes;
}

std::string CodePageCodec::FromUtf8Replacing(std::string_view text) const
{
    std::string bytes;
    EncodeText(Convert->Encode, Convert->Undefined, text, bytes, [](std::string& out) {
        out += '?';
        return true;
    });
    return bytes;
}

unsigned GameCodePage(const std::string& winePrefix)
{
    Registry registry(winePrefix);
    registry.SetRootKey(RootKey::LocalMachine);
    if (registry.OpenKey("System\\CurrentControlSet\\Control\\Nls\\CodePage", KeyAccess::OpenExisting)) {
        // A value of another type says nothing of the code page; the locale decides.
        if (const Result<std::string> acp = registry.ReadText("ACP")) {
            char* end = nullptr;
            const unsigned long page = std::strtoul(acp->c_str(), &end, 10);
            if (!acp->empty() && *end == '\0' && page > 0 && SystemConverts(*acp))
                return static_cast<unsigned>(page);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0')
            return CodePageForLocale(locale);
    }
    return CodePageForLocale("");
}

std::optional<std::string> FileNameToCodePage(const CodePageCodec& codec, std::string_view name)
{
    return codec.FromUtf8(name);
}

std::optional<std::string> CodePageToFileName(const CodePageCodec& codec, std::string_view bytes)
{
    return codec.NameToUtf8(bytes);
}

std::string CodePageTextForMessages(const CodePageCodec& codec, std::string_view bytes)
{
    return codec.ToUtf8(bytes);
}

std::string FileNameToUtf8(const CodePageCodec&, std::string_view name)
{
    return std::string(name);
}

} // namespace platform
