/*
 * Checks which language the window picks and whether its texts come out in that language, from
 * button captions and counts to refusals, journal entries and mission notes. Nearly every suite
 * runs one body over a table: the body calls ui::SpeakLanguage, gets a text from the form, a table
 * model or a wording function, and compares it with the literal of the case. The spoken language
 * outlives a single test, so the tests that set it go back to English in TearDown or in their own
 * last lines. The last test leaves it alone and follows the language setting through the menu, the
 * settings file and a second start.
 */
#include "ui/languages.h"

#include "form_test.h"
#include "ui/journal_wording.h"
#include "ui/load_wording.h"
#include "ui/messages.h"
#include "ui/mission_table_model.h"
#include "platform/scoped_environment.h"

#include <QActionGroup>
#include <QMenu>

#include <filesystem>
#include <map>

namespace {

using Variables = std::map<std::string, std::string>;

// The lookup keeps a reference to the map and copies nothing, so the map has to outlive it. The
// callers pass a named local or the map inside the test parameter, and both last longer than the
// call that uses the lookup.
ui::EnvironmentLookup LookupIn(const Variables& variables)
{
    return [&variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        // A missing name gives nullopt while a variable set to "" gives an empty string. The two
        // must stay apart here, or the case EmptyCountsAsUnset would no longer show that
        // SystemLanguage itself skips an empty LC_ALL.
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

// Environment is the complete set of variables that the lookup can see, so the locale of the
// machine running the tests has no influence. Language is the expected code, without country,
// encoding or modifier.
struct LocaleCase {
    const char* Name;
    Variables Environment;
    const char* Language;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LocaleCase. Without it a failing case would be printed as the raw bytes of the struct. The
// other PrintTo functions here serve their own case types in the same way.
void PrintTo(const LocaleCase& localeCase, std::ostream* out)
{
    *out << localeCase.Name;
}

class SystemLanguageTest : public testing::TestWithParam<LocaleCase> {};

// The cases pin an order: LC_ALL goes before LC_MESSAGES, and both go before LANG. The LANGUAGE
// list counts once one of these names a real locale, not with C or with nothing set. For LANGUAGE
// "fr:de_DE:cs" with LANG "cs_CZ.UTF-8", fr is passed over as not spoken, de_DE is cut to de and
// wins, and the cs after it is not reached.
TEST_P(SystemLanguageTest, FollowsTheLocaleAsGettextDoes)
{
    EXPECT_EQ(ui::SystemLanguage(LookupIn(GetParam().Environment)), GetParam().Language);
}

// The lambda at the end turns Name into the last part of the test's name, so a Name must be unique
// in this table and made of letters, digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageTest,
    testing::Values(
        LocaleCase{"NothingSet", {}, "en"},
        LocaleCase{"Lang", {{"LANG", "cs_CZ.UTF-8"}}, "cs"},
        LocaleCase{"LangWithModifier", {{"LANG", "de_AT.ISO-8859-15@euro"}}, "de"},
        LocaleCase{"LanguageAlone", {{"LANG", "pl"}}, "pl"},
        LocaleCase{"MessagesOverLang", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "pl"},
        LocaleCase{"AllOverMessages", {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "ru"},
        LocaleCase{"EmptyCountsAsUnset", {{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
        LocaleCase{"UnspokenIsEnglish", {{"LANG", "fr_FR.UTF-8"}}, "en"},
        LocaleCase{"ListFirstSpoken", {{"LANGUAGE", "fr:de_DE:cs"}, {"LANG", "cs_CZ.UTF-8"}}, "de"},
        // gettext falls back to the untranslated texts, not to LANG, when the list names none.
        LocaleCase{"ListOfUnspoken", {{"LANGUAGE", "fr:it"}, {"LANG", "cs_CZ.UTF-8"}}, "en"},
        LocaleCase{"ListIgnoredInC", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "en"},
        LocaleCase{"ListIgnoredWithoutLocale", {{"LANGUAGE", "ru"}}, "en"}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.Name); });

TEST(ChosenLanguageTest, TheSettingOverridesTheLocaleWhenItNamesALanguageSpoken)
{
    // A named variable and not a temporary, because the lookups made from it below refer to this
    // map.
    const Variables german{{"LANG", "de_DE.UTF-8"}};
    EXPECT_EQ(ui::ChosenLanguage("cs", LookupIn(german)), "cs");
    // English is a choice of its own and not the lack of one: the setting "en" wins over the
    // German locale.
    EXPECT_EQ(ui::ChosenLanguage("en", LookupIn(german)), "en");
    EXPECT_EQ(ui::ChosenLanguage("", LookupIn(german)), "de");
    // A code that is not spoken is handled like the empty setting, so the locale decides and gives
    // "de" in both cases.
    EXPECT_EQ(ui::ChosenLanguage("xx", LookupIn(german)), "de");
}

// The window in a language: its captions, and its counts with the digits grouped as the language
// groups them. The counts leave out the word for files, which would wrap them in the Info box.
struct CountCase {
    const char* Language;
    std::uint64_t Files;
    const char* Hide;
    const char* Count;
};

void PrintTo(const CountCase& countCase, std::ostream* out)
{
    *out << countCase.Language << " " << countCase.Files;
}

// The parameter comes through WithParamInterface because FormTest already is a testing::Test;
// TestWithParam would bring in that base a second time. The other form suites with a parameter are
// built alike.
class SpokenWindowTest : public testing_support::FormTest, public testing::WithParamInterface<CountCase> {
protected:
    // GoogleTest runs TearDown even when a fatal assertion has ended the body, so a failing case
    // does not leave its language to the tests after it.
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

TEST_P(SpokenWindowTest, CaptionsAndCountsAreThoseOfTheLanguage)
{
    const auto& c = GetParam();
    // The language is set before Start, because the form takes its captions when it is made.
    ui::SpeakLanguage(c.Language);
    const auto form = Start();
    // The statistics are handed straight to the form with nothing but Files filled in, so a count
    // of 30000 needs no addons on disk.
    folder::Statistics stats;
    stats.Files = c.Files;
    form->SearchStatistics(stats);
    // toStdString gives UTF-8, so the expected literals are compared byte by byte, accents and
    // Cyrillic letters included.
    EXPECT_EQ(form->Hbtn->text().toStdString(), c.Hide);
    EXPECT_EQ(form->Label1->text().toStdString(), c.Count);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpokenWindowTest,
                         testing::Values(CountCase{"en", 1, "Hide", "Active: 1 files"},
                                         CountCase{"en", 1234, "Hide", "Active: 1,234 files"},
                                         CountCase{"cs", 3000, "Skrýt", "Aktivní: 3\u00a0000"},
                                         // Polish groups the digits only from five on.
                                         CountCase{"pl", 3000, "Ukryj", "Aktywne: 3000"},
                                         CountCase{"pl", 30000, "Ukryj", "Aktywne: 30\u00a0000"},
                                         CountCase{"ru", 1000, "Выкл.", "Активные: 1\u00a0000"},
                                         CountCase{"de", 1000, "Aus", "Aktiv: 1.000"}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             // The language alone would not be unique, as en and pl occur twice;
                             // with the count the names become en_1, en_1234, pl_3000 and so on.
                             return std::string(info.param.Language) + "_" + std::to_string(info.param.Files);
                         });

// Each language's plural forms, as the question before moving several addons to the trash counts them.
struct PluralCase {
    // Files is the number of addons that the test really creates and selects, and Question is the
    // complete text that the form must then ask.
    const char* Language;
    int Files;
    const char* Question;
};

void PrintTo(const PluralCase& pluralCase, std::ostream* out)
{
    *out << pluralCase.Language << " " << pluralCase.Files;
}

class PluralTest : public testing_support::FormTest, public testing::WithParamInterface<PluralCase> {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The count is not passed in as a number. The test writes that many addons, selects them and
// triggers the deletion, so the form counts its own selection before it picks the plural form.
TEST_P(PluralTest, CountsAsTheLanguageCounts)
{
    const auto& c = GetParam();
    ui::SpeakLanguage(c.Language);
    std::vector<std::string> names;
    // The names a0.pbo, a1.pbo and so on are distinct, and the files are on disk before Start, so
    // that the list already holds them when SelectNames looks for them.
    for (int file = 0; file < c.Files; ++file) {
        names.push_back("a" + std::to_string(file) + ".pbo");
        Environment.WriteAddon(names.back());
    }
    const auto form = Start();
    form->ListView1->SelectNames(names);
    // The answer has to be waiting before the trigger, because the question is asked while the
    // trigger runs. It declines, so the question is all that this test produces.
    Prompts.YesNoAnswers = {false};
    form->Delete1->trigger();
    // Comparing the whole list also checks that the question was asked exactly once.
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{c.Question});
}

// The numbers sit where the plural rules part. Polish 22 ends in 2 and takes "pliki", but 12 is a
// teen and takes "plików". Russian 21 takes the singular "файл", 3 takes "файла", and 11 takes
// "файлов" although it ends in 1. Czech changes between 4 and 5, so 3 gives "soubory" and 5 gives
// "souborů".
INSTANTIATE_TEST_SUITE_P(Cases, PluralTest,
                         testing::Values(PluralCase{"en", 2, "Move 2 files to the trash?"},
                                         PluralCase{"cs", 3, "Přesunout 3 soubory do koše?"},
                                         PluralCase{"cs", 5, "Přesunout 5 souborů do koše?"},
                                         PluralCase{"pl", 22, "Przenieść 22 pliki do kosza?"},
                                         PluralCase{"pl", 12, "Przenieść 12 plików do kosza?"},
                                         PluralCase{"ru", 21, "Переместить 21 файл в корзину?"},
                                         PluralCase{"ru", 3, "Переместить 3 файла в корзину?"},
                                         PluralCase{"ru", 11, "Переместить 11 файлов в корзину?"},
                                         PluralCase{"de", 2, "2 Dateien in den Papierkorb verschieben?"}),
                         [](const testing::TestParamInfo<PluralCase>& info) {
                             return std::string(info.param.Language) + "_" + std::to_string(info.param.Files);
                         });

// Taken is the message for a hide whose new name is in use, and Deleted the one for a deletion
// whose file has gone. One run of the test produces both.
struct ReasonCase {
    const char* Language;
    const char* Taken;
    const char* Deleted;
};

void PrintTo(const ReasonCase& reasonCase, std::ostream* out)
{
    *out << reasonCase.Language;
}

class SpokenReasonTest : public testing_support::FormTest, public testing::WithParamInterface<ReasonCase> {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// A reason of the core reaches the window as its kind, and the window words it.
TEST_P(SpokenReasonTest, TheCoresReasonsAreWordedInTheLanguage)
{
    ui::SpeakLanguage(GetParam().Language);
    // Hiding renames abc.pbo to abc.pbx. With abc.pbx already beside it the rename meets a taken
    // name, which gives the first message.
    Environment.WriteAddon("abc.pbo", 1);
    Environment.WriteAddon("abc.pbx", 2);
    Environment.WriteAddon("gone.pbo", 3);
    const auto form = Start();
    form->ListView1->SelectNames({"abc.pbo"});
    form->Hbtn->click();
    // The file goes after the window has listed it and after the hide is done. The entry can
    // therefore still be selected, and the deletion is what finds the file missing.
    std::filesystem::remove(Environment.AddonFolder() + "gone.pbo");
    form->ListView1->SelectNames({"gone.pbo"});
    // This time the question is accepted, since the deletion has to be tried before it can fail.
    Prompts.YesNoAnswers = {true};
    form->Delete1->trigger();

    // The order counts too: the refused rename comes first, the refused deletion second, and no
    // other message may appear.
    EXPECT_EQ(Prompts.Messages, (std::vector<std::string>{GetParam().Taken, GetParam().Deleted}));
}

// A message is a heading, a line break, and then the file with its reason. Heading and reason
// change with the language while the file name stays. There is one case per language, so the
// language is enough for a unique test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenReasonTest,
    testing::Values(
        ReasonCase{"en", "These files were not renamed:\nabc.pbo: a file of that name already exists", "These files were not deleted:\ngone.pbo: it is no longer there"},
        ReasonCase{"cs", "Tyto soubory nebyly přejmenovány:\nabc.pbo: soubor tohoto jména už existuje", "Tyto soubory nebyly smazány:\ngone.pbo: už tu není"},
        ReasonCase{"ru", "Эти файлы не переименованы:\nabc.pbo: файл с таким именем уже существует", "Эти файлы не удалены:\ngone.pbo: его здесь больше нет"}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.Language); });

// A refusal of the core's own is worded from its kind; the system's reason keeps its words.
TEST(SpokenOwnReasonTest, OwnKindsAreWordedAndTheSystemsWordsKept)
{
    // No form fixture is at work here, so the test sees to the Qt application itself before it
    // sets a language.
    testing_support::EnsureApplication();
    // The English text is the same for all three languages that use this reason, so the German and
    // Polish sentences can only come from the kind.
    const platform::Reason deleted{platform::ReasonKind::DeletedForGood, "it was deleted for good, as its volume has no trash"};
    // Failure is given nothing but a text, and that text has to come back unchanged even while
    // Czech is spoken.
    const platform::Reason system = platform::Failure("Read-only file system");
    const std::vector<std::tuple<const char*, platform::Reason, const char*>> cases{
        {"en", deleted, "it was deleted for good, as its volume has no trash"},
        {"de", deleted, "sie wurde endgültig gelöscht, da ihr Laufwerk keinen Papierkorb hat"},
        {"pl", deleted, "został usunięty na dobre, bo jego wolumin nie ma kosza"},
        {"cs", system, "Read-only file system"},
    };
    // The language is streamed into the assertion because one test runs through several cases, and
    // a mismatch would otherwise not tell which of them it was.
    for (const auto& [language, reason, said] : cases) {
        ui::SpeakLanguage(language);
        EXPECT_EQ(ui::ReasonText(reason).toStdString(), said) << language;
    }
    // There is no TearDown to do this. EXPECT_EQ lets the test go on after a mismatch, so the line
    // is reached in that case as well.
    ui::SpeakLanguage(ui::English);
}

// Addons is how many addons are hidden in one step. Undo and Redo are the complete captions that
// the two menu entries must then show.
struct JournalCase {
    const char* Language;
    int Addons;
    const char* Undo;
    const char* Redo;
};

void PrintTo(const JournalCase& journalCase, std::ostream* out)
{
    *out << journalCase.Language << " " << journalCase.Addons;
}

class SpokenJournalTest : public testing_support::FormTest, public testing::WithParamInterface<JournalCase> {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The journal keeps what a batch did as its kind and count, and the window says it with the
// language's form for the count.
TEST_P(SpokenJournalTest, UndoAndRedoNameTheChangeInTheLanguage)
{
    const auto& c = GetParam();
    ui::SpeakLanguage(c.Language);
    std::vector<std::string> names;
    for (int addon = 0; addon < c.Addons; ++addon) {
        names.push_back("a" + std::to_string(addon) + ".pbo");
        Environment.WriteAddon(names.back());
    }
    const auto form = Start();
    form->ListView1->SelectNames(names);
    // One click on the whole selection makes one batch, so the captions below speak of c.Addons
    // addons and not of one.
    form->Hbtn->click();
    // The menu is not opened here, so the test emits its signal by hand; the form brings the
    // captions of Undo1 and Redo1 up to date when it arrives.
    emit form->Edit1->aboutToShow();
    EXPECT_EQ(form->Undo1->text().toStdString(), c.Undo);
    form->Undo1->trigger();
    // Undoing moves the batch from Undo to Redo, and the signal is needed again before the caption
    // of Redo1 can be read.
    emit form->Edit1->aboutToShow();
    EXPECT_EQ(form->Redo1->text().toStdString(), c.Redo);
}

// After the word for hiding the count stands in the genitive, so the forms differ from those of
// the trash question. Russian 2 takes "аддонов" here and not "аддона", Czech 3 takes "addonů", and
// Polish 1 takes "addona".
INSTANTIATE_TEST_SUITE_P(Cases, SpokenJournalTest,
                         testing::Values(JournalCase{"en", 1, "Undo hide of 1 addon", "Redo hide of 1 addon"},
                                         JournalCase{"en", 3, "Undo hide of 3 addons", "Redo hide of 3 addons"},
                                         JournalCase{"cs", 3, "Zpět: skrytí 3 addonů", "Znovu: skrytí 3 addonů"},
                                         JournalCase{"pl", 1, "Cofnij: ukrycie 1 addona", "Ponów: ukrycie 1 addona"},
                                         JournalCase{"ru", 2, "Отменить: скрытие 2 аддонов", "Повторить: скрытие 2 аддонов"},
                                         JournalCase{"de", 2, "Rückgängig: Verstecken von 2 Addons", "Wiederholen: Verstecken von 2 Addons"}),
                         [](const testing::TestParamInfo<JournalCase>& info) {
                             return std::string(info.param.Language) + "_" + std::to_string(info.param.Addons);
                         });

// An install counts what it brought, each part with the form of its count.
TEST(SpokenJournalWordsTest, AnInstallIsNamedByWhatItBrought)
{
    testing_support::EnsureApplication();
    journal::BatchHeader header;
    header.What = "install of 2 addons, 1 mod folder";
    // The kind is followed by the counts: 2 addons, 1 mod folder, and a last count of 0 that adds
    // no part to the text. In English the result equals What, so it is the other four languages
    // that prove the words are made from Action.
    header.Action = {journal::ActionKind::Install, 2, 1, 0};
    // Each call leaves its language set, which is why English has to be put back after the last
    // one.
    const auto said = [&](const char* language) {
        ui::SpeakLanguage(language);
        return ui::ActionText(header).toStdString();
    };
    EXPECT_EQ(said("en"), "install of 2 addons, 1 mod folder");
    EXPECT_EQ(said("cs"), "instalace 2 addonů, 1 složky modu");
    EXPECT_EQ(said("pl"), "instalacja 2 addonów, 1 folderu moda");
    EXPECT_EQ(said("ru"), "установка 2 аддонов, 1 папки мода");
    EXPECT_EQ(said("de"), "Installation von 2 Addons, 1 Mod-Ordner");
    ui::SpeakLanguage(ui::English);
    // A batch that an older Brimvale wrote keeps its own words.
    header.Action = {};
    EXPECT_EQ(ui::ActionText(header).toStdString(), "install of 2 addons, 1 mod folder");
}

// A mission's status and the remaster's user data, where it was found, are said in the language.
TEST(SpokenMissionsTest, TheStatusAndTheUserDataAreInTheLanguage)
{
    testing_support::EnsureApplication();
    const platform::CodePageCodec codec(1250);
    check::MissionResult result;
    // The place is given twice, as the English "user data/MPMissions" and as the root UserData
    // with the folder "MPMissions". The Czech cell "uživatelská data/MPMissions" shows that the
    // root is worded and the folder name is kept.
    result.Mission = {"/data/MPMissions/Hold.Intro", "Hold.Intro", "Intro", "user data/MPMissions",
                      check::MissionRoot::UserData, "MPMissions"};
    result.Verdict.Status = check::MissionStatus::NeedsHidden;
    result.Verdict.HiddenClasses = {"Tanks"};
    // The pair is a folder and a file name. The cell shows the name alone, joined to the hidden
    // class as "Tanks (unhide Tanks.pbx)".
    result.Verdict.Unhide = {{"/games/ofp/AddOns/", "Tanks.pbx"}};
    // A new model is built for each language, after the language is set. The cells come back in
    // the order of the columns in the loop: where, status, missing.
    const auto cells = [&](const char* language) {
        ui::SpeakLanguage(language);
        ui::MissionTableModel model(codec);
        model.Append({result});
        std::vector<std::string> shown;
        for (const int column : {ui::MissionTableModel::WhereColumn, ui::MissionTableModel::StatusColumn, ui::MissionTableModel::MissingColumn})
            shown.push_back(model.index(0, column).data().toString().toStdString());
        return shown;
    };
    EXPECT_EQ(cells("en"), (std::vector<std::string>{"user data/MPMissions", "needs hidden addons", "Tanks (unhide Tanks.pbx)"}));
    EXPECT_EQ(cells("cs"), (std::vector<std::string>{"uživatelská data/MPMissions", "potřebuje skryté addony", "Tanks (odkrýt Tanks.pbx)"}));
    EXPECT_EQ(cells("ru"), (std::vector<std::string>{"данные пользователя/MPMissions", "нужны скрытые аддоны", "Tanks (включить Tanks.pbx)"}));
    ui::SpeakLanguage(ui::English);
}

// A Fault is a kind, optionally followed by the system's reason; FolderUnreadable is the case here
// that carries one.
struct MissionFaultCase {
    const char* Language;
    archive::MissionFault Fault;
    const char* Said;
};

void PrintTo(const MissionFaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.Language << " " << faultCase.Said;
}

class SpokenMissionFaultTest : public testing::TestWithParam<MissionFaultCase> {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// Why a mission cannot be read reaches the Missing column as its kind, and the window words it;
// the system's reason keeps its own words, and a fault inside mission.sqm keeps the reader's.
TEST_P(SpokenMissionFaultTest, WhyAMissionCannotBeReadIsInTheLanguage)
{
    testing_support::EnsureApplication();
    ui::SpeakLanguage(GetParam().Language);
    check::MissionResult result;
    result.Mission = {"/games/ofp/Missions/Broken.Noe", "Broken.Noe", "Noe", "Missions", check::MissionRoot::Install};
    result.Verdict.Status = check::MissionStatus::Unreadable;
    // The text has two lines on purpose. For InText the cell must show the first without "more",
    // and for the other kinds nothing of this text may appear.
    result.Verdict.Problem = platform::Failure("mission.sqm: the text ends inside a class (line 3)\nmore");
    result.Verdict.Fault = GetParam().Fault;
    const platform::CodePageCodec codec(1252);
    ui::MissionTableModel model(codec);
    model.Append({result});
    EXPECT_EQ(model.index(0, ui::MissionTableModel::MissingColumn).data().toString().toStdString(), GetParam().Said);
}

using archive::MissionFaultKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenMissionFaultTest,
    testing::Values(
        MissionFaultCase{"cs", {MissionFaultKind::NotAMission}, "není to mise: nemá class Mission"},
        MissionFaultCase{"pl", {MissionFaultKind::NoSqmInArchive}, "w archiwum nie ma mission.sqm"},
        MissionFaultCase{"de", {MissionFaultKind::NotAnArchive},
                         "das Archiv kann nicht gelesen werden: es ist kein PBO-Archiv, oder sein Inhaltsverzeichnis ist abgeschnitten"},
        MissionFaultCase{"ru", {MissionFaultKind::FolderUnreadable, platform::Failure("Permission denied")},
                         "не удаётся прочитать папку миссии: Permission denied"},
        MissionFaultCase{"cs", {MissionFaultKind::InText}, "mission.sqm: the text ends inside a class (line 3)"}),
    [](const testing::TestParamInfo<MissionFaultCase>& info) {
        // Czech occurs twice, so the number of the kind is needed to keep the test names apart.
        return std::string(info.param.Language) + "_" + std::to_string(static_cast<int>(info.param.Fault.Kind));
    });

struct LoadProblemCase {
    const char* Language;
    mods::LoadProblem Problem;
    const char* Said;
};

void PrintTo(const LoadProblemCase& problemCase, std::ostream* out)
{
    *out << problemCase.Language << " " << problemCase.Said;
}

class SpokenLoadProblemTest : public testing::TestWithParam<LoadProblemCase> {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// What the load of a set meets reaches the window as its kind, with the count's form of the
// language and the system's reason in its own words.
TEST_P(SpokenLoadProblemTest, TheLoadsNotesAreInTheLanguage)
{
    testing_support::EnsureApplication();
    ui::SpeakLanguage(GetParam().Language);
    const platform::CodePageCodec codec(1251);
    EXPECT_EQ(ui::LoadProblemText(GetParam().Problem, codec).toStdString(), GetParam().Said);
}

// The first text, "the core's English", occurs in no expected sentence, so a wording that fell
// back to it would fail. The cause is filled in for every kind, and the cases show which kinds
// quote it: FolderUnreadable does, ModMissing does not.
mods::LoadProblem LoadProblemOf(mods::LoadProblemKind kind, std::string subject, std::size_t bytes = 0)
{
    return {platform::Failure("the core's English"), kind, std::move(subject), platform::Failure("Permission denied"), bytes};
}

// Adds where the mod was looked for and where its link leads. LeadsOutside names both, while
// PlaceUnreadable leaves the target out although it is set here too.
mods::LoadProblem PlacedProblemOf(mods::LoadProblemKind kind, std::string subject, mods::ModPlace place)
{
    mods::LoadProblem problem = LoadProblemOf(kind, std::move(subject));
    problem.Place = place;
    problem.Target = "/home/pl/elsewhere";
    return problem;
}

using mods::LoadProblemKind;

// The two long lines check the plural of the bytes: Russian 82 ends in 2 and takes "байта", Czech
// 85 takes "bajtů". The 80 stays the same in both sentences. LineTooLong concerns the whole line,
// so its subject is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenLoadProblemTest,
    testing::Values(
        LoadProblemCase{"cs", LoadProblemOf(LoadProblemKind::ModMissing, "@Gone"),
                        "Mod @Gone není ve složce hry, ve složce Mods ani ve složce Workshop. Hra se zastaví hned při spuštění."},
        LoadProblemCase{"de", LoadProblemOf(LoadProblemKind::FolderUnreadable, "@B\\AddOns"),
                        "@B\\AddOns kann nicht gelesen werden, daher wird nichts daraus geladen: Permission denied"},
        LoadProblemCase{"pl", LoadProblemOf(LoadProblemKind::ModReadInPart, "@ECP\\addons"),
                        "Nie można odczytać całego @ECP\\addons: Permission denied"},
        LoadProblemCase{"ru", LoadProblemOf(LoadProblemKind::LineTooLong, {}, 82),
                        "Строка -mod длиной 82 байта; серверы игры сравнивают только первые 80, так что моды дальше не различаются."},
        LoadProblemCase{"cs", LoadProblemOf(LoadProblemKind::LineTooLong, {}, 85),
                        "Řádek -mod má 85 bajtů; servery hry porovnávají jen prvních 80, takže mody za nimi nerozliší."},
        LoadProblemCase{"de", PlacedProblemOf(LoadProblemKind::LeadsOutside, "@Out", mods::ModPlace::Workshop),
                        "Der Mod-Ordner @Out führt aus dem Ordner Workshop hinaus (nach /home/pl/elsewhere) und wird daher "
                        "nicht verwendet."},
        LoadProblemCase{"ru", PlacedProblemOf(LoadProblemKind::PlaceUnreadable, "/home/pl/Mods", mods::ModPlace::Mods),
                        "Не удаётся прочитать папку Mods /home/pl/Mods: Permission denied"}),
    [](const testing::TestParamInfo<LoadProblemCase>& info) {
        return std::string(info.param.Language) + "_" + std::to_string(static_cast<int>(info.param.Problem.Problem)) + "_"
             + std::to_string(info.param.Problem.Bytes) + "_" + std::to_string(static_cast<int>(info.param.Problem.Place));
    });

class LanguageMenuTest : public testing_support::FormTest {
protected:
    // Finds an entry by its exact text. The languages stand in the menu under their own names, so
    // "Čeština" is found while the window speaks English.
    static QAction* Entry(const ui::TForm1& form, const QString& text)
    {
        for (QAction* entry : form.Language1->actions()) {
            if (entry->text() == text)
                return entry;
        }
        // ADD_FAILURE is used because the fatal assertions of GoogleTest cannot stand in a
        // function that returns a value.
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    // The form reads the environment of the process itself, so a map as in LookupIn would not
    // reach it.
    testing_support::ScopedEnvironment Locale;
};

// LANG alone decides the system's language, so the other three variables are unset: by the order
// tested above, a value of theirs from the machine could override it.
TEST_F(LanguageMenuTest, TheChoiceIsKeptAndSaidInTheLanguageChosen)
{
    Locale.Set("LANG", "de_DE.UTF-8");
    Locale.Unset("LANGUAGE");
    Locale.Unset("LC_ALL");
    Locale.Unset("LC_MESSAGES");
    {
        // The block ends the first window, so that the second Start stands for the next run of the
        // program and has to read the choice back from the settings.
        const auto form = Start();
        EXPECT_TRUE(form->SystemLanguage1->isChecked());
        Entry(*form, QStringLiteral("Čeština"))->trigger();
        EXPECT_TRUE(Entry(*form, QStringLiteral("Čeština"))->isChecked());
        // The window goes on in the language it speaks until it starts again.
        EXPECT_EQ(form->Hbtn->text(), "Hide");
    }
    // The message is already in the language just chosen, although the window itself still says
    // "Hide".
    EXPECT_EQ(Prompts.Messages, std::vector<std::string>{"Jazyk se změní při příštím spuštění Brimvale."});
    EXPECT_NE(Environment.Root.Read("config/Dunmarrow/Brimvale.reg").find("\"Language\"=\"cs\""), std::string::npos);

    const auto again = Start();
    EXPECT_TRUE(Entry(*again, QStringLiteral("Čeština"))->isChecked());
    // Choosing what is chosen already says nothing.
    Entry(*again, QStringLiteral("Čeština"))->trigger();
    EXPECT_EQ(Prompts.Messages.size(), 1U);
    // Choosing the system's language stores an empty setting, which hands the decision back to the
    // locale. LANG is German, so the message is German.
    again->SystemLanguage1->trigger();
    EXPECT_NE(Environment.Root.Read("config/Dunmarrow/Brimvale.reg").find("\"Language\"=\"\""), std::string::npos);
    EXPECT_EQ(Prompts.Messages.back(), "Die Sprache wechselt beim nächsten Start von Brimvale.");
    Entry(*again, QStringLiteral("English"))->trigger();
    EXPECT_EQ(Prompts.Messages.back(), "The language changes when Brimvale starts again.");
}

} // namespace
