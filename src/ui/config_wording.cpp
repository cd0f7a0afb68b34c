/*
 * Turns a fault found while reading a config into one translated sentence for the user. The kind
 * of fault picks the sentence, and the fault's other fields fill its gaps: names, counts, a cause,
 * or what the parser expected. The place in the text is then added behind it and the member's name
 * in front, unless the sentence already names it. Names and tokens arrive as bytes and pass
 * through the codec before they are shown.
 */
#include "ui/config_wording.h"

#include "ui/messages.h"
#include "ui/reader_wording.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

// This must equal the context written out in each QT_TRANSLATE macro below. Qt's extraction tool
// reads the literal there, while the lookup at run time uses this constant, so a mismatch leaves
// the text untranslated.
constexpr const char* Context = "ui::ConfigWording";

// The default count of -1 tells Qt that the text has no plural, and %n is then left as it stands.
// A sentence with %n therefore has to pass its count.
QString Said(const char* text, int count = -1)
{
    return QCoreApplication::translate(Context, text, "", count);
}

// Qt takes plural counts as int, so a larger value is capped and not wrapped. With a 32-bit int,
// 3000000000 is shown as 2147483647; a plain cast would give a negative number.
int CountOf(std::size_t value)
{
    return static_cast<int>(std::min<std::size_t>(value, INT_MAX));
}

// Keeps only references to the fault and the codec, so both must outlive it. ConfigFaultText uses
// it as a temporary within one expression.
class Wording final {
public:
    Wording(const archive::ConfigFault& fault, const platform::CodePageCodec& codec) : Fault(fault), Codec(codec) {}

    [[nodiscard]] QString Whole() const
    {
        QString text = Own();
        // Both values go into one arg call, which fills the markers in a single pass. Chained
        // calls would also replace a %2 that happened to occur in the text just put in.
        if (Fault.Place)
            text = Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 (%2)")).arg(text, PlaceText(*Fault.Place));
        if (!Fault.Member.empty() && !NamesItsMember())
            text = Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: %2")).arg(Shown(Fault.Member), text);
        return text;
    }

private:
    const archive::ConfigFault& Fault;
    const platform::CodePageCodec& Codec;

    [[nodiscard]] QString Shown(const std::string& bytes) const { return QString::fromStdString(Codec.ToUtf8(bytes)); }
    [[nodiscard]] QString Member() const { return Shown(Fault.Member); }

    // The kinds whose own sentence names the member or file.
    [[nodiscard]] bool NamesItsMember() const
    {
        using archive::ConfigFaultKind;
        // This list has to match the sentences in Own that use Member(). A kind missing here would
        // show its name twice, and one listed wrongly would lose it.
        switch (Fault.Fault) {
        case ConfigFaultKind::MemberEncrypted:
        case ConfigFaultKind::MemberDamaged:
        case ConfigFaultKind::MemberTooLarge:
        case ConfigFaultKind::MemberUnreadable:
        case ConfigFaultKind::Binarized:
        case ConfigFaultKind::FileUnreadable:
        case ConfigFaultKind::FileTooLarge: return true;
        default: return false;
        }
    }

