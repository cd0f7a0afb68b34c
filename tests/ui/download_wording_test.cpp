/*
 * Checks the sentences the window shows when a download is refused. A table of rows feeds one
 * parameterized test, and each row pairs a refusal with its expected English sentence and the
 * expected sentence in one other language. The test switches the language, has the refusal worded,
 * and compares, first in English and then in the row's language. The chosen language is state
 * shared by the whole process and not an argument of the wording call, so the order of switching
 * and wording matters, and the fixture puts English back after each row.
 */
#include "ui/download_wording.h"

#include "gui_environment.h"
#include "ui/languages.h"

#include <gtest/gtest.h>

namespace {

using download::RefusalKind;

// A row checks one translation beside the English, so a kind listed once is tested in one other
// language only. To cover a further language or another form of a sentence, add a row with the
// same kind.
struct RefusalCase {
    // Held by value, while the three members below are bare pointers. They must point at string
    // literals, which live as long as the program; a pointer into a temporary string would dangle
    // by the time the test runs.
    download::DownloadRefusal Refusal;
    const char* English;
    // Both the argument of SpeakLanguage and the first part of the test's name, so it may hold
    // only letters, digits and underscores.
    const char* Language;
    const char* Said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. Without it a failing row would be printed as the raw bytes of the struct instead of
// its English sentence.
void PrintTo(const RefusalCase& refusalCase, std::ostream* out)
{
    *out << refusalCase.English;
}

// GoogleTest builds a new fixture for each row and calls TearDown even after a failed expectation,
// so no row inherits the language of the one before.
class RefusalWordingTest : public testing::TestWithParam<RefusalCase> {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }
    // The test body ends in the row's language. Left so, a later test in the same process that
    // expects English would find Czech or Russian, depending on the order of the run.
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The window words a refusal from its kind and details, never from the core's English; the
// system's and libarchive's reasons keep their own words.
TEST_P(RefusalWordingTest, IsWordedFromItsKindInTheLanguage)
{
    const auto& c = GetParam();
    ui::SpeakLanguage(ui::English);
    // An expectation and not an assertion: a wrong English sentence is reported and the
    // translation is still checked.
    EXPECT_EQ(ui::RefusalText(c.Refusal).toStdString(), c.English);
    ui::SpeakLanguage(c.Language);
    // The same refusal object is worded a second time, so the language in force at the call has to
    // decide the sentence. toStdString gives UTF-8, which makes this a byte comparison with the
    // literals of the table.
    EXPECT_EQ(ui::RefusalText(c.Refusal).toStdString(), c.Said);
}

// Builds the refusal of a row; details a kind lacks keep their defaults. The order is fixed, so a
// row with only a number passes {} for the subject, as in Of(RefusalKind::TooDeep, {}, 32), and
// one with only a cause passes {} and 0 before it. The number has 64 bits because one row uses 1
// << 40, that is 1099511627776.
download::DownloadRefusal Of(RefusalKind kind, std::string subject = {}, std::uint64_t number = 0, std::string cause = {})
{
    // The fixed text equals no expected sentence, so wording that fell back on it would fail the
    // row. An empty cause becomes a default Reason, not a Failure with empty text: Damaged without
    // a cause must read "it is damaged", and with one "it is damaged: Damaged 7-Zip archive".
    return download::Refused(kind, "the core's English", std::move(subject), number,
                             cause.empty() ? platform::Reason{} : platform::Failure(std::move(cause)));
}

// Kinds recur where their details change the sentence. DataDamaged has four rows, with and without
// a subject and a cause. OverRatio has two in Russian because the noun follows the number: 100
// takes "раз", 3 takes "раза". The last two rows bypass Of; for NameTaken the English equals the
// reason's own text, so only the Polish sentence shows that the kind was used.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusalWordingTest,
    testing::Values(
        RefusalCase{Of(RefusalKind::ClimbsOut), "its name climbs out of its folder (\"..\")", "cs",
                    "jeho název vede ven z jeho složky („..“)"},
        RefusalCase{Of(RefusalKind::NamesDrive), "its name names a drive or a stream (\":\")", "de",
                    "der Name nennt ein Laufwerk oder einen Datenstrom („:“)"},
        RefusalCase{Of(RefusalKind::CharacterNotInName), "its name holds a character that Windows file names cannot hold", "pl",
                    "jego nazwa zawiera znak, którego nazwy plików w Windows nie mogą zawierać"},
        RefusalCase{Of(RefusalKind::EndsWithDot), "its name ends with a dot or a space, which Windows drops", "ru",
                    "его имя оканчивается точкой или пробелом, которые Windows отбрасывает"},
        RefusalCase{Of(RefusalKind::PartTooLong), "a part of its name is longer than a file name may be", "cs",
                    "část jeho názvu je delší, než smí být název souboru"},
        RefusalCase{Of(RefusalKind::DeviceName), "its name is that of a Windows device", "de", "der Name ist der eines Windows-Geräts"},
        RefusalCase{Of(RefusalKind::NoName), "it has no name", "pl", "nie ma nazwy"},
        RefusalCase{Of(RefusalKind::StartsAtRoot), "its name starts at the root of a disk", "ru", "его имя начинается от корня диска"},
        RefusalCase{Of(RefusalKind::TooDeep, {}, 32), "its name is nested deeper than 32 folders", "cs",
                    "jeho název je vnořený hlouběji než do 32 složek"},
        RefusalCase{Of(RefusalKind::TooDeep, {}, 22), "its name is nested deeper than 22 folders", "pl",
                    "jego nazwa jest zagnieżdżona głębiej niż 22 foldery"},
        RefusalCase{Of(RefusalKind::NameNotInCodePage), "its name has characters that the code page of file names cannot hold", "de",
                    "der Name enthält Zeichen, die die Codepage der Dateinamen nicht darstellen kann"},
        RefusalCase{Of(RefusalKind::NameNotText, {}, 1251), "its name is neither UTF-8 nor text of code page 1251", "ru",
                    "его имя не в UTF-8 и не текст в кодовой странице 1251"},
        RefusalCase{Of(RefusalKind::SameTargetInDownload), "another file of the download is installed under its name", "cs",
                    "pod jeho názvem se už instaluje jiný soubor staženého archivu"},
        RefusalCase{Of(RefusalKind::Link), "it is a link, and links in a download are never followed", "de",
                    "das ist ein Link, und Links in einem Download wird nie gefolgt"},
        RefusalCase{Of(RefusalKind::Special), "it is a device, a pipe or a socket, not a file", "pl",
                    "to urządzenie, potok lub gniazdo, a nie plik"},
        RefusalCase{Of(RefusalKind::Encrypted), "it is encrypted", "ru", "он зашифрован"},
        RefusalCase{Of(RefusalKind::OverSize, {}, 4096), "it would unpack to more than 4096 MB, the most a download may unpack to", "de",
                    "entpackt ergäbe er mehr als 4096 MB, mehr als ein Download höchstens entpacken darf"},
        RefusalCase{Of(RefusalKind::OverSize, {}, std::uint64_t{1} << 40),
                    "it would unpack to more than 1099511627776 MB, the most a download may unpack to", "cs",
                    "rozbalil by se na víc než 1099511627776 MB, a to je nejvíc, kolik smí stažený archiv rozbalit"},
        RefusalCase{Of(RefusalKind::OverRatio, {}, 100), "it would unpack to more than 100 times its own size, as only a bomb does", "ru",
                    "при распаковке он вырос бы больше чем в 100 раз, как бывает только у бомбы"},
        RefusalCase{Of(RefusalKind::OverRatio, {}, 3), "it would unpack to more than 3 times its own size, as only a bomb does", "ru",
                    "при распаковке он вырос бы больше чем в 3 раза, как бывает только у бомбы"},
        RefusalCase{Of(RefusalKind::IsFolder), "it is a folder", "pl", "to folder"},
        RefusalCase{Of(RefusalKind::NotAFile), "it is not a file that can be read", "cs", "není to soubor, který lze přečíst"},
        RefusalCase{Of(RefusalKind::CannotOpen), "it cannot be opened", "de", "er kann nicht geöffnet werden"},
        RefusalCase{Of(RefusalKind::CannotOpen, {}, 0, "Unrecognized archive format"), "it cannot be opened: Unrecognized archive format",
                    "cs", "nelze ho otevřít: Unrecognized archive format"},
        RefusalCase{Of(RefusalKind::NotADownload), "it is not a download that can be read", "pl",
                    "to nie jest pobrane archiwum, które da się odczytać"},
        RefusalCase{Of(RefusalKind::NotADownload, {}, 0, "Unrecognized archive format"),
                    "it is not a download that can be read: Unrecognized archive format", "ru",
                    "это не архив загрузки, который можно прочитать: Unrecognized archive format"},
        RefusalCase{Of(RefusalKind::Damaged), "it is damaged", "de", "er ist beschädigt"},
        RefusalCase{Of(RefusalKind::Damaged, {}, 0, "Damaged 7-Zip archive"), "it is damaged: Damaged 7-Zip archive", "pl",
                    "jest uszkodzony: Damaged 7-Zip archive"},
        RefusalCase{Of(RefusalKind::DataDamaged), "its data are damaged", "cs", "jeho data jsou poškozená"},
        RefusalCase{Of(RefusalKind::DataDamaged, {}, 0, "ZIP bad CRC"), "its data are damaged: ZIP bad CRC", "ru",
                    "его данные повреждены: ZIP bad CRC"},
        RefusalCase{Of(RefusalKind::DataDamaged, "@ECP/bin/config.bin"), "the data of @ECP/bin/config.bin are damaged", "de",
                    "die Daten von @ECP/bin/config.bin sind beschädigt"},
        RefusalCase{Of(RefusalKind::DataDamaged, "Танк.pbo", 0, "ZIP bad CRC"), "the data of Танк.pbo are damaged: ZIP bad CRC", "pl",
                    "dane pliku Танк.pbo są uszkodzone: ZIP bad CRC"},
        RefusalCase{Of(RefusalKind::OutOfMemory), "there is not enough memory to read it", "ru", "не хватает памяти, чтобы его прочитать"},
        RefusalCase{Of(RefusalKind::FormatsMissing), "this system's libarchive lacks a format or a filter of downloads", "cs",
                    "knihovně libarchive tohoto systému chybí některý formát nebo filtr stažených archivů"},
        RefusalCase{Of(RefusalKind::NotInThisBuild), "reading .zip, .rar and .7z is not part of this build", "de",
                    "das Lesen von .zip, .rar und .7z gehört nicht zu diesem Build"},
        RefusalCase{Of(RefusalKind::NoGameFolder), "the addon folder has no folder above it for mod folders and missions", "pl",
                    "folder addonów nie ma nad sobą folderu na foldery modów i misje"},
        RefusalCase{Of(RefusalKind::FolderInTheWay), "a folder of its name is in the way", "ru", "на его месте стоит папка с тем же именем"},
        RefusalCase{Of(RefusalKind::Changed), "the download changed since its plan was made", "cs",
                    "stažený archiv se od sestavení plánu změnil"},
        RefusalCase{Of(RefusalKind::FolderNotMade, "/games/OFP/@ECP/", 0, "File exists"),
                    "cannot make the folder /games/OFP/@ECP/: File exists", "de",
                    "der Ordner /games/OFP/@ECP/ kann nicht angelegt werden: File exists"},
        RefusalCase{Of(RefusalKind::FileNotWritten, "@ECP/addons/ecp.pbo", 0, "No space left on device"),
                    "@ECP/addons/ecp.pbo cannot be written: No space left on device", "ru",
                    "не удаётся записать @ECP/addons/ecp.pbo: No space left on device"},
        // A reason handed on is worded as any reason: one of the core's own kinds in the language,
        // the system's in its own words.
        RefusalCase{download::HandedOn({platform::ReasonKind::NameTaken, "a file of that name already exists"}),
                    "a file of that name already exists", "pl", "plik o tej nazwie już istnieje"},
        RefusalCase{download::HandedOn(platform::Failure("Read-only file system")), "Read-only file system", "cs",
                    "Read-only file system"}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        // GoogleTest demands unique names. The two Russian OverRatio rows share language and kind,
        // and only their indexes, 18 and 19, tell them apart. A row inserted in the middle shifts
        // the index of those after it, and so their names in a test filter.
        return std::string(info.param.Language) + "_" + std::to_string(static_cast<int>(info.param.Refusal.Refusal)) + "_"
             + std::to_string(info.index);
    });

} // namespace
