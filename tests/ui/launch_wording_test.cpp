/*
 * Checks the sentences with which the window explains a refused launch, mod name, mod set file or
 * mod set name. Where bad input is enough, the core's own check is called with it and its refusal
 * goes to the matching wording function; refusals that depend on the machine or on a file are put
 * together by hand. SpokenLaunchTest runs four tables through one body, which sets the language
 * first and then calls the function of the case. The tests at the end take the same sentences
 * through the real window and read them from Prompts.Errors. The fixtures go back to English in
 * TearDown.
 */
#include "ui/launch_wording.h"

#include "form_test.h"
#include "launch/game_launch.h"
#include "platform/scoped_environment.h"
#include "ui/languages.h"
#include "ui/join_server_form.h"
#include "ui/mod_folders_form.h"

#include <QApplication>
#include <QComboBox>

#include <filesystem>
#include <functional>

namespace {

using launch::LaunchRefusalKind;
using testing_support::EnsureApplication;

// Stands at namespace scope because the helpers below and the lambdas in the tables, which capture
// nothing, have to reach it.
const platform::CodePageCodec Codec(1252);

// This overload takes the checks that yield no value, such as CheckModName; the template below
// takes those that yield one, such as ParseServerAddress. Both read error() directly, so the input
// of a case must be one that is refused.
QString Launch(const launch::LaunchStatus& refused)
{
    return ui::LaunchRefusalText(refused.error(), Codec);
}

// T is whatever the launch function would have returned on success. It plays no part in the
// wording, so one template serves both addresses and arguments.
template <class T>
QString Launch(const launch::LaunchResult<T>& refused)
{
    return ui::LaunchRefusalText(refused.error(), Codec);
}

// Builds refusals that would otherwise depend on the machine, such as a missing Steam. The text
// "the core's English" occurs in no expected sentence, so a wording that copied it and did not go
// by the kind would fail.
QString Refused(LaunchRefusalKind kind, std::string subject = {}, std::string folder = {}, platform::Reason cause = {})
{
    launch::LaunchRefusal refusal = launch::Refused(kind, platform::Failure("the core's English"), std::move(subject));
    refusal.Folder = std::move(folder);
    refusal.Cause = std::move(cause);
    return ui::LaunchRefusalText(refusal, Codec);
}

// A mod whose folder is a link that leads out of the game folder.
QString Unusable()
{
    launch::LaunchRefusal refusal = launch::Refused(launch::LaunchRefusalKind::ModUnusable, platform::Failure("english"), "@A");
    // The launch refusal just says that the mod is unusable; the reason is this nested load
    // problem with a kind of its own. Its Place keeps the default value, which the expected
    // sentence words as the game folder.
    refusal.Load = {platform::Failure("english"), mods::LoadProblemKind::LeadsOutside, "@A"};
    refusal.Load.Target = "/elsewhere/@A";
    return ui::LaunchRefusalText(refusal, Codec);
}

// CheckModName and ParseLoadSet give different values on success but share ModNameRefusal, so the
// template leaves T open.
template <class T>
QString ModName(const platform::Result<T, mods::ModNameRefusal>& refused)
{
    return ui::ModNameRefusalText(refused.error());
}

// Takes a view with its length, so that a NUL byte inside the text arrives. Refusals made this way
// come from bytes alone and name no file.
QString ModSet(std::string_view bytes)
{
    return ui::ModSetRefusalText(mods::ReadModSetText(bytes).error());
}

// Adds the path that a refusal from bytes lacks. With a path the sentence begins with the file:
// NoMod alone reads "nie wymienia żadnego moda", and with a path "/home/p/Coop.modset nie jest
// zestawem modów: nie wymienia żadnego moda".
mods::ModSetRefusal OfFile(mods::ModSetFault fault, platform::Reason cause)
{
    mods::ModSetRefusal refusal = {platform::Failure("the core's English"), fault};
    refusal.Path = "/home/p/Coop.modset";
    refusal.Cause = std::move(cause);
    return refusal;
}

// Nothing here opens a form, so the fixture asks for the Qt application itself.
class LaunchWordingTest : public testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// In English the window says what the command line says, but where its sentence reads better
// and where it writes out a control character of a mod name.
TEST_F(LaunchWordingTest, InEnglishTheWindowSaysWhatTheCoreSays)
{
    ui::SpeakLanguage(ui::English);
    // The refusals come from the real checks and not from Refused, because the comparison needs
    // the text that the core itself wrote. The last one plans a launch from a folder and a program
    // that are not there.
    const std::vector<launch::LaunchRefusal> refusals = {
        launch::CheckModName("").error(),         launch::CheckModName("@A;B").error(),
        launch::CheckModName("-x").error(),       launch::CheckModName("@A\nB").error(),
        launch::ParseServerAddress("").error(),   launch::ParseServerAddress("-h").error(),
        launch::ParseServerAddress("a\"b").error(), launch::ParseServerAddress("h:70000").error(),
        launch::ParseServerAddress("h:x").error(), launch::CheckServer({"h", {}, "a\nb"}).error(),
        launch::ParseServerAddress("[::1").error(), launch::ParseServerAddress("[::1]x").error(),
        launch::ParseServerAddress("h:").error(), launch::SplitArguments("\"-x").error(),
        launch::PlanLaunch({launch::Starter::Program, "/no/such/folder/", "/no/x.exe", {}}, {}).error(),
    };
    for (const launch::LaunchRefusal& refusal : refusals)
        EXPECT_EQ(ui::LaunchRefusalText(refusal, Codec).toStdString(), refusal.Text);

    // mods::CheckModName is a separate check from launch::CheckModName, with more rules and its
    // own type of refusal. In order the names are empty, hold the separator, name a drive, hold a
    // character Windows forbids, begin with a blank, are absolute, have an empty part, lead out,
    // and end in a dot.
    for (const char* name : {"", "@A;B", "C:@A", "@A|B", " @A", "/@A", "@A//B", "..", "@A."}) {
        const auto refused = mods::CheckModName(name);
        EXPECT_EQ(ModName(refused).toStdString(), refused.error().Text) << name;
    }
    for (const char* bytes : {"", "@A\n\xC3(", "@A\n@B;C\n"}) {
        const auto refused = mods::ReadModSetText(bytes);
        EXPECT_EQ(ui::ModSetRefusalText(refused.error()).toStdString(), refused.error().Text) << bytes;
    }
    // 65 characters are one more than the 64 bytes that a name may have.
    for (const std::string& name : {std::string(), std::string(65, 'x'), std::string("a|b"), std::string(" Coop")}) {
        const auto refused = settings::CheckModSetName(name);
        EXPECT_EQ(ui::ModSetNameRefusalText(refused.error()).toStdString(), refused.error().Text) << name;
    }
}

// As with the helpers above, the name has to be one that is refused, since error() is read without
// asking.
QString SetName(std::string_view name)
{
    return ui::ModSetNameRefusalText(settings::CheckModSetName(name).error());
}

// Worded is a function and not a finished text, because the tables are evaluated before any test
// body runs. A text made at that point would not be in the language of the case.
struct WordingCase {
    const char* Name;
    const char* Language;
    std::function<QString()> Worded;
    std::string Expected;
};

// Prints the name alone, which is enough to find the row; a std::function has no readable form.
void PrintTo(const WordingCase& c, std::ostream* out)
{
    *out << c.Name;
}

// SetUp and TearDown come from LaunchWordingTest, and the parameter is added beside them, so the
// four tables below share both the fixture and the body.
class SpokenLaunchTest : public LaunchWordingTest, public testing::WithParamInterface<WordingCase> {};

TEST_P(SpokenLaunchTest, EachRefusalIsWordedWithWhatItNames)
{
    // Must come before Worded is called, because the sentence is chosen during that call.
    ui::SpeakLanguage(GetParam().Language);
    EXPECT_EQ(GetParam().Worded().toStdString(), GetParam().Expected);
}

using enum LaunchRefusalKind;

// The quotation marks belong to the translation: „x“ in cs and de, „x” in pl, «x» in ru. Hosts,
// addresses and mod names are quoted in the sentence, but PasswordUncarried tells what is wrong
// without repeating the password. ":2302" has nothing before the colon, so its host is empty, and
// 70000 lies above the highest port, 65535. A cause such as "Permission denied" stays in English
// in every language.
INSTANTIATE_TEST_SUITE_P(
    Launch, SpokenLaunchTest,
    testing::Values(
        WordingCase{"ModNameEmpty", "cs", [] { return Launch(launch::CheckModName("")); }, "název modu je prázdný"},
        WordingCase{"ModNameSplits", "pl", [] { return Launch(launch::CheckModName("@A;B")); },
                    "nazwa moda „@A;B” zawiera „;”, który wiersz poleceń gry traktuje jako koniec moda"},
        WordingCase{"ModNameIsOption", "ru", [] { return Launch(launch::CheckModName("-x")); },
                    "имя мода «-x» начинается с «-», и игра приняла бы его за параметр"},
        // A control character is written out, so that the message stays one line.
        WordingCase{"ModNameUncarried", "de", [] { return Launch(launch::CheckModName("@A\nB")); },
                    "der Mod-Name „@A\\x0AB“ enthält ein Anführungszeichen, einen Zeilenumbruch oder ein anderes Steuerzeichen, "
                    "das die Befehlszeile des Spiels nicht tragen kann"},
        WordingCase{"HostEmpty", "de", [] { return Launch(launch::ParseServerAddress(":2302")); }, "der Host des Servers ist leer"},
        WordingCase{"HostIsOption", "cs", [] { return Launch(launch::ParseServerAddress("-connect")); },
                    "hostitel „-connect“ začíná „-“, což by hra brala jako parametr"},
        WordingCase{"HostUncarried", "ru", [] { return Launch(launch::ParseServerAddress("a b")); },
                    "хост «a b» содержит пробел, кавычку, перевод строки или другой управляющий символ, которых не бывает в имени "
                    "хоста"},
        WordingCase{"PortOutside", "pl", [] { return Launch(launch::ParseServerAddress("h:70000")); },
                    "port 70000 jest poza zakresem 1-65535"},
        WordingCase{"PortNotNumber", "cs", [] { return Launch(launch::ParseServerAddress("h:x1")); }, "port „x1“ není číslo"},
        WordingCase{"PasswordUncarried", "pl", [] { return Launch(launch::CheckServer({"h", {}, "se\"cret"})); },
                    "hasło zawiera cudzysłów, koniec wiersza lub inny znak sterujący, których wiersz poleceń gry nie przeniesie"},
        WordingCase{"AddressUnclosed", "de", [] { return Launch(launch::ParseServerAddress("[::1")); },
                    "die Adresse „[::1“ öffnet eine Klammer „[“, die sie nicht schließt"},
        WordingCase{"AddressAfterBracket", "ru", [] { return Launch(launch::ParseServerAddress("[::1]x")); },
                    "в адресе «[::1]x» после «]» стоит текст, который не является портом"},
        WordingCase{"AddressNoPort", "pl", [] { return Launch(launch::ParseServerAddress("h:")); },
                    "adres „h:” kończy się „:” bez portu"},
        WordingCase{"ArgumentsUnclosed", "cs", [] { return Launch(launch::SplitArguments("-name=\"Big")); },
                    "parametry „-name=\"Big“ otevírají uvozovky, které neuzavírají"},
        WordingCase{"SettingArgumentsUnclosed", "en", [] { return Refused(SettingArgumentsUnclosed, "\"-x"); },
                    "the Game program's arguments \"\"-x\" open a quote that they do not close"},
        WordingCase{"SettingArgumentsUnclosedInGerman", "de", [] { return Refused(SettingArgumentsUnclosed, "\"-x"); },
                    "die Argumente „\"-x“ des Spielprogramms öffnen ein Anführungszeichen, das sie nicht schließen"},
        WordingCase{"SteamMissing", "ru", [] { return Refused(SteamMissing); },
                    "Steam не найден: ни steam, ни flatpak нет в пути поиска (PATH)"},
        WordingCase{"WineMissing", "cs", [] { return Refused(WineMissing); },
                    "Wine není nainstalováno: wine není v cestě hledání (PATH)"},
        WordingCase{"ProgramMissing", "pl", [] { return Refused(ProgramMissing, "/games/OFP/ColdWarAssault.exe"); },
                    "nie znaleziono programu: /games/OFP/ColdWarAssault.exe"},
        // The system's reason stays in the system's words.
        WordingCase{"ProgramUnrunnable", "de",
                    [] { return Refused(ProgramUnrunnable, "/g/PoseidonGame", {}, platform::Failure("Permission denied")); },
                    "das Spielprogramm kann nicht gestartet werden: Permission denied"},
        WordingCase{"ProgramUnrunnableInEnglish", "en",
                    [] { return Refused(ProgramUnrunnable, "/g/PoseidonGame", {}, platform::Failure("Permission denied")); },
                    "the game's program cannot be started: Permission denied"},
        WordingCase{"NoStarter", "ru", [] { return Refused(NoStarter); }, "неизвестно, как запустить эту установку"},
        WordingCase{"GameFolderMissing", "cs", [] { return Refused(GameFolderMissing, "/games/OFP/"); },
                    "složka hry nebyla nalezena: /games/OFP/"},
        WordingCase{"ModMissing", "de", [] { return Refused(ModMissing, "@Gone", "/games/OFP/"); },
                    "die Mod @Gone ist weder im Spielordner /games/OFP/ noch im Ordner Mods des Remasters, und das Spiel würde "
                    "beim Start abbrechen"},
        WordingCase{"GameNotFound", "en", [] { return Refused(GameNotFound); },
                    "the game was not found; name its program in Options > Game program..."},
        WordingCase{"GameNotFoundInPolish", "pl", [] { return Refused(GameNotFound); },
                    "nie znaleziono gry; wskaż jej program w Opcje > Program gry..."},
        WordingCase{"NoGameProgram", "ru", [] { return Refused(NoGameProgram, "/games/OFP/"); },
                    "в /games/OFP/ нет программы игры (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe или "
                    "flashpoint.exe)"},
        // A mod folder that cannot be used is worded as the load of the mods words it.
        WordingCase{"ModUnusable", "de", [] { return Unusable(); },
                    "Der Mod-Ordner @A führt aus dem Spielordner hinaus (nach /elsewhere/@A) und wird daher nicht verwendet."}),
    [](const testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.Name); });

