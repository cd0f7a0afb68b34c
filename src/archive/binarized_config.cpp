/*
 * Turns a binarized config into config text, or into a single fault with no text at all. TextOf
 * picks the layout from the signature and the version word, and an Unfolder then walks the entries
 * recursively, reading from Input and writing to TextOut as it goes. Trouble on either side ends
 * up in Input: its first failure makes later reads give zero, and Stopped() turns an overflowing
 * TextOut into such a failure. Run() checks for one after the walk, before it hands out the text.
 * The three entry points differ in what they mute in TextOut, not in how the entries are walked.
 */
#include "archive/binarized_config.h"

#include "platform/ascii_case.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace archive {

namespace {

// The length is given because the signature starts with 0x00: a view built from the pointer alone
// would be empty.
constexpr std::string_view Signature{"\0raP", 4};
constexpr std::size_t VersionAt = 4;
constexpr std::uint32_t FirstTableVersion = 2;
// Version 2 stores string indices and counts as four bytes each; version 3 compresses the indices,
// and version 4 the counts as well.
constexpr std::uint32_t CompressedIndexVersion = 3;
constexpr std::uint32_t CompressedCountVersion = 4;
constexpr std::uint32_t LastTableVersion = 4;
// The later layout's header: the version word 0, then this word, then the enum table's offset.
constexpr std::uint32_t OffsetLayoutMark = 8;
// The root's body follows four words of four bytes: signature, version, mark and enum offset.
constexpr std::size_t OffsetLayoutRootAt = 16;

// Deeper nesting than any real config; it bounds the stack and the tabs that a line can carry.
constexpr std::size_t MaxDepth = 64;
// Repeated table strings, tabs and quotes make the text larger than the file, but a real file
// stays far below this; a crafted one that would go beyond it is refused.
constexpr std::size_t TextPerInputByte = 32;
// Added to the multiple so that small files have room too: 1000 bytes of input may make 32 * 1000
// + 65536 = 97536 bytes of text.
constexpr std::size_t TextAllowance = std::size_t{1} << 16;
// Five groups of 7 bits carry 35 bits, enough for a full 32-bit number.
constexpr std::size_t MaxNumberGroups = 5;

// StringTable numbers its strings and nests class bodies in place; BodyOffsets writes strings out
// and points to each class body by its offset.
enum class Layout { StringTable, BodyOffsets };
// What of the text is made: all of it, only the top-level CfgPatches classes, or only the
// top-level classes' frames with every addOns[] and addOnsAuto[] array inside them.
enum class Extent { Whole, PatchesOnly, MissionAddons };

// The kinds of entry in a class body.
enum EntryType : std::uint8_t { ClassEntry = 0, ValueEntry = 1, ArrayEntry = 2, ExternEntry = 3, DeleteEntry = 4,
                                FlaggedArrayEntry = 5 };
// The kinds of value and array element.
enum ValueType : std::uint8_t { StringValue = 0, FloatValue = 1, IntValue = 2, ArrayValue = 3, VariableValue = 4,
                                Int64Value = 6 };
// Where a value stands: an array may be an element of another array, but not the value of a
// ValueEntry, since arrays have entry types of their own.
enum class Place { Entry, Element };

// A bounded view of the input that remembers the first thing wrong with it; once something is
// wrong every read gives zero, so callers check Failed() only where they loop or branch.
class Input final {
public:
    explicit Input(std::string_view bytes) : Bytes(bytes) {}

    [[nodiscard]] bool Failed() const { return Problem.has_value(); }
    // Call this only once Failed() is true; before that there is no damage to refer to.
    [[nodiscard]] const BinarizedDamage& Damage() const { return *Problem; }
    void Fail(BinarizedDamage damage)
    {
        if (!Failed())
            Problem = damage;
    }

    [[nodiscard]] std::size_t Position() const { return At; }
    [[nodiscard]] std::size_t Size() const { return Bytes.size(); }
    // Zero after a failure, so that Need() refuses every later read and Count() every count but
    // zero.
    [[nodiscard]] std::size_t Left() const { return Failed() ? 0 : Bytes.size() - At; }
    // Unchecked: the offset must not be past Size(), or the subtraction in Left() would wrap round
    // to a huge number. Callers compare offsets taken from the file with Size() first.
    void MoveTo(std::size_t offset) { At = offset; }

