#include "comments/comment_files.h"

#include "platform/file_error.h"
#include "platform/file_system.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace comments {

namespace {

constexpr std::string_view EntryMark = "//";
constexpr std::string_view LineEnd = "\r\n";

// A comment file holds a line or two for each addon: some kilobytes. One far larger is refused
// rather than taking memory many times its size as a list of entries.
constexpr std::size_t MaxCommentFileBytes = 64 * platform::MiB;

// Whether the list is the file's records exactly as FormatComments would write it, compared in
// place rather than through a second copy of the file.
bool IsBrimvaleFileOf(std::string_view bytes, const CommentList& list)
{
    if (bytes.empty() || bytes.front() != '\0')
        return false;
    bytes.remove_prefix(1);
    for (const std::string_view entry : list) {
        if (bytes.size() <= entry.size() || !bytes.starts_with(entry) || bytes[entry.size()] != '\0')
            return false;
        bytes.remove_prefix(entry.size() + 1);
    }
    return bytes.size() == 1 && bytes.front() == '\0';
}

std::size_t CountMarks(std::string_view text)
{
    std::size_t count = 0;
    for (auto mark = text.find(EntryMark); mark != std::string_view::npos;
         mark = text.find(EntryMark, mark + EntryMark.size()))
        ++count;
    return count;
}

// Reads records like the file stream the format was made for: a read at the end delivers nothing
// and leaves the last byte as it was, which is what lets a file end right after a record. One
// buffer holds every record in turn, so that reading a record allocates nothing.
class RecordReader final {
public:
    explicit RecordReader(std::string_view bytes) : Bytes(bytes) {}

    // Reads the next byte into Last; false at the end, where Last stays as it was.
    bool Advance()
    {
        if (Position == Bytes.size())
            return false;
        Byte = Bytes[Position++];
        return true;
    }

    [[nodiscard]] char Last() const { return Byte; }
    void StepBack() { --Position; }

    // Reads a record, name, NUL and comment, into Entry and consumes its closing NUL. False when
    // the file ended inside it; Entry then holds what was there.
    bool ReadRecord()
    {
        Entry.clear();
        return ReadName() && ReadComment();
    }

    std::string Entry;

private:
    // Up to and including the NUL that ends a name, or to the end of a cut file.
    bool ReadName()
    {
        do {
            if (!Advance() && Byte != 0)
                return false;
            Entry += Byte;
        } while (Byte != 0);
        return true;
    }

    bool ReadComment()
    {
        for (;;) {
            if (!Advance() && Byte != 0)
                return false;
            if (Byte == 0)
                return true;
            Entry += Byte;
        }
    }

    std::string_view Bytes;
    std::size_t Position = 0;
    char Byte = 0;
};

} // namespace

std::string WithCrLfLineEnds(std::string_view text)
{
    std::string ended;
    // An entry with no line end, the most common, takes no more room than it needs.
    if (text.find_first_of("\r\n") == std::string_view::npos)
        return std::string(text);
    ended.reserve(text.size() + LineEnd.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ended += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ended += LineEnd;
    }
    return ended;
}

CommentList ParseDkmComments(std::string_view bytes)
{
    // Only what comes before the first NUL counts. Line ends are made CR LF entry by entry, as
    // no line end holds a mark's slash: the file is never copied whole.
    std::string_view rest = bytes.substr(0, bytes.find('\0'));
    const bool endsLine = rest.empty() || rest.back() == '\r' || rest.back() == '\n';
    // Text before the first mark belongs to no entry; a text without any mark (which this
    // program never writes) is kept whole rather than dropped.
    if (const auto first = rest.find(EntryMark); first != std::string_view::npos)
        rest.remove_prefix(first + EntryMark.size());
    CommentList list;
    // Counted first: a growing list would hold up to twice the room it needs.
    list.reserve(CountMarks(rest) + 1, rest.size() + LineEnd.size());
    const auto add = [&list](std::string_view entry) {
        if (entry.find_first_of("\r\n") == std::string_view::npos)
            list.push_back(entry);
        else
            list.push_back(WithCrLfLineEnds(entry));
    };
    for (auto mark = rest.find(EntryMark); mark != std::string_view::npos; mark = rest.find(EntryMark)) {
        add(rest.substr(0, mark));
        rest.remove_prefix(mark + EntryMark.size());
    }
    add(rest);
    // A last line without an end is given one.
    if (!endsLine)
        list.append_to_back(LineEnd);
    return list;
}

