#include "ui/reader_wording.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

constexpr const char* Context = "ui::ReaderWording";

QString Said(const char* text, int count = -1)
{
    return QCoreApplication::translate(Context, text, "", count);
}

// A count for the plural form; what the readers count stays far below this, as every input they
// read is capped long before.
int CountOf(std::uint64_t value)
{
    return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

} // namespace

QString BinarizedDamageText(const archive::BinarizedDamage& damage)
{
    using archive::BinarizedFaultKind;
    const auto value = static_cast<qulonglong>(damage.Value);
    const auto at = static_cast<qulonglong>(damage.At);
    const int limit = CountOf(damage.Limit);
    switch (damage.Kind) {
    case BinarizedFaultKind::UnknownFormat: return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "not a format that Brimvale reads"));
    case BinarizedFaultKind::UnknownVersion:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "version %1, which has no known layout")).arg(value);
    case BinarizedFaultKind::CutShort: return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "cut short at byte %1")).arg(at);
    case BinarizedFaultKind::CutShortInString:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "cut short in a string at byte %1")).arg(at);
    case BinarizedFaultKind::NumberTooLong:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "a number at byte %1 runs over five bytes")).arg(at);
    case BinarizedFaultKind::TextTooLarge:
        return Said(QT_TRANSLATE_N_NOOP("ui::ReaderWording", "its text would be over %n times its size"), limit);
    case BinarizedFaultKind::StringIndexPast:
        return Said(QT_TRANSLATE_N_NOOP("ui::ReaderWording", "string index %1 at byte %2 is past the %n strings read"), limit)
            .arg(value)
            .arg(at);
    case BinarizedFaultKind::CountPast:
        return Said(QT_TRANSLATE_N_NOOP("ui::ReaderWording", "the count %1 at byte %2 is larger than the %n bytes left"), limit)
            .arg(value)
            .arg(at);
    case BinarizedFaultKind::UnknownEntryType:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "unknown entry type %1 at byte %2")).arg(value).arg(at);
    case BinarizedFaultKind::UnknownArrayFlag:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "unknown array flag %1 at byte %2")).arg(value).arg(at);
    case BinarizedFaultKind::UnknownValueType:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "unknown value type %1 at byte %2")).arg(value).arg(at);
    case BinarizedFaultKind::UnknownElementType:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "unknown element type %1 at byte %2")).arg(value).arg(at);
    case BinarizedFaultKind::ClassOffsetOutside:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "the class offset %1 at byte %2 is outside the file")).arg(value).arg(at);
    case BinarizedFaultKind::ClassBodyTwice:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "the class body at byte %1 is reached twice")).arg(at);
    case BinarizedFaultKind::ClassesTooDeep:
        return Said(QT_TRANSLATE_N_NOOP("ui::ReaderWording", "classes nested over %n deep"), limit);
    case BinarizedFaultKind::ArraysTooDeep:
        return Said(QT_TRANSLATE_N_NOOP("ui::ReaderWording", "arrays nested over %n deep"), limit);
    case BinarizedFaultKind::EnumOffsetOutside:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "the enum offset %1 is outside the file")).arg(value);
    case BinarizedFaultKind::EnumCountPast:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "the enum count %1 at byte %2 is larger than the bytes left"))
            .arg(value)
            .arg(at);
    }
    return {};
}

QString HeaderRefusalText(archive::HeaderRefusalKind kind, const QString& archive, const QString& value)
{
    switch (kind) {
    case archive::HeaderRefusalKind::LaterPboVersion:
        return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "%1: its header has the pboVersion \"%2\" of an archive packed for a "
                                                            "later game, so the game skips it"))
            .arg(archive, value);
    case archive::HeaderRefusalKind::OtherProduct: break;
    }
    return Said(QT_TRANSLATE_NOOP("ui::ReaderWording", "%1: its header names the product \"%2\", not this game, so the game skips it"))
        .arg(archive, value);
}

} // namespace ui