    std::uint8_t Byte()
    {
        if (!Need(1))
            return 0;
        return static_cast<std::uint8_t>(Bytes[At++]);
    }

    std::uint64_t LittleEndian(std::size_t width)
    {
        if (!Need(width))
            return 0;
        std::uint64_t value = 0;
        // Goes from the last byte to the first, so the first ends up lowest: 01 02 00 00 gives
        // 0x0201, which is 513.
        for (std::size_t i = width; i-- > 0;)
            value = (value << 8) | static_cast<std::uint8_t>(Bytes[At + i]);
        At += width;
        return value;
    }

    std::uint32_t Le32() { return static_cast<std::uint32_t>(LittleEndian(4)); }

    // Groups of 7 bits, lowest first; a set high bit means that another group follows.
    std::uint64_t Compressed()
    {
        // Kept so that the fault names the number's first byte, not the place where reading gave
        // up.
        const std::size_t start = At;
        std::uint64_t value = 0;
        for (std::size_t group = 0; group < MaxNumberGroups; ++group) {
            // At the end of the input Byte() gives 0, whose clear high bit ends the loop, so the
            // fault stays CutShort. For a whole number, 0x85 0x02 gives 5 + (2 << 7) = 261.
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 0x7Fu} << (7 * group);
            if ((byte & 0x80) == 0)
                return value;
        }
        Fail({BinarizedFaultKind::NumberTooLong, 0, start});
        return 0;
    }

    std::string_view Zstring()
    {
        // The view returned points into the input and leaves out the 0x00, which is stepped over.
        // A string without that end is a fault, even if bytes are left.
        const std::size_t end = Failed() ? std::string_view::npos : Bytes.find('\0', At);
        if (end == std::string_view::npos) {
            Fail({BinarizedFaultKind::CutShortInString, 0, At});
            return {};
        }
        const std::string_view text = Bytes.substr(At, end - At);
        At = end + 1;
        return text;
    }

private:
    bool Need(std::size_t count)
    {
        if (Left() >= count)
            return true;
        Fail({BinarizedFaultKind::CutShort, 0, At});
        return false;
    }

    std::string_view Bytes;
    std::size_t At = 0;
    std::optional<BinarizedDamage> Problem;
};

// The text being written, which refuses to grow past its limit.
class TextOut final {
public:
    explicit TextOut(std::size_t limit) : Limit(limit) {}

    [[nodiscard]] bool Full() const { return Overflowed; }
    [[nodiscard]] std::string Take() { return std::move(Text); }
    [[nodiscard]] bool Muted() const { return Silent; }
    // While muted, nothing is added: the input is still read and checked, but makes no text.
    void Mute(bool silent) { Silent = silent; }

    void Add(std::string_view piece)
    {
        if (Silent)
            return;
        // Once one piece has been refused, all later ones are too, even those that would fit, so
        // the text never has a gap in its middle. The text is never longer than Limit, so the
        // subtraction cannot wrap.
        if (Overflowed || piece.size() > Limit - Text.size()) {
            Overflowed = true;
            return;
        }
        Text += piece;
    }

    void Indent(std::size_t depth) { Add(std::string(depth, '\t')); }
    void EndLine() { Add("\r\n"); }

    // A quote inside the text is doubled, as config text expects: a"b is written as "a""b". Each
    // turn adds the text up to and including a quote, then the second quote, and goes on behind
    // it.
    void Quoted(std::string_view text)
    {
        Add("\"");
        for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
            Add(text.substr(0, quote + 1));
            Add("\"");
        }
        Add(text);
        Add("\"");
    }

    // The shortest decimal form that reads back as the same float.
    void Float(float value)
    {
        char digits[32];
        // The error code is not looked at, since the shortest form of a float fits well within 32
        // characters.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

    void Integer(std::int64_t value) { Add(std::to_string(value)); }

private:
    std::string Text;
    std::size_t Limit;
    bool Overflowed = false;
    bool Silent = false;
};

std::string Number(std::uint64_t value)
{
    return std::to_string(value);
}

std::string AtByte(std::uint64_t position)
{
    return " at byte " + Number(position);
}