// "@A\..\.." enters @A, goes back with the first "..", and leaves the starting folder with the
// second. "@A;@a" counts as the same mod twice, so upper and lower case do not matter, and the
// sentence quotes the second spelling. The tab in "@A\tB" is written out as \x09. A Name such as
// Empty may recur in another table, because ModNames becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    ModNames, SpokenLaunchTest,
    testing::Values(
        WordingCase{"Empty", "de", [] { return ModName(mods::CheckModName("")); }, "Ein Mod-Name ist leer."},
        WordingCase{"Splits", "cs", [] { return ModName(mods::CheckModName("@A;B")); },
                    "Název modu „@A;B“ obsahuje „;“, kde hra dělí svůj řádek -mod."},
        WordingCase{"ControlCharacter", "ru", [] { return ModName(mods::CheckModName("@A\tB")); },
                    "Имя мода «@A\\x09B» содержит управляющий символ."},
        WordingCase{"Drive", "pl", [] { return ModName(mods::CheckModName("C:@A")); },
                    "Nazwa moda „C:@A” wskazuje dysk: mod to folder gry albo jej folderów modów."},
        WordingCase{"Forbidden", "de", [] { return ModName(mods::CheckModName("@A|B")); },
                    "Der Mod-Name „@A|B“ enthält „|“, das Windows in einem Ordnernamen nicht erlaubt."},
        WordingCase{"BlankAtEnd", "cs", [] { return ModName(mods::CheckModName("@A ")); },
                    "Název modu „@A “ začíná nebo končí mezerou, kterou by hra vzala jako součást názvu."},
        WordingCase{"Absolute", "ru", [] { return ModName(mods::CheckModName("/home/@A")); },
                    "Имя мода «/home/@A» — абсолютный путь: мод — это папка игры или её папок модов."},
        WordingCase{"EmptyPart", "pl", [] { return ModName(mods::CheckModName("@A//B")); },
                    "Nazwa moda „@A//B” ma pustą część między separatorami."},
        WordingCase{"LeadsOut", "de", [] { return ModName(mods::CheckModName("@A\\..\\..")); },
                    "Der Mod-Name „@A\\..\\..“ führt aus dem Ordner heraus, in dem er gesucht wird."},
        WordingCase{"PartEnd", "cs", [] { return ModName(mods::CheckModName("@A.")); },
                    "Název modu „@A.“ má část končící tečkou nebo mezerou, kterou Windows zahodí."},
        WordingCase{"LoadedByEdition", "en", [] { return ModName(mods::ParseLoadSet(game::Game::Resistance, "RES")); },
                    "The mod \"RES\" is loaded first by the Resistance edition itself."},
        WordingCase{"LoadedByEditionInRussian", "ru", [] { return ModName(mods::ParseLoadSet(game::Game::Resistance, "RES")); },
                    "Мод «RES» первым загружает само издание Resistance."},
        WordingCase{"Twice", "en", [] { return ModName(mods::ParseLoadSet(game::Game::OperationFlashpoint, "@A;@a")); },
                    "The mod \"@a\" is named twice."},
        WordingCase{"TwiceInPolish", "pl", [] { return ModName(mods::ParseLoadSet(game::Game::OperationFlashpoint, "@A;@a")); },
                    "Mod „@a” jest podany dwa razy."}),
    [](const testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    ModSets, SpokenLaunchTest,
    testing::Values(
        WordingCase{"NotText", "cs", [] { return ModSet(std::string("@A\n\0", 4)); },
                    "není to textový soubor (řádek 2 obsahuje bajt NUL)"},
        WordingCase{"NotUtf8", "de", [] { return ModSet("@A\n@\xC3("); }, "es ist kein UTF-8-Text (Zeile 2)"},
        // The name's own refusal is worded within the line's.
        WordingCase{"BadName", "ru", [] { return ModSet("# set\n@A\n@a\n"); }, "строка 3: Мод «@a» указан дважды."},
        WordingCase{"NoMod", "pl", [] { return ModSet("# nothing\n"); }, "nie wymienia żadnego moda"},
        WordingCase{"Unreadable", "de",
                    [] { return ui::ModSetRefusalText(OfFile(mods::ModSetFault::Unreadable, platform::Failure("Permission denied"))); },
                    "/home/p/Coop.modset kann nicht als Mod-Satz gelesen werden: Permission denied"},
        WordingCase{"Unwritable", "cs",
                    [] { return ui::ModSetRefusalText(OfFile(mods::ModSetFault::Unwritable, platform::Failure("No space left on device"))); },
                    "/home/p/Coop.modset nelze zapsat: No space left on device"},
        WordingCase{"OfAFile", "pl", [] { return ui::ModSetRefusalText(OfFile(mods::ModSetFault::NoMod, {})); },
                    "/home/p/Coop.modset nie jest zestawem modów: nie wymienia żadnego moda"}),
    [](const testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.Name); });

