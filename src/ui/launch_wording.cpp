#include "ui/launch_wording.h"

#include "launch/game_launch.h"
#include "ui/load_wording.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QCoreApplication>

namespace ui {

namespace {

constexpr const char* Context = "ui::LaunchWording";

QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// A name, host or argument typed or listed, as the core writes it into a message.
QString Shown(const std::string& bytes)
{
    return ToDisplay(launch::Escaped(bytes));
}

QString SaidOf(const char* text, const std::string& subject)
{
    return Said(text).arg(Shown(subject));
}

QString ModNameSaid(const char* text, const mods::ModNameRefusal& refusal)
{
    return Said(text).arg(Shown(refusal.Name));
}

} // namespace

QString LaunchRefusalText(const launch::LaunchRefusal& refusal, const platform::CodePageCodec& codec)
{
    using enum launch::LaunchRefusalKind;
    const std::string& subject = refusal.Subject;
    switch (refusal.Refusal) {
    case ModNameEmpty: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "a mod name is empty"));
    case ModNameSplits:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording",
                                        "the mod name \"%1\" holds a \";\", which the game's line takes for the end of a mod"),
                      subject);
    case ModNameIsOption:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording",
                                        "the mod name \"%1\" begins with \"-\", which the game would read as an option"),
                      subject);
    case ModNameUncarried:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the mod name \"%1\" holds a double quote, a line break or another "
                                                             "control character, which the game's line cannot carry"),
                      subject);
    case HostEmpty: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the server's host is empty"));
    case HostIsOption:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the host \"%1\" begins with \"-\", which the game would read as an option"),
                      subject);
    case HostUncarried:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the host \"%1\" holds a blank, a double quote, a line break or "
                                                             "another control character, which no host has"),
                      subject);
    case PortOutside: return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the port %1 is outside 1-65535"), subject);
    case PortNotNumber: return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the port \"%1\" is not a number"), subject);
    case PasswordUncarried:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the password holds a double quote, a line break or another control "
                                                           "character, which the game's line cannot carry"));
    case AddressUnclosed:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the address \"%1\" opens a \"[\" that it does not close"), subject);
    case AddressAfterBracket:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the address \"%1\" has text after its \"]\" that is not a port"),
                      subject);
    case AddressNoPort:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the address \"%1\" ends with \":\" and no port"), subject);
    case ArgumentsUnclosed:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording", "the arguments \"%1\" open a quote that they do not close"), subject);
    case SettingArgumentsUnclosed:
        return SaidOf(QT_TRANSLATE_NOOP("ui::LaunchWording",
                                        "the Game program's arguments \"%1\" open a quote that they do not close"),
                      subject);
    case SteamMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording",
                                      "Steam was not found: neither steam nor flatpak is on the search path (PATH)"));
    case WineMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "Wine is not installed: wine is not on the search path (PATH)"));
    case ProgramMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the program was not found: %1")).arg(ToDisplayPath(subject));
    case ProgramUnrunnable:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the game's program cannot be started: %1")).arg(ReasonText(refusal.Cause));
    case NoStarter: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "no way to start this install is known"));
    case GameFolderMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the game folder was not found: %1")).arg(ToDisplayPath(subject));
    case ModMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the mod %1 is not in the game folder %2 nor in the remaster's Mods, "
                                                           "and the game would stop at its start"))
            .arg(Shown(subject), ToDisplayPath(refusal.Folder));
    case GameNotFound:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "the game was not found; name its program in Options > Game program..."));
    case NoGameProgram:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "no game program (ColdWarAssault.exe, FlashpointResistance.exe, "
                                                           "OperationFlashpoint.exe or flashpoint.exe) in %1"))
            .arg(ToDisplayPath(subject));
    case ModUnusable: return LoadProblemText(refusal.Load, codec);
    }
    return ReasonText(refusal);
}

QString ModNameRefusalText(const mods::ModNameRefusal& refusal)
{
    using enum mods::ModNameFault;
    switch (refusal.Fault) {
    case Empty: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "A mod name is empty."));
    case Splits:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" holds a \";\", where the game splits its mod line."),
                           refusal);
    case ControlCharacter:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" holds a control character."), refusal);
    case Drive:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" names a drive: a mod is a folder of the game "
                                                                  "or of its mods folders."),
                           refusal);
    case Forbidden:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording",
                                             "The mod name \"%1\" holds \"%2\", which Windows does not allow in a folder name."),
                           refusal)
            .arg(QChar::fromLatin1(refusal.Character));
    case BlankAtEnd:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" begins or ends with a blank, which the game "
                                                                  "would take as part of the name."),
                           refusal);
    case Absolute:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" is an absolute path: a mod is a folder of the "
                                                                  "game or of its mods folders."),
                           refusal);
    case EmptyPart:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" has an empty part between separators."),
                           refusal);
    case LeadsOut:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" leads out of the folder it is looked up in."),
                           refusal);
    case PartEnd:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod name \"%1\" has a part that ends with a dot or a blank, "
                                                                  "which Windows drops."),
                           refusal);
    case LoadedByEdition:
        return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod \"%1\" is loaded first by the Resistance edition itself."),
                           refusal);
    case Twice: return ModNameSaid(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod \"%1\" is named twice."), refusal);
    }
    return ReasonText(refusal);
}

QString ModSetRefusalText(const mods::ModSetRefusal& refusal)
{
    using enum mods::ModSetFault;
    const QString path = ToDisplayPath(refusal.Path);
    QString why;
    switch (refusal.Fault) {
    case Unreadable:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "%1 cannot be read as a mod set: %2")).arg(path, ReasonText(refusal.Cause));
    case Unwritable:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "%1 cannot be written: %2")).arg(path, ReasonText(refusal.Cause));
    case NotText:
        why = Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "it is not a text file (line %1 holds a NUL byte)")).arg(refusal.Line);
        break;
    case NotUtf8: why = Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "it is not UTF-8 text (line %1)")).arg(refusal.Line); break;
    case BadName:
        why = Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "line %1: %2")).arg(QString::number(refusal.Line), ModNameRefusalText(refusal.Name));
        break;
    case NoMod: why = Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "it names no mod")); break;
    }
    if (refusal.Path.empty())
        return why;
    return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "%1 is not a mod set: %2")).arg(path, why);
}

QString ModSetNameRefusalText(const settings::ModSetNameRefusal& refusal)
{
    using enum settings::ModSetNameFault;
    const QString name = Shown(refusal.Name);
    switch (refusal.Fault) {
    case Empty: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "A mod set needs a name."));
    case TooLong:
        return QCoreApplication::translate(Context, QT_TRANSLATE_N_NOOP("ui::LaunchWording", "A mod set's name is at most %n bytes long."),
                                           "", static_cast<int>(settings::LongestModSetName));
    case Forbidden:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod set name \"%1\" holds \"|\", \"=\" or a control character."))
            .arg(name);
    case BlankAtEnd:
        return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "The mod set name \"%1\" begins or ends with a blank.")).arg(name);
    case Unknown: return Said(QT_TRANSLATE_NOOP("ui::LaunchWording", "No mod set is named \"%1\".")).arg(name);
    }
    return ReasonText(refusal);
}

} // namespace ui