// The damage in the command line's words, as it follows DamagedConfigProblem.
std::string DamageText(const BinarizedDamage& damage)
{
    const std::string value = Number(damage.Value);
    const std::string at = AtByte(damage.At);
    switch (damage.Kind) {
    // An unknown format has no damage to describe; UnknownFormat() gives it a text of its own.
    case BinarizedFaultKind::UnknownFormat: break;
    case BinarizedFaultKind::UnknownVersion: return "version " + value;
    case BinarizedFaultKind::CutShort: return "cut short" + at;
    case BinarizedFaultKind::CutShortInString: return "cut short in a string" + at;
    case BinarizedFaultKind::NumberTooLong: return "a number" + at + " runs over five bytes";
    case BinarizedFaultKind::TextTooLarge: return "its text would be over " + Number(damage.Limit) + " times its size";
    case BinarizedFaultKind::StringIndexPast:
        return "string index " + value + at + " is past the " + Number(damage.Limit) + " strings read";
    case BinarizedFaultKind::CountPast:
        return "the count " + value + at + " is larger than the " + Number(damage.Limit) + " bytes left";
    case BinarizedFaultKind::UnknownEntryType: return "unknown entry type " + value + at;
    case BinarizedFaultKind::UnknownArrayFlag: return "unknown array flag " + value + at;
    case BinarizedFaultKind::UnknownValueType: return "unknown value type " + value + at;
    case BinarizedFaultKind::UnknownElementType: return "unknown element type " + value + at;
    case BinarizedFaultKind::ClassOffsetOutside: return "the class offset " + value + at + " is outside the file";
    case BinarizedFaultKind::ClassBodyTwice: return "the class body" + at + " is reached twice";
    case BinarizedFaultKind::ClassesTooDeep: return "classes nested over " + Number(damage.Limit) + " deep";
    case BinarizedFaultKind::ArraysTooDeep: return "arrays nested over " + Number(damage.Limit) + " deep";
    case BinarizedFaultKind::EnumOffsetOutside: return "the enum offset " + value + " is outside the file";
    case BinarizedFaultKind::EnumCountPast: return "the enum count " + value + at + " is larger than the bytes left";
    }
    return {};
}

BinarizedFault Damaged(const BinarizedDamage& damage)
{
    BinarizedFault fault;
    fault.Text = std::string(DamagedConfigProblem) + " (" + DamageText(damage) + ")";
    fault.Damage = damage;
    return fault;
}

BinarizedFault UnknownFormat()
{
    BinarizedFault fault;
    fault.Text = std::string(UnknownConfigFormatProblem);
    return fault;
}

// Turns one binarized file into text, streaming: nothing of it is kept but the string table and,
// for the later layout, which class bodies were already read.
class Unfolder final {
public:
    Unfolder(std::string_view bytes, Layout layout, std::uint32_t version, Extent extent)
        : In(bytes), Out(TextPerInputByte * bytes.size() + TextAllowance), Kind(layout), Version(version),
          Only(extent)
    {
        // The partial extents start muted, and ClassBody() and ArrayLine() open the output for
        // what they want. Entries outside those openings, and the enum block, are read without
        // making text.
        Out.Mute(Only != Extent::Whole);
        if (Kind == Layout::BodyOffsets)
            BodyRead.resize(bytes.size());
    }

    ConfigText Run()
    {
        if (Kind == Layout::StringTable)
            TableRoot();
        else
            OffsetRoot();
        if (Stopped())
            return Damaged(In.Damage());
        return Out.Take();
    }

private:
    // The loops ask this before each item, so text that grows too large stops the walk instead of
    // being noticed only at its end. If the input has already failed, that earlier fault is the
    // one kept.
    bool Stopped()
    {
        if (Out.Full())
            In.Fail({BinarizedFaultKind::TextTooLarge, 0, 0, TextPerInputByte});
        return In.Failed();
    }

    void TableRoot()
    {
        // The root's name and base make no text, but must be read to reach its entries. The name
        // goes through Name() because it takes index 0 of the string table; skipping it as plain
        // text would shift every later index.
        In.MoveTo(VersionAt + 4);
        (void)Name();
        (void)In.Zstring();
        Entries(Count(), 0);
    }