// TooLong states the limit and does not repeat the name, while Forbidden, BlankAtEnd and Unknown
// quote it. "a=b" is refused for its "=", and "Coop " for the blank at its end.
INSTANTIATE_TEST_SUITE_P(
    ModSetNames, SpokenLaunchTest,
    testing::Values(WordingCase{"Empty", "ru", [] { return SetName(""); }, "У набора модов должно быть имя."},
                    WordingCase{"TooLong", "cs", [] { return SetName(std::string(65, 'x')); },
                                "Název sady modů má nejvýše 64 bajtů."},
                    WordingCase{"Forbidden", "de", [] { return SetName("a=b"); },
                                "Der Name des Mod-Satzes „a=b“ enthält „|“, „=“ oder ein Steuerzeichen."},
                    WordingCase{"BlankAtEnd", "pl", [] { return SetName("Coop "); },
                                "Nazwa zestawu modów „Coop ” zaczyna się lub kończy spacją."},
                    WordingCase{"Unknown", "cs",
                                [] {
                                    // Unknown means that no set has the name, and not that the
                                    // name is malformed, so this refusal is put together by hand.
                                    // The text "none" does not show up in the Czech sentence,
                                    // which uses the kind and the name.
                                    return ui::ModSetNameRefusalText(
                                        settings::ModSetNameRefusal{platform::NotFound("none"), settings::ModSetNameFault::Unknown, "Coop"});
                                },
                                "Žádná sada modů se nejmenuje „Coop“."}),
    [](const testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.Name); });