CommentList ParseBrimvaleComments(std::string_view bytes)
{
    CommentList list;
    // Each record ends in two NULs, or one at the cut end; counted first, as for DKM-Mod files.
    list.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0')) / 2 + 1, bytes.size());
    RecordReader reader(bytes);
    (void)reader.Advance();
    if (reader.Last() != 0)
        return list;
    for (;;) {
        if (!reader.ReadRecord()) {
            // A cut record is kept, completed to the name-NUL-comment form so a save writes it
            // back as a valid record.
            if (reader.Entry.find('\0') == std::string::npos)
                reader.Entry += '\0';
            list.push_back(reader.Entry);
            return list;
        }
        list.push_back(reader.Entry);
        // A non-zero byte starts the next name; a NUL, or the end of the file, ends the list.
        if (!reader.Advance() || reader.Last() == 0)
            return list;
        reader.StepBack();
    }
}

std::string FormatComments(const CommentList& list, CommentStyle style)
{
    std::size_t size = 2;
    for (const std::string_view entry : list)
        size += entry.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    if (style == CommentStyle::DkmMod) {
        for (const std::string_view entry : list)
            bytes.append(EntryMark).append(entry);
        return bytes;
    }
    bytes += '\0';
    for (const std::string_view entry : list) {
        bytes += entry;
        bytes += '\0';
    }
    bytes += '\0';
    return bytes;
}

bool HoldsWholeFile(std::string_view bytes, CommentStyle style, const CommentList& list)
{
    if (style == CommentStyle::DkmMod) {
        const auto end = bytes.find('\0');
        return end == std::string_view::npos || bytes.find_first_not_of('\0', end) == std::string_view::npos;
    }
    return bytes.empty() || IsBrimvaleFileOf(bytes, list);
}

LoadedComments LoadComments(const std::string& folder, CommentStyle style)
{
    const std::string path = CommentFilePath(folder, style);
    const platform::Result<std::string> bytes = platform::ReadFileBytes(path, MaxCommentFileBytes);
    // A file too large to be a comment file is never taken as empty: a save would overwrite it.
    if (!bytes && bytes.error().Kind == platform::ReasonKind::TooLarge)
        throw platform::FileError(platform::ReasonKind::FileNotOpened, path, bytes.error());
    if (!bytes) {
        if (style == CommentStyle::DkmMod)
            throw platform::FileError(platform::ReasonKind::FileNotOpened, path);
        return {};
    }
    LoadedComments loaded;
    loaded.Entries = style == CommentStyle::DkmMod ? ParseDkmComments(*bytes) : ParseBrimvaleComments(*bytes);
    loaded.ReadToEnd = HoldsWholeFile(*bytes, style, loaded.Entries);
    return loaded;
}

LoadedComments LoadExistingComments(const std::string& folder, CommentStyle style)
{
    if (style == CommentStyle::DkmMod && !platform::IsFile(CommentFilePath(folder, style)))
        return {};
    return LoadComments(folder, style);
}

std::string KeepDamagedCopy(const std::string& folder, CommentStyle style)
{
    const std::string path = CommentFilePath(folder, style);
    std::string copy = path + ".damaged";
    for (int number = 2; platform::IsFile(copy); ++number)
        copy = path + "." + std::to_string(number) + ".damaged";
    if (const auto copied = platform::CopyOver(path, copy); !copied)
        throw platform::FileError(platform::ReasonKind::DamagedCopyNotKept, path, copied.error());
    return copy;
}

CommentWriter::CommentWriter(const std::string& folder, CommentStyle style)
    : Path(CommentFilePath(folder, style)), Style(style), File(Path)
{
}

void CommentWriter::Create()
{
    if (const auto opened = File.Open(); !opened)
        FailToCreate(opened.error());
}

void CommentWriter::Write(const CommentList& list)
{
    if (const auto committed = File.Commit(FormatComments(list, Style)); !committed)
        FailToCreate(committed.error());
}

void CommentWriter::FailToCreate(const platform::Reason& reason) const
{
    throw platform::FileError(platform::ReasonKind::FileNotCreated, Path, reason);
}

} // namespace comments