    void OffsetRoot()
    {
        // Starts at the enum offset, the last word of the header, so that reading it leaves the
        // position at the root's body. This root has a base but no name.
        In.MoveTo(VersionAt + 8);
        const std::size_t enumsAt = In.Le32();
        BodyRead[OffsetLayoutRootAt] = true;
        (void)In.Zstring();
        Entries(Count(), 0);
        if (Stopped())
            return;
        // An offset equal to the size passes here and then fails as cut short when the enum count
        // is read.
        if (enumsAt > In.Size())
            return In.Fail({BinarizedFaultKind::EnumOffsetOutside, enumsAt});
        In.MoveTo(enumsAt);
        Enums();
    }

    // A name or a string value: through the table in the older layout, inline in the later one.
    std::string_view Name()
    {
        if (Kind == Layout::BodyOffsets)
            return In.Zstring();
        const std::size_t start = In.Position();
        const std::uint64_t index = Version >= CompressedIndexVersion ? In.Compressed() : In.Le32();
        // A failed read gives 0, which would otherwise pass for the table's first string.
        if (In.Failed())
            return {};
        if (index < Table.size())
            return Table[index];
        if (index > Table.size()) {
            In.Fail({BinarizedFaultKind::StringIndexPast, index, start, Table.size()});
            return {};
        }
        // An index equal to the table's size announces a new string, which follows at once. With
        // three strings read, index 3 brings its text the first time and stands alone afterwards,
        // while index 4 is a fault.
        Table.push_back(In.Zstring());
        return Table.back();
    }

    // Each counted item takes at least one byte, so a count above the bytes left is refused
    // before anything is read for it.
    std::uint64_t Count()
    {
        const std::size_t start = In.Position();
        const bool compressed = Kind == Layout::BodyOffsets || Version >= CompressedCountVersion;
        const std::uint64_t count = compressed ? In.Compressed() : In.Le32();
        // Left() is taken after the count itself was read. After a failed read it is 0, so
        // whatever part of a number came back is turned into 0 here.
        if (count > In.Left()) {
            In.Fail({BinarizedFaultKind::CountPast, count, start, In.Left()});
            return 0;
        }
        return count;
    }

    void Entries(std::uint64_t count, std::size_t depth)
    {
        for (std::uint64_t i = 0; i < count && !Stopped(); ++i)
            Entry(depth);
    }

    void Entry(std::size_t depth)
    {
        const std::size_t start = In.Position();
        const std::uint8_t type = In.Byte();
        const bool laterOnly = type == ExternEntry || type == DeleteEntry || type == FlaggedArrayEntry;
        // In the string table layout these three types fall through to the default below and are
        // reported as unknown.
        if (laterOnly && Kind == Layout::BodyOffsets)
            return LaterEntry(type, depth);
        switch (type) {
        case ClassEntry:
            return Kind == Layout::StringTable ? InlineClass(depth) : OffsetClass(depth);
        case ValueEntry:
            return Value(depth);
        case ArrayEntry:
            return ArrayLine(depth, "[] = ");
        default:
            return In.Fail({BinarizedFaultKind::UnknownEntryType, type, start});
        }
    }

    void LaterEntry(std::uint8_t type, std::size_t depth)
    {
        if (type == FlaggedArrayEntry) {
            // The flag is four bytes and stands before the array's name, which ArrayLine() reads
            // next.
            const std::size_t start = In.Position();
            const std::uint32_t flag = In.Le32();
            if (flag > 1)
                return In.Fail({BinarizedFaultKind::UnknownArrayFlag, flag, start});
            return ArrayLine(depth, flag == 1 ? "[] += " : "[] = ");
        }
        const std::string_view name = In.Zstring();
        Out.Indent(depth);
        Out.Add(type == ExternEntry ? "class " : "delete ");
        Out.Add(name);
        Out.Add(";");
        Out.EndLine();
    }

    void InlineClass(std::size_t depth)
    {
        // Both are read into variables first because the order in which call arguments are
        // evaluated is not fixed, and the name comes before the base in the file.
        const std::string_view name = Name();
        const std::string_view base = In.Zstring();
        ClassBody(name, base, depth);
    }