// The game installed in the test's prefix, with a search path of the test's own that has no wine.
class SpokenPlayTest : public testing_support::FormTest {
protected:
    // The base class is constructed first, so Environment is ready here, and the folder and PATH
    // are in place before a test body calls Start.
    SpokenPlayTest()
    {
        // The folder stays empty. As the whole of PATH it makes the search for wine fail even on a
        // machine that has it installed.
        std::filesystem::create_directories(Environment.Root / "bin");
        // The game has to be found, or the refusal would be about the game and not about Wine. Its
        // content is just MZ, the two bytes with which a Windows program begins.
        Environment.Root.Write("prefix/drive_c/Games/OFP/ColdWarAssault.exe", "MZ");
        Variables.Set("PATH", Environment.Root / "bin");
    }

    void TearDown() override { ui::SpeakLanguage(ui::English); }

    testing_support::ScopedEnvironment Variables;
};

// What the window shows is in the chosen language, with the host as it was typed.
TEST_F(SpokenPlayTest, PlayAndJoinServerSayWhyInTheLanguage)
{
    ui::SpeakLanguage("de");
    auto form = Start();
    form->Play1->trigger();
    // The language changes while the form is open, and the second message comes out in Czech. A
    // refusal is thus worded when it is shown and not when the form is made.
    ui::SpeakLanguage("cs");
    // The dialog is modal and runs its own event loop inside the trigger below, which does not
    // return until it closes. The timer is therefore started first and fires within that loop;
    // started afterwards, it would come too late to close the dialog.
    QTimer::singleShot(0, [] {
        auto* join = qobject_cast<ui::TJoinServerForm*>(QApplication::activeModalWidget());
        // Leaves the lambda and not the test, as a fatal assertion returns from the function that
        // it stands in.
        ASSERT_NE(join, nullptr);
        // Set as typed text and not picked from the list. The leading "-" gets the host refused,
        // and the message must quote the whole of "-connect=x".
        join->HostBox->setEditText("-connect=x");
        join->accept();
    });
    form->JoinServer1->trigger();
    // The Play error comes first. Each entry is a heading in the language of its moment, followed
    // by the worded refusal.
    EXPECT_EQ(Prompts.Errors, (std::vector<std::string>{
                                  "Das Spiel kann nicht gestartet werden: Wine ist nicht installiert: wine liegt nicht im Suchpfad (PATH)",
                                  "Nelze se připojit k serveru: hostitel „-connect=x“ začíná „-“, což by hra brala jako parametr"}));
}