    [[nodiscard]] QString PlaceText(const archive::TextPlace& place) const
    {
        // A place without a line is worded as the end of the text, and its member is then not
        // named.
        if (!place.Line)
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "at the end of the text"));
        return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1, line %2"))
            .arg(Shown(place.Member))
            .arg(static_cast<qulonglong>(*place.Line));
    }

    // The sentences have no capital at the start and no full stop, because Whole may put a name
    // before them and a place after them.
    [[nodiscard]] QString Own() const
    {
        using archive::ConfigFaultKind;
        switch (Fault.Fault) {
        case ConfigFaultKind::ArchiveUnopened:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the archive cannot be read: %1")).arg(ReasonText(Fault.Cause));
        case ConfigFaultKind::ArchiveNotOpened: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the archive cannot be opened"));
        case ConfigFaultKind::NotAnArchive:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording",
                                          "the archive cannot be read: it is not a PBO archive, or its table of members is cut short"));
        case ConfigFaultKind::ArchiveCutShort:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording",
                                          "the archive is cut short: its members' data run past the end of the file"));
        case ConfigFaultKind::MemberEncrypted:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 is encrypted and cannot be shown")).arg(Member());
        case ConfigFaultKind::MemberDamaged: return PackedDamageText(Fault.Packing, Member());
        case ConfigFaultKind::MemberTooLarge:
        case ConfigFaultKind::FileTooLarge:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 is too large to be read")).arg(Member());
        case ConfigFaultKind::MemberUnreadable: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 cannot be read")).arg(Member());
        // A format that is not supported is kept apart from damage, so that an intact file is not
        // called broken.
        case ConfigFaultKind::Binarized:
            if (Fault.Binarized.Kind == archive::BinarizedFaultKind::UnknownFormat)
                return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 is binarized in a format that Brimvale does not read"))
                    .arg(Member());
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: the binarized config is damaged (%2)"))
                .arg(Member(), BinarizedDamageText(Fault.Binarized));
        case ConfigFaultKind::ReadingStopped: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the reading was stopped"));
        // Number is put in as it is, and its unit depends on the kind: megabytes here, bytes for
        // ExpandedTooLarge, and a plain count for includes, lookups and nested defines.
        case ConfigFaultKind::ReadingTooLarge:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "reading the archive would take more than %1 MB"))
                .arg(static_cast<qulonglong>(Fault.Number));
        // The N form of the macro marks a text with plural forms. A Number of 64 gives "it
        // includes more than 64 files", and a translation can choose its word form by that count.
        case ConfigFaultKind::TooManyIncludes:
            return Said(QT_TRANSLATE_N_NOOP("ui::ConfigWording", "it includes more than %n files"), CountOf(Fault.Number));
        case ConfigFaultKind::TooManyLookups:
            return Said(QT_TRANSLATE_N_NOOP("ui::ConfigWording", "it looks up more than %n members of the archive"),
                        CountOf(Fault.Number));
        case ConfigFaultKind::ExpandedTooLarge:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "its includes and defines make more than %1 bytes of text"))
                .arg(static_cast<qulonglong>(Fault.Number));
        case ConfigFaultKind::DefinesTooDeep:
            return Said(QT_TRANSLATE_N_NOOP("ui::ConfigWording", "its defines nest more than %n deep"), CountOf(Fault.Number));
        case ConfigFaultKind::ArgumentsNotClosed:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the arguments of the define %1 are not closed"))
                .arg(Shown(Fault.Name));
        case ConfigFaultKind::TextEndsInClass: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the text ends inside a class"));
        case ConfigFaultKind::StrayBrace: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a '}' closes no class"));
        case ConfigFaultKind::DefineForClass:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a define with arguments stands where a class is expected"));
        case ConfigFaultKind::Unexpected:
            // No token means that the text ran out, so there is nothing to quote. With the token ;
            // and '=' expected after scope, the other branch gives "';' stands where '=' after
            // scope should be".
            if (!Fault.Token)
                return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "the text ends where %1 should be")).arg(ExpectedText());
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "'%1' stands where %2 should be"))
                .arg(Shown(*Fault.Token), ExpectedText());
        case ConfigFaultKind::FileUnreadable:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1 cannot be read: %2")).arg(Member(), ReasonText(Fault.Cause));
        }
        // A kind without a case above falls back to the fault's own text, converted by the codec
        // but not translated.
        return QString::fromStdString(Codec.ToUtf8(Fault.Text));
    }

    // Gives a phrase, not a sentence, for the gap in the two Unexpected texts of Own. Name is what
    // the expected thing follows, such as units in "'=' or '+=' after units[]"; the phrases
    // without a marker leave it out.
    [[nodiscard]] QString ExpectedText() const
    {
        using archive::ExpectedThing;
        const QString name = Shown(Fault.Name);
        switch (Fault.Expected) {
        case ExpectedThing::Entry: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "an entry"));
        case ExpectedThing::ClassName: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a class name"));
        case ExpectedThing::BaseClassName: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a base class name"));
        case ExpectedThing::ClassBody:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "'{' or ';' after class %1")).arg(name);
        case ExpectedThing::DeletedClassName:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a class name after delete"));
        case ExpectedThing::Assign: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "'=' after %1")).arg(name);
        case ExpectedThing::ArrayBracket: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "']' after %1[")).arg(name);
        case ExpectedThing::ArrayAssign:
            return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "'=' or '+=' after %1[]")).arg(name);
        case ExpectedThing::ArrayBrace: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "'{' after %1[] =")).arg(name);
        case ExpectedThing::ArraySeparator: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "',' or '}' in an array"));
        case ExpectedThing::Value: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "a value"));
        }
        return {};
    }
};

} // namespace

// Expects the member's name already converted for display. Each sentence here includes it, which
// is why MemberDamaged counts as naming its member.
QString PackedDamageText(archive::PackedDamage damage, const QString& member)
{
    using archive::PackedDamage;
    switch (damage) {
    case PackedDamage::EndsEarly: return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: its packed data end early")).arg(member);
    case PackedDamage::Checksum:
        return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: its packed data do not match their checksum")).arg(member);
    case PackedDamage::MatchBeforeStart:
        return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: its packed data refer to bytes before their start")).arg(member);
    case PackedDamage::ImpossibleSizes:
        return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: its sizes in the archive's table cannot be right")).arg(member);
    case PackedDamage::NegativeSize:
        return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: a size in the archive's table is below 0")).arg(member);
    // Other shares the general sentence below with any value that has no case here.
    case PackedDamage::Other: break;
    }
    return Said(QT_TRANSLATE_NOOP("ui::ConfigWording", "%1: its packed data are damaged")).arg(member);
}

QString ConfigFaultText(const archive::ConfigFault& fault, const platform::CodePageCodec& codec)
{
    return Wording(fault, codec).Whole();
}

} // namespace ui