    void OffsetClass(std::size_t depth)
    {
        const std::string_view name = In.Zstring();
        const std::size_t start = In.Position();
        const std::uint32_t offset = In.Le32();
        if (In.Failed())
            return;
        if (offset >= In.Size())
            return In.Fail({BinarizedFaultKind::ClassOffsetOutside, offset, start});
        // Every body is read once: a body reached again would loop or repeat its text.
        if (BodyRead[offset])
            return In.Fail({BinarizedFaultKind::ClassBodyTwice, 0, offset});
        // Marked before the body is read, so that a class nested in it that points back here is
        // caught instead of recursing.
        BodyRead[offset] = true;
        // The parent's entries go on behind the offset word, so the position is saved before the
        // jump to the body and restored after it.
        const std::size_t back = In.Position();
        In.MoveTo(offset);
        const std::string_view base = In.Zstring();
        ClassBody(name, base, depth);
        In.MoveTo(back);
    }

    void ClassBody(std::string_view name, std::string_view base, std::size_t depth)
    {
        // The top level is depth 0, so 64 nested classes are read and the 65th is refused.
        if (depth >= MaxDepth)
            return In.Fail({BinarizedFaultKind::ClassesTooDeep, 0, 0, MaxDepth});
        const std::uint64_t count = Count();
        if (In.Failed())
            return;
        // The state is put back after the class, so that one class's choice does not reach its
        // siblings. Under PatchesOnly the choice is made at the top level only, and nested classes
        // inherit it.
        const bool wasMuted = Out.Muted();
        if (Only == Extent::PatchesOnly && depth == 0)
            Out.Mute(!platform::SameIgnoringAsciiCase(name, "cfgpatches"));
        if (Only == Extent::MissionAddons)
            Out.Mute(depth > 0);
        ClassText(name, base, count, depth);
        Out.Mute(wasMuted);
    }

    void ClassText(std::string_view name, std::string_view base, std::uint64_t count, std::size_t depth)
    {
        Out.Indent(depth);
        Out.Add("class ");
        Out.Add(name);
        if (!base.empty()) {
            Out.Add(": ");
            Out.Add(base);
        }
        if (count == 0) {
            Out.Add(" {};");
            return Out.EndLine();
        }
        Out.EndLine();
        Out.Indent(depth);
        Out.Add("{");
        Out.EndLine();
        // For MissionAddons the frame is written but its contents are muted, apart from the arrays
        // that ArrayLine() lets through. The closing brace needs the frame's own state back, or an
        // open class would be left in the text.
        const bool frameMuted = Out.Muted();
        if (Only == Extent::MissionAddons)
            Out.Mute(true);
        Entries(count, depth + 1);
        Out.Mute(frameMuted);
        Out.Indent(depth);
        Out.Add("};");
        Out.EndLine();
    }

    void Value(std::size_t depth)
    {
        const std::size_t start = In.Position();
        const std::uint8_t type = In.Byte();
        if (!KnownValueType(type, Place::Entry))
            return In.Fail({BinarizedFaultKind::UnknownValueType, type, start});
        const std::string_view name = Name();
        Out.Indent(depth);
        Out.Add(name);
        Out.Add(" = ");
        // The depth of 0 is not used here: it counts nested arrays, and KnownValueType() has
        // refused an array in this place.
        Element(type, 0);
        Out.Add(";");
        Out.EndLine();
    }

    void ArrayLine(std::size_t depth, std::string_view assignment)
    {
        const std::string_view name = Name();
        const bool wasMuted = Out.Muted();
        // Lifts the mute for this one line, however deep its class lies. The name has to be read
        // first, as it decides.
        if (Only == Extent::MissionAddons && (platform::SameIgnoringAsciiCase(name, "addons")
                                              || platform::SameIgnoringAsciiCase(name, "addonsauto")))
            Out.Mute(false);
        Out.Indent(depth);
        Out.Add(name);
        Out.Add(assignment);
        Array(0);
        Out.Add(";");
        Out.EndLine();
        Out.Mute(wasMuted);
    }

    void Array(std::size_t depth)
    {
        if (depth >= MaxDepth)
            return In.Fail({BinarizedFaultKind::ArraysTooDeep, 0, 0, MaxDepth});
        const std::uint64_t count = Count();
        Out.Add("{");
        for (std::uint64_t i = 0; i < count && !Stopped(); ++i) {
            if (i > 0)
                Out.Add(", ");
            const std::size_t start = In.Position();
            const std::uint8_t type = In.Byte();
            // Returning with the brace still open does no harm, since Run() gives the fault and
            // drops the text.
            if (!KnownValueType(type, Place::Element))
                return In.Fail({BinarizedFaultKind::UnknownElementType, type, start});
            Element(type, depth);
        }
        Out.Add("}");
    }