// A mod set file that is none is refused in the language, naming the file and its line.
TEST_F(SpokenPlayTest, ImportingAModSetThatIsNoneSaysWhyInTheLanguage)
{
    ui::SpeakLanguage("pl");
    const std::string file = Environment.Root / "Coop.modset";
    Environment.Root.Write("Coop.modset", "@ECP\n@A;@B\n");
    auto form = Start();
    form->ModFolders1->trigger();
    // Unlike the join dialog, this window leaves the trigger free to return while it is open, so
    // the test finds it among the children of the form and needs no timer.
    auto* window = form->findChild<ui::TModFoldersForm*>();
    ASSERT_NE(window, nullptr);
    // Queued before the click, because the button asks for the file while the click is handled.
    Prompts.OpenAnswers.push_back({file});
    window->ImportButton->click();
    // Three wordings are nested here: the file that is no mod set, the line in it, and the refusal
    // of the mod name on that line.
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{file + " nie jest zestawem modów: wiersz 2: Nazwa moda „@A;@B” zawiera "
                                                              "„;”, w którym gra dzieli swoją linię -mod."});
}

TEST_F(SpokenPlayTest, AModSetNameThatCannotBeKeptIsRefusedInTheLanguage)
{
    ui::SpeakLanguage("ru");
    auto form = Start();
    form->ModFolders1->trigger();
    auto* window = form->findChild<ui::TModFoldersForm*>();
    ASSERT_NE(window, nullptr);
    // The answer to the question for a name, queued before the button asks. The "|" in it is one
    // of the characters that a set name may not hold.
    Prompts.TextAnswers.push_back("Coop|WW2");
    window->SaveAsButton->click();
    // The whole list is compared, so the refusal must be reported once and no other error may
    // follow it.
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Имя набора модов «Coop|WW2» содержит «|», «=» или управляющий символ."});
}

} // namespace