    [[nodiscard]] bool KnownValueType(std::uint8_t type, Place place) const
    {
        switch (type) {
        case StringValue:
        case FloatValue:
        case IntValue:
            return true;
        // Variables and 64-bit integers exist in the later layout only; elsewhere their type
        // numbers count as unknown.
        case ArrayValue:
            return place == Place::Element;
        case VariableValue:
        case Int64Value:
            return Kind == Layout::BodyOffsets;
        default:
            return false;
        }
    }

    void Element(std::uint8_t type, std::size_t depth)
    {
        switch (type) {
        case StringValue:
            return Out.Quoted(Name());
        case FloatValue:
            return Out.Float(std::bit_cast<float>(In.Le32()));
        case IntValue:
            // The cast to 32 signed bits comes before the widening, so that 0xFFFFFFFF is written
            // as -1 and not as 4294967295.
            return Out.Integer(static_cast<std::int32_t>(In.Le32()));
        case ArrayValue:
            // Array() and Element() call each other for nested arrays; the depth passed on is what
            // Array() checks against MaxDepth.
            return Array(depth + 1);
        case VariableValue:
            return Out.Add(In.Zstring());
        // Only Int64Value gets here, because both callers check the type with KnownValueType()
        // first.
        default:
            return Out.Integer(static_cast<std::int64_t>(In.LittleEndian(8)));
        }
    }

    // The later layout ends with named numbers; they are kept as an enum block after the root.
    void Enums()
    {
        const std::size_t start = In.Position();
        const std::uint32_t count = In.Le32();
        if (count > In.Left())
            return In.Fail({BinarizedFaultKind::EnumCountPast, count, start});
        if (count == 0)
            return;
        Out.Add("enum");
        Out.EndLine();
        Out.Add("{");
        Out.EndLine();
        for (std::uint32_t i = 0; i < count && !Stopped(); ++i) {
            Out.Indent(1);
            Out.Add(In.Zstring());
            Out.Add(" = ");
            Out.Integer(static_cast<std::int32_t>(In.Le32()));
            // The comma separates the items, so the last one goes without.
            Out.Add(i + 1 < count ? "," : "");
            Out.EndLine();
        }
        Out.Add("};");
        Out.EndLine();
    }

    Input In;
    TextOut Out;
    Layout Kind;
    std::uint32_t Version;
    // The strings in the order they first appear, as views into the input, whose bytes must
    // therefore outlive the Unfolder.
    std::vector<std::string_view> Table;
    std::vector<bool> BodyRead;
    Extent Only;
};

ConfigText TextOf(std::string_view bytes, Extent extent)
{
    if (!bytes.starts_with(Signature))
        return UnknownFormat();
    Input header(bytes);
    header.MoveTo(VersionAt);
    const std::uint32_t version = header.Le32();
    if (header.Failed())
        return Damaged(header.Damage());
    // Tested before the layouts, so that a version above 4 is an unknown format, while version 1
    // is reported below as damage.
    if (version > LastTableVersion)
        return UnknownFormat();
    if (version >= FirstTableVersion)
        return Unfolder(bytes, Layout::StringTable, version, extent).Run();
    if (version == 0) {
        // The third word is read only to make sure that the header is whole; OffsetRoot() reads it
        // again for its value. Version 0 with any other mark is reported as damage, "version 0".
        const std::uint32_t mark = header.Le32();
        (void)header.Le32();
        if (header.Failed())
            return Damaged(header.Damage());
        if (mark == OffsetLayoutMark)
            return Unfolder(bytes, Layout::BodyOffsets, version, extent).Run();
    }
    return Damaged({BinarizedFaultKind::UnknownVersion, version});
}

} // namespace

ConfigText TextOfBinarizedConfig(std::string_view bytes)
{
    return TextOf(bytes, Extent::Whole);
}

ConfigText PatchesTextOfBinarizedConfig(std::string_view bytes)
{
    return TextOf(bytes, Extent::PatchesOnly);
}

ConfigText MissionAddonsTextOfBinarizedConfig(std::string_view bytes)
{
    return TextOf(bytes, Extent::MissionAddons);
}

} // namespace archive
