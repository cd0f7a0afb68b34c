<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ui::AddonFindBar</name>
    <message>
        <source>Find: </source>
        <translation>Szukaj: </translation>
    </message>
    <message>
        <source>Name or comment</source>
        <translation>Nazwa lub komentarz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ui::AddonListModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>ui::CheckWorker</name>
    <message>
        <source>The check failed.</source>
        <translation>Sprawdzanie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>ui::ConfigWording</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>at the end of the text</source>
        <translation>na końcu tekstu</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, wiersz %2</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>nie można odczytać archiwum: %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>nie można otworzyć archiwum</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>nie można odczytać archiwum: to nie jest archiwum PBO albo jego spis plików jest ucięty</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>archiwum jest ucięte: dane jego plików sięgają poza koniec pliku</translation>
    </message>
    <message>
        <source>%1 is encrypted and cannot be shown</source>
        <translation>%1 jest zaszyfrowany i nie można go pokazać</translation>
    </message>
    <message>
        <source>%1 is too large to be read</source>
        <translation>%1 jest za duży, by go odczytać</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 is binarized in a format that Brimvale does not read</source>
        <translation>%1 jest zbinaryzowany w formacie, którego Brimvale nie czyta</translation>
    </message>
    <message>
        <source>%1: the binarized config is damaged (%2)</source>
        <translation>%1: zbinaryzowany config jest uszkodzony (%2)</translation>
    </message>
    <message>
        <source>the reading was stopped</source>
        <translation>odczyt został przerwany</translation>
    </message>
    <message>
        <source>reading the archive would take more than %1 MB</source>
        <translation>odczyt archiwum zająłby ponad %1 MB</translation>
    </message>
    <message numerus="yes">
        <source>it includes more than %n files</source>
        <translation>
            <numerusform>dołącza ponad %n plik</numerusform>
            <numerusform>dołącza ponad %n pliki</numerusform>
            <numerusform>dołącza ponad %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it looks up more than %n members of the archive</source>
        <translation>
            <numerusform>szuka w archiwum ponad %n pliku</numerusform>
            <numerusform>szuka w archiwum ponad %n plików</numerusform>
            <numerusform>szuka w archiwum ponad %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>its includes and defines make more than %1 bytes of text</source>
        <translation>jego #include i #define dają ponad %1 bajtów tekstu</translation>
    </message>
    <message numerus="yes">
        <source>its defines nest more than %n deep</source>
        <translation>
            <numerusform>jego #define są zagnieżdżone głębiej niż %n poziom</numerusform>
            <numerusform>jego #define są zagnieżdżone głębiej niż %n poziomy</numerusform>
            <numerusform>jego #define są zagnieżdżone głębiej niż %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>the arguments of the define %1 are not closed</source>
        <translation>argumenty #define %1 nie są zamknięte</translation>
    </message>
    <message>
        <source>the text ends inside a class</source>
        <translation>tekst kończy się wewnątrz klasy</translation>
    </message>
    <message>
        <source>a &apos;}&apos; closes no class</source>
        <translation>&apos;}&apos; nie zamyka żadnej klasy</translation>
    </message>
    <message>
        <source>a define with arguments stands where a class is expected</source>
        <translation>#define z argumentami stoi tam, gdzie powinna być klasa</translation>
    </message>
    <message>
        <source>the text ends where %1 should be</source>
        <translation>tekst kończy się tam, gdzie powinno być: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands where %2 should be</source>
        <translation>&apos;%1&apos; stoi tam, gdzie powinno być: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1: its packed data end early</source>
        <translation>%1: jego spakowane dane kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>%1: its packed data do not match their checksum</source>
        <translation>%1: jego spakowane dane nie zgadzają się z sumą kontrolną</translation>
    </message>
    <message>
        <source>%1: its packed data refer to bytes before their start</source>
        <translation>%1: jego spakowane dane odwołują się do bajtów przed swoim początkiem</translation>
    </message>
    <message>
        <source>%1: its sizes in the archive&apos;s table cannot be right</source>
        <translation>%1: jego rozmiary w spisie plików archiwum nie mogą być prawdziwe</translation>
    </message>
    <message>
        <source>%1: a size in the archive&apos;s table is below 0</source>
        <translation>%1: rozmiar w spisie plików archiwum jest mniejszy od 0</translation>
    </message>
    <message>
        <source>%1: its packed data are damaged</source>
        <translation>%1: jego spakowane dane są uszkodzone</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>wpis</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>nazwa klasy</translation>
    </message>
    <message>
        <source>a base class name</source>
        <translation>nazwa klasy bazowej</translation>
    </message>
    <message>
        <source>&apos;{&apos; or &apos;;&apos; after class %1</source>
        <translation>&apos;{&apos; lub &apos;;&apos; po class %1</translation>
    </message>
    <message>
        <source>a class name after delete</source>
        <translation>nazwa klasy po delete</translation>
    </message>
    <message>
        <source>&apos;=&apos; after %1</source>
        <translation>&apos;=&apos; po %1</translation>
    </message>
    <message>
        <source>&apos;]&apos; after %1[</source>
        <translation>&apos;]&apos; po %1[</translation>
    </message>
    <message>
        <source>&apos;=&apos; or &apos;+=&apos; after %1[]</source>
        <translation>&apos;=&apos; lub &apos;+=&apos; po %1[]</translation>
    </message>
    <message>
        <source>&apos;{&apos; after %1[] =</source>
        <translation>&apos;{&apos; po %1[] =</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;}&apos; in an array</source>
        <translation>&apos;,&apos; lub &apos;}&apos; w tablicy</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>wartość</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWording</name>
    <message>
        <source>its name climbs out of its folder (&quot;..&quot;)</source>
        <translation>jego nazwa wychodzi poza jego folder („..”)</translation>
    </message>
    <message>
        <source>its name names a drive or a stream (&quot;:&quot;)</source>
        <translation>jego nazwa wskazuje dysk lub strumień („:”)</translation>
    </message>
    <message>
        <source>its name holds a character that Windows file names cannot hold</source>
        <translation>jego nazwa zawiera znak, którego nazwy plików w Windows nie mogą zawierać</translation>
    </message>
    <message>
        <source>its name ends with a dot or a space, which Windows drops</source>
        <translation>jego nazwa kończy się kropką lub spacją, którą Windows pomija</translation>
    </message>
    <message>
        <source>a part of its name is longer than a file name may be</source>
        <translation>część jego nazwy jest dłuższa, niż może być nazwa pliku</translation>
    </message>
    <message>
        <source>its name is that of a Windows device</source>
        <translation>jego nazwa to nazwa urządzenia Windows</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>nie ma nazwy</translation>
    </message>
    <message>
        <source>its name starts at the root of a disk</source>
        <translation>jego nazwa zaczyna się od katalogu głównego dysku</translation>
    </message>
    <message numerus="yes">
        <source>its name is nested deeper than %n folders</source>
        <translation>
            <numerusform>jego nazwa jest zagnieżdżona głębiej niż %n folder</numerusform>
            <numerusform>jego nazwa jest zagnieżdżona głębiej niż %n foldery</numerusform>
            <numerusform>jego nazwa jest zagnieżdżona głębiej niż %n folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>its name has characters that the code page of file names cannot hold</source>
        <translation>jego nazwa zawiera znaki, których strona kodowa nazw plików nie może zapisać</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor text of code page %1</source>
        <translation>jego nazwa nie jest ani w UTF-8, ani tekstem w stronie kodowej %1</translation>
    </message>
    <message>
        <source>another file of the download is installed under its name</source>
        <translation>pod jego nazwą instaluje się już inny plik z pobranego archiwum</translation>
    </message>
    <message>
        <source>it is a link, and links in a download are never followed</source>
        <translation>to dowiązanie, a za dowiązaniami w pobranym archiwum Brimvale nigdy nie podąża</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket, not a file</source>
        <translation>to urządzenie, potok lub gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>jest zaszyfrowany</translation>
    </message>
    <message>
        <source>it would unpack to more than %1 MB, the most a download may unpack to</source>
        <translation>po rozpakowaniu zająłby ponad %1 MB, a to najwięcej, ile może rozpakować pobrane archiwum</translation>
    </message>
    <message numerus="yes">
        <source>it would unpack to more than %n times its own size, as only a bomb does</source>
        <translation>
            <numerusform>rozpakowałby się do ponad %n-krotności swojego rozmiaru, jak robi to tylko bomba</numerusform>
            <numerusform>rozpakowałby się do ponad %n-krotności swojego rozmiaru, jak robi to tylko bomba</numerusform>
            <numerusform>rozpakowałby się do ponad %n-krotności swojego rozmiaru, jak robi to tylko bomba</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>to nie jest plik, który da się odczytać</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>nie da się go otworzyć</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>nie da się go otworzyć: %1</translation>
    </message>
    <message>
        <source>it is not a download that can be read</source>
        <translation>to nie jest pobrane archiwum, które da się odczytać</translation>
    </message>
    <message>
        <source>it is not a download that can be read: %1</source>
        <translation>to nie jest pobrane archiwum, które da się odczytać: %1</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <translation>jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>its data are damaged</source>
        <translation>jego dane są uszkodzone</translation>
    </message>
    <message>
        <source>its data are damaged: %1</source>
        <translation>jego dane są uszkodzone: %1</translation>
    </message>
    <message>
        <source>the data of %1 are damaged</source>
        <translation>dane pliku %1 są uszkodzone</translation>
    </message>
    <message>
        <source>the data of %1 are damaged: %2</source>
        <translation>dane pliku %1 są uszkodzone: %2</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>brakuje pamięci, by go odczytać</translation>
    </message>
    <message>
        <source>this system&apos;s libarchive lacks a format or a filter of downloads</source>
        <translation>bibliotece libarchive tego systemu brakuje któregoś formatu lub filtra pobranych archiwów</translation>
    </message>
    <message>
        <source>reading .zip, .rar and .7z is not part of this build</source>
        <translation>odczyt .zip, .rar i .7z nie wchodzi w skład tej wersji programu</translation>
    </message>
    <message>
        <source>the addon folder has no folder above it for mod folders and missions</source>
        <translation>folder addonów nie ma nad sobą folderu na foldery modów i misje</translation>
    </message>
    <message>
        <source>a folder of its name is in the way</source>
        <translation>na drodze stoi folder o tej samej nazwie</translation>
    </message>
    <message>
        <source>the download changed since its plan was made</source>
        <translation>pobrane archiwum zmieniło się, odkąd przygotowano plan</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::InstallWording</name>
    <message>
        <source>1 addon into %1</source>
        <translation>1 addon do %1</translation>
    </message>
    <message numerus="yes">
        <source>%n addons into %1</source>
        <translation>
            <numerusform>%n addon do %1</numerusform>
            <numerusform>%n addony do %1</numerusform>
            <numerusform>%n addonów do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder %1 beside the game</source>
        <translation>1 folder moda %1 obok gry</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders %1 beside the game</source>
        <translation>
            <numerusform>%n folder moda %1 obok gry</numerusform>
            <numerusform>%n foldery modów %1 obok gry</numerusform>
            <numerusform>%n folderów modów %1 obok gry</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission into MPMissions</source>
        <translation>1 misję do MPMissions</translation>
    </message>
    <message numerus="yes">
        <source>%n missions into MPMissions</source>
        <translation>
            <numerusform>%n misję do MPMissions</numerusform>
            <numerusform>%n misje do MPMissions</numerusform>
            <numerusform>%n misji do MPMissions</numerusform>
        </translation>
    </message>
    <message>
        <source>Install nothing</source>
        <translation>Nie instaluj niczego</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Zainstaluj %1</translation>
    </message>
    <message>
        <source>; skip 1 other file</source>
        <translation>; pomiń 1 inny plik</translation>
    </message>
    <message numerus="yes">
        <source>; skip %n other files</source>
        <translation>
            <numerusform>; pomiń %n inny plik</numerusform>
            <numerusform>; pomiń %n inne pliki</numerusform>
            <numerusform>; pomiń %n innych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>; refuse 1 file</source>
        <translation>; odrzuć 1 plik</translation>
    </message>
    <message numerus="yes">
        <source>; refuse %n files</source>
        <translation>
            <numerusform>; odrzuć %n plik</numerusform>
            <numerusform>; odrzuć %n pliki</numerusform>
            <numerusform>; odrzuć %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (zastąpi plik, który tam jest)</translation>
    </message>
    <message>
        <source>%1 (replaces the hidden copy, which stays hidden)</source>
        <translation>%1 (zastąpi ukrytą kopię, która pozostanie ukryta)</translation>
    </message>
    <message>
        <source>Names of %1 that are not UTF-8 were read in the game&apos;s code page</source>
        <translation>Nazwy w %1, które nie są w UTF-8, odczytano w stronie kodowej gry</translation>
    </message>
    <message>
        <source>Skip %1</source>
        <translation>Pomiń %1</translation>
    </message>
    <message>
        <source>Refuse %1: %2</source>
        <translation>Odrzuć %1: %2</translation>
    </message>
    <message>
        <source>%1 is installed. Replace %2 and the other files of %1 that the download holds?</source>
        <translation>%1 jest zainstalowany. Zastąpić %2 i pozostałe pliki %1, które zawiera pobrane archiwum?</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation>Plik %1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 jest zainstalowany i ukryty. Zastąpić ukrytą kopię?</translation>
    </message>
</context>
<context>
    <name>ui::JournalReasonWording</name>
    <message>
        <source>Cannot write the journal in %1: %2</source>
        <translation>Nie można zapisać dziennika w folderze %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal file %1: %2</source>
        <translation>Nie można zapisać pliku dziennika %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 in %2: %3</source>
        <translation>Nie można zachować kopii pliku %1 w folderze %2: %3</translation>
    </message>
    <message>
        <source>Cannot lock the journal: %1</source>
        <translation>Nie można zablokować dziennika: %1</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>jego blokadę trzyma inny program</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>zapisuje go inny program</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>nie ma go już w koszu</translation>
    </message>
    <message>
        <source>it was changed since</source>
        <translation>od tego czasu został zmieniony</translation>
    </message>
    <message>
        <source>its new content was not kept</source>
        <translation>jego nowa zawartość nie została zachowana</translation>
    </message>
    <message>
        <source>its new content is no longer there</source>
        <translation>jego nowej zawartości już nie ma</translation>
    </message>
    <message>
        <source>its source %1 is no longer there</source>
        <translation>jego źródła %1 już nie ma</translation>
    </message>
    <message>
        <source>its kept content cannot be read: %1</source>
        <translation>nie można odczytać jego zachowanej zawartości: %1</translation>
    </message>
    <message>
        <source>%1 to the trash</source>
        <translation>%1 do kosza</translation>
    </message>
    <message>
        <source>%1 back from the trash</source>
        <translation>%1 z powrotem z kosza</translation>
    </message>
    <message>
        <source>%1 copied from %2</source>
        <translation>%1 – kopia z %2</translation>
    </message>
    <message>
        <source>%1 deleted for good</source>
        <translation>%1 – usunięcie na dobre</translation>
    </message>
    <message>
        <source>%1 as it was before</source>
        <translation>%1 w poprzedniej postaci</translation>
    </message>
    <message>
        <source>%1 put in place</source>
        <translation>%1 – umieszczenie na miejscu</translation>
    </message>
    <message>
        <source>%1 made as a folder</source>
        <translation>%1 – utworzenie folderu</translation>
    </message>
    <message>
        <source>%1 removed as an empty folder</source>
        <translation>%1 – usunięcie pustego folderu</translation>
    </message>
</context>
<context>
    <name>ui::JournalWording</name>
    <message>
        <source>undoing %1 in %2</source>
        <translation>cofania operacji „%1” w %2</translation>
    </message>
    <message>
        <source>redoing %1 in %2</source>
        <translation>ponawiania operacji „%1” w %2</translation>
    </message>
    <message>
        <source>hiding 1 addon in %1</source>
        <translation>ukrywania 1 addona w %1</translation>
    </message>
    <message numerus="yes">
        <source>hiding %n addons in %1</source>
        <translation>
            <numerusform>ukrywania %n addona w %1</numerusform>
            <numerusform>ukrywania %n addonów w %1</numerusform>
            <numerusform>ukrywania %n addonów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 addon in %1</source>
        <translation>pokazywania 1 addona w %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n addons in %1</source>
        <translation>
            <numerusform>pokazywania %n addona w %1</numerusform>
            <numerusform>pokazywania %n addonów w %1</numerusform>
            <numerusform>pokazywania %n addonów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 needed addon in %1</source>
        <translation>pokazywania 1 potrzebnego addona w %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n needed addons in %1</source>
        <translation>
            <numerusform>pokazywania %n potrzebnego addona w %1</numerusform>
            <numerusform>pokazywania %n potrzebnych addonów w %1</numerusform>
            <numerusform>pokazywania %n potrzebnych addonów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>applying a configuration to %1</source>
        <translation>stosowania konfiguracji do %1</translation>
    </message>
    <message>
        <source>applying %1 to %2</source>
        <translation>stosowania %1 do %2</translation>
    </message>
    <message>
        <source>saving the comment of %1 in %2</source>
        <translation>zapisywania komentarza do %1 w %2</translation>
    </message>
    <message>
        <source>deleting 1 file in %1</source>
        <translation>usuwania 1 pliku w %1</translation>
    </message>
    <message numerus="yes">
        <source>deleting %n files in %1</source>
        <translation>
            <numerusform>usuwania %n pliku w %1</numerusform>
            <numerusform>usuwania %n plików w %1</numerusform>
            <numerusform>usuwania %n plików w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>copying %1 from %2</source>
        <translation>kopiowania %1 z %2</translation>
    </message>
    <message>
        <source>moving %1 from %2</source>
        <translation>przenoszenia %1 z %2</translation>
    </message>
    <message>
        <source>installing 1 addon into %1</source>
        <translation type="vanished">instalowania 1 addona do %1</translation>
    </message>
    <message numerus="yes">
        <source>installing %n addons into %1</source>
        <translation type="vanished">
            <numerusform>instalowania %n addona do %1</numerusform>
            <numerusform>instalowania %n addonów do %1</numerusform>
            <numerusform>instalowania %n addonów do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>hide of 1 addon</source>
        <translation>ukrycie 1 addona</translation>
    </message>
    <message numerus="yes">
        <source>hide of %n addons</source>
        <translation>
            <numerusform>ukrycie %n addona</numerusform>
            <numerusform>ukrycie %n addonów</numerusform>
            <numerusform>ukrycie %n addonów</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 addon</source>
        <translation>pokazanie 1 addona</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n addons</source>
        <translation>
            <numerusform>pokazanie %n addona</numerusform>
            <numerusform>pokazanie %n addonów</numerusform>
            <numerusform>pokazanie %n addonów</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 needed addon</source>
        <translation>pokazanie 1 potrzebnego addona</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n needed addons</source>
        <translation>
            <numerusform>pokazanie %n potrzebnego addona</numerusform>
            <numerusform>pokazanie %n potrzebnych addonów</numerusform>
            <numerusform>pokazanie %n potrzebnych addonów</numerusform>
        </translation>
    </message>
    <message>
        <source>apply of a configuration</source>
        <translation>zastosowanie konfiguracji</translation>
    </message>
    <message>
        <source>apply of %1</source>
        <translation>zastosowanie %1</translation>
    </message>
    <message>
        <source>comment of %1</source>
        <translation>komentarz do %1</translation>
    </message>
    <message>
        <source>delete of 1 file</source>
        <translation>usunięcie 1 pliku</translation>
    </message>
    <message numerus="yes">
        <source>delete of %n files</source>
        <translation>
            <numerusform>usunięcie %n pliku</numerusform>
            <numerusform>usunięcie %n plików</numerusform>
            <numerusform>usunięcie %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>copy of %1</source>
        <translation>skopiowanie %1</translation>
    </message>
    <message>
        <source>move of %1</source>
        <translation>przeniesienie %1</translation>
    </message>
    <message>
        <source>install of 1 addon</source>
        <translation type="vanished">instalacja 1 addona</translation>
    </message>
    <message numerus="yes">
        <source>install of %n addons</source>
        <translation type="vanished">
            <numerusform>instalacja %n addona</numerusform>
            <numerusform>instalacja %n addonów</numerusform>
            <numerusform>instalacja %n addonów</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2). Nothing was changed on its word.</source>
        <translation>Nie udało się odczytać pliku dziennika %1 (%2). Na jego podstawie niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2); it was kept as %3. Nothing was changed on its word.</source>
        <translation>Nie udało się odczytać pliku dziennika %1 (%2); zachowano go jako %3. Na jego podstawie niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>1 addon</source>
        <translation>1 addona</translation>
    </message>
    <message numerus="yes">
        <source>%n addons</source>
        <translation>
            <numerusform>%n addona</numerusform>
            <numerusform>%n addonów</numerusform>
            <numerusform>%n addonów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder</source>
        <translation>1 folderu moda</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders</source>
        <translation>
            <numerusform>%n folderu moda</numerusform>
            <numerusform>%n folderów modów</numerusform>
            <numerusform>%n folderów modów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission</source>
        <translation>1 misji</translation>
    </message>
    <message numerus="yes">
        <source>%n missions</source>
        <translation>
            <numerusform>%n misji</numerusform>
            <numerusform>%n misji</numerusform>
            <numerusform>%n misji</numerusform>
        </translation>
    </message>
    <message>
        <source>installing %1 into %2</source>
        <translation>instalowania %1 do %2</translation>
    </message>
    <message>
        <source>install of %1</source>
        <translation>instalacja %1</translation>
    </message>
    <message>
        <source>not a journal file</source>
        <translation>to nie jest plik dziennika</translation>
    </message>
    <message>
        <source>a damaged header at byte %1</source>
        <translation>uszkodzony nagłówek w bajcie %1</translation>
    </message>
    <message>
        <source>a damaged time at byte %1</source>
        <translation>uszkodzony czas w bajcie %1</translation>
    </message>
    <message>
        <source>an unknown step at byte %1</source>
        <translation>nieznany krok w bajcie %1</translation>
    </message>
    <message>
        <source>a damaged step at byte %1</source>
        <translation>uszkodzony krok w bajcie %1</translation>
    </message>
    <message>
        <source>a plan cut short at byte %1</source>
        <translation>ucięty plan w bajcie %1</translation>
    </message>
    <message>
        <source>a plan whose bytes changed at byte %1</source>
        <translation>plan, którego bajty się zmieniły, w bajcie %1</translation>
    </message>
    <message>
        <source>bytes after the end mark at byte %1</source>
        <translation>bajty za znacznikiem końca, w bajcie %1</translation>
    </message>
    <message>
        <source>a step put back that was not done at byte %1</source>
        <translation>cofnięty krok, który nie został wykonany, w bajcie %1</translation>
    </message>
    <message>
        <source>more marks than steps at byte %1</source>
        <translation>więcej znaczników niż kroków, w bajcie %1</translation>
    </message>
    <message>
        <source>a damaged mark at byte %1</source>
        <translation>uszkodzony znacznik w bajcie %1</translation>
    </message>
    <message>
        <source>an unknown mark at byte %1</source>
        <translation>nieznany znacznik w bajcie %1</translation>
    </message>
</context>
<context>
    <name>ui::LaunchWording</name>
    <message>
        <source>a mod name is empty</source>
        <translation>nazwa moda jest pusta</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a &quot;;&quot;, which the game&apos;s line takes for the end of a mod</source>
        <translation>nazwa moda „%1” zawiera „;”, który wiersz poleceń gry traktuje jako koniec moda</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>nazwa moda „%1” zaczyna się od „-”, co gra odczytałaby jako opcję</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>nazwa moda „%1” zawiera cudzysłów, koniec wiersza lub inny znak sterujący, których wiersz poleceń gry nie przeniesie</translation>
    </message>
    <message>
        <source>the server&apos;s host is empty</source>
        <translation>host serwera jest pusty</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>host „%1” zaczyna się od „-”, co gra odczytałaby jako opcję</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a blank, a double quote, a line break or another control character, which no host has</source>
        <translation>host „%1” zawiera spację, cudzysłów, koniec wiersza lub inny znak sterujący, których nie ma żaden host</translation>
    </message>
    <message>
        <source>the port %1 is outside 1-65535</source>
        <translation>port %1 jest poza zakresem 1-65535</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>port „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>the password holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>hasło zawiera cudzysłów, koniec wiersza lub inny znak sterujący, których wiersz poleceń gry nie przeniesie</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; opens a &quot;[&quot; that it does not close</source>
        <translation>adres „%1” otwiera nawias „[”, którego nie zamyka</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; has text after its &quot;]&quot; that is not a port</source>
        <translation>adres „%1” ma po „]” tekst, który nie jest portem</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; ends with &quot;:&quot; and no port</source>
        <translation>adres „%1” kończy się „:” bez portu</translation>
    </message>
    <message>
        <source>the arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>argumenty „%1” otwierają cudzysłów, którego nie zamykają</translation>
    </message>
    <message>
        <source>the Game program&apos;s arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>argumenty „%1” z ustawienia Program gry otwierają cudzysłów, którego nie zamykają</translation>
    </message>
    <message>
        <source>Steam was not found: neither steam nor flatpak is on the search path (PATH)</source>
        <translation>nie znaleziono Steama: w ścieżce wyszukiwania (PATH) nie ma ani steam, ani flatpak</translation>
    </message>
    <message>
        <source>Wine is not installed: wine is not on the search path (PATH)</source>
        <translation>Wine nie jest zainstalowane: programu wine nie ma w ścieżce wyszukiwania (PATH)</translation>
    </message>
    <message>
        <source>the program was not found: %1</source>
        <translation>nie znaleziono programu: %1</translation>
    </message>
    <message>
        <source>the game&apos;s program cannot be started: %1</source>
        <translation>nie można uruchomić programu gry: %1</translation>
    </message>
    <message>
        <source>no way to start this install is known</source>
        <translation>nie wiadomo, jak uruchomić tę instalację</translation>
    </message>
    <message>
        <source>the game folder was not found: %1</source>
        <translation>nie znaleziono folderu gry: %1</translation>
    </message>
    <message>
        <source>the mod %1 is not in the game folder %2 nor in the remaster&apos;s Mods, and the game would stop at its start</source>
        <translation>moda %1 nie ma ani w folderze gry %2, ani w folderze Mods remastera, więc gra zatrzymałaby się przy starcie</translation>
    </message>
    <message>
        <source>the game was not found; name its program in Options &gt; Game program...</source>
        <translation>nie znaleziono gry; wskaż jej program w Opcje &gt; Program gry...</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) in %1</source>
        <translation>w %1 nie ma programu gry (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe ani flashpoint.exe)</translation>
    </message>
    <message>
        <source>A mod name is empty.</source>
        <translation>Nazwa moda jest pusta.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a &quot;;&quot;, where the game splits its mod line.</source>
        <translation>Nazwa moda „%1” zawiera „;”, w którym gra dzieli swoją linię -mod.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a control character.</source>
        <translation>Nazwa moda „%1” zawiera znak sterujący.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; names a drive: a mod is a folder of the game or of its mods folders.</source>
        <translation>Nazwa moda „%1” wskazuje dysk: mod to folder gry albo jej folderów modów.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds &quot;%2&quot;, which Windows does not allow in a folder name.</source>
        <translation>Nazwa moda „%1” zawiera „%2”, którego Windows nie dopuszcza w nazwie folderu.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; begins or ends with a blank, which the game would take as part of the name.</source>
        <translation>Nazwa moda „%1” zaczyna się lub kończy spacją, którą gra uznałaby za część nazwy.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; is an absolute path: a mod is a folder of the game or of its mods folders.</source>
        <translation>Nazwa moda „%1” to ścieżka bezwzględna: mod to folder gry albo jej folderów modów.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has an empty part between separators.</source>
        <translation>Nazwa moda „%1” ma pustą część między separatorami.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; leads out of the folder it is looked up in.</source>
        <translation>Nazwa moda „%1” prowadzi poza folder, w którym jest szukana.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has a part that ends with a dot or a blank, which Windows drops.</source>
        <translation>Nazwa moda „%1” ma część kończącą się kropką lub spacją, którą Windows pomija.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is loaded first by the Resistance edition itself.</source>
        <translation>Mod „%1” wczytuje jako pierwszy sama edycja Resistance.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is named twice.</source>
        <translation>Mod „%1” jest podany dwa razy.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a mod set: %2</source>
        <translation>nie można odczytać %1 jako zestawu modów: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>it is not a text file (line %1 holds a NUL byte)</source>
        <translation>to nie jest plik tekstowy (wiersz %1 zawiera bajt NUL)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1)</source>
        <translation>to nie jest tekst UTF-8 (wiersz %1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>it names no mod</source>
        <translation>nie wymienia żadnego moda</translation>
    </message>
    <message>
        <source>%1 is not a mod set: %2</source>
        <translation>%1 nie jest zestawem modów: %2</translation>
    </message>
    <message>
        <source>A mod set needs a name.</source>
        <translation>Zestaw modów musi mieć nazwę.</translation>
    </message>
    <message numerus="yes">
        <source>A mod set&apos;s name is at most %n bytes long.</source>
        <translation>
            <numerusform>Nazwa zestawu modów ma najwyżej %n bajt.</numerusform>
            <numerusform>Nazwa zestawu modów ma najwyżej %n bajty.</numerusform>
            <numerusform>Nazwa zestawu modów ma najwyżej %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; holds &quot;|&quot;, &quot;=&quot; or a control character.</source>
        <translation>Nazwa zestawu modów „%1” zawiera „|”, „=” lub znak sterujący.</translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Nazwa zestawu modów „%1” zaczyna się lub kończy spacją.</translation>
    </message>
    <message>
        <source>No mod set is named &quot;%1&quot;.</source>
        <translation>Żaden zestaw modów nie nazywa się „%1”.</translation>
    </message>
</context>
<context>
    <name>ui::LoadWording</name>
    <message>
        <source>The mod %1 is in none of the game folder, the Mods folder and the Workshop folder. The game stops at its start.</source>
        <translation>Moda %1 nie ma ani w folderze gry, ani w folderze Mods, ani w folderze Workshop. Gra zatrzyma się przy starcie.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so nothing of it is loaded: %2</source>
        <translation>Nie można odczytać %1, więc nic z niego nie zostanie wczytane: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>Nie można odczytać całego %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mod line is %n bytes long; the game&apos;s servers compare only its first %1, so mods past them are not told apart.</source>
        <translation>
            <numerusform>Linia -mod ma %n bajt; serwery gry porównują tylko pierwsze %1, więc modów za nimi nie rozróżnią.</numerusform>
            <numerusform>Linia -mod ma %n bajty; serwery gry porównują tylko pierwsze %1, więc modów za nimi nie rozróżnią.</numerusform>
            <numerusform>Linia -mod ma %n bajtów; serwery gry porównują tylko pierwsze %1, więc modów za nimi nie rozróżnią.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the game folder (to %2), so it is not used.</source>
        <translation>Folder moda %1 prowadzi poza folder gry (do %2), więc nie jest używany.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Mods folder (to %2), so it is not used.</source>
        <translation>Folder moda %1 prowadzi poza folder Mods (do %2), więc nie jest używany.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Workshop folder (to %2), so it is not used.</source>
        <translation>Folder moda %1 prowadzi poza folder Workshop (do %2), więc nie jest używany.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be read: %2</source>
        <translation>Nie można odczytać folderu gry %1: %2</translation>
    </message>
    <message>
        <source>The Mods folder %1 cannot be read: %2</source>
        <translation>Nie można odczytać folderu Mods %1: %2</translation>
    </message>
    <message>
        <source>The Workshop folder %1 cannot be read: %2</source>
        <translation>Nie można odczytać folderu Workshop %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::Messages</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>source and target are the same file</source>
        <translation>źródło i cel to ten sam plik</translation>
    </message>
    <message>
        <source>no target path was given</source>
        <translation>nie podano ścieżki docelowej</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>Cannot read folder %1: %2</source>
        <translation>Nie można odczytać folderu %1: %2</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>już go tu nie ma</translation>
    </message>
    <message>
        <source>The game would miss 1 addon:</source>
        <translation>Grze brakowałoby 1 addona:</translation>
    </message>
    <message numerus="yes">
        <source>The game would miss %Ln addons:</source>
        <translation>
            <numerusform>Grze brakowałoby %Ln addona:</numerusform>
            <numerusform>Grze brakowałoby %Ln addonów:</numerusform>
            <numerusform>Grze brakowałoby %Ln addonów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Brimvale can provide none of them. Play all the same?</source>
        <translation>Brimvale nie może dostarczyć żadnego z nich. Mimo to grać?</translation>
    </message>
    <message>
        <source>Unhide the one that Brimvale can provide, and play?</source>
        <translation>Pokazać ten, który Brimvale może dostarczyć, i grać?</translation>
    </message>
    <message numerus="yes">
        <source>Unhide the %Ln that Brimvale can provide, and play?</source>
        <translation>
            <numerusform>Pokazać %Ln, który Brimvale może dostarczyć, i grać?</numerusform>
            <numerusform>Pokazać %Ln, które Brimvale może dostarczyć, i grać?</numerusform>
            <numerusform>Pokazać %Ln, które Brimvale może dostarczyć, i grać?</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache folder cannot be made: %2</source>
        <translation>Indeks %1 nie zostanie zachowany na następny raz: nie można utworzyć jego folderu pamięci podręcznej: %2</translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache cannot be written: %2</source>
        <translation>Indeks %1 nie zostanie zachowany na następny raz: nie można zapisać jego pamięci podręcznej: %2</translation>
    </message>
    <message>
        <source>it was deleted for good, as its volume has no trash</source>
        <translation>został usunięty na dobre, bo jego wolumin nie ma kosza</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Nie można zablokować pliku %1</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the damaged file %1</source>
        <translation>Nie można zachować kopii uszkodzonego pliku %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych wartości &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::MissionScanWorker</name>
    <message>
        <source>The scan of the missions failed.</source>
        <translation>Sprawdzanie misji nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>ui::MissionTableModel</name>
    <message>
        <source>playable</source>
        <translation>grywalna</translation>
    </message>
    <message>
        <source>needs hidden addons</source>
        <translation>wymaga ukrytych addonów</translation>
    </message>
    <message>
        <source>needs classes found nowhere</source>
        <translation>wymaga nieistniejących klas</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie da się odczytać</translation>
    </message>
    <message>
        <source>%1 (unhide %2)</source>
        <translation>%1 (pokaż %2)</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Misja</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brakuje</translation>
    </message>
    <message>
        <source>%1 (not known: the game&apos;s own config was not found)</source>
        <translation>%1 (nieznane: nie znaleziono własnego configu gry)</translation>
    </message>
    <message>
        <source>user data/%1</source>
        <translation>dane użytkownika/%1</translation>
    </message>
</context>
<context>
    <name>ui::MissionWording</name>
    <message>
        <source>not a mission: it has no class Mission</source>
        <translation>to nie misja: brak w niej class Mission</translation>
    </message>
    <message>
        <source>no mission.sqm in the folder</source>
        <translation>w folderze nie ma mission.sqm</translation>
    </message>
    <message>
        <source>no mission.sqm in the archive</source>
        <translation>w archiwum nie ma mission.sqm</translation>
    </message>
    <message>
        <source>mission.sqm is encrypted</source>
        <translation>mission.sqm jest zaszyfrowany</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>the mission folder cannot be read: %1</source>
        <translation>nie można odczytać folderu misji: %1</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: %1</source>
        <translation>nie można odczytać mission.sqm: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>nie można odczytać archiwum: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>nie można odczytać archiwum: to nie jest archiwum PBO albo jego spis plików jest ucięty</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>archiwum jest ucięte: dane jego plików wychodzą poza koniec pliku</translation>
    </message>
    <message>
        <source>at the end of the text</source>
        <translation>na końcu tekstu</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data end early</source>
        <translation type="vanished">mission.sqm: jego spakowane dane kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data do not match their checksum</source>
        <translation type="vanished">mission.sqm: jego spakowane dane nie zgadzają się z sumą kontrolną</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data refer to bytes before their start</source>
        <translation type="vanished">mission.sqm: jego spakowane dane odwołują się do bajtów przed swoim początkiem</translation>
    </message>
    <message>
        <source>mission.sqm: its sizes in the archive&apos;s table cannot be right</source>
        <translation type="vanished">mission.sqm: jego rozmiary w spisie plików archiwum nie mogą być prawdziwe</translation>
    </message>
    <message>
        <source>mission.sqm: a size in the archive&apos;s table is below 0</source>
        <translation type="vanished">mission.sqm: rozmiar w spisie plików archiwum jest mniejszy od 0</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside a class (%1)</source>
        <translation>mission.sqm: tekst kończy się wewnątrz klasy (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: a &apos;}&apos; closes no class (%1)</source>
        <translation>mission.sqm: &apos;}&apos; nie zamyka żadnej klasy (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array has no &apos;{&apos; (%1)</source>
        <translation>mission.sqm: tablica addons nie ma &apos;{&apos; (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside an addons array (%1)</source>
        <translation>mission.sqm: tekst kończy się wewnątrz tablicy addons (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array is not closed (%1)</source>
        <translation>mission.sqm: tablica addons nie jest zamknięta (%1)</translation>
    </message>
    <message numerus="yes">
        <source>mission.sqm: more than %n addons are named (%1)</source>
        <translation>
            <numerusform>mission.sqm: wymienia ponad %n addon (%1)</numerusform>
            <numerusform>mission.sqm: wymienia ponad %n addony (%1)</numerusform>
            <numerusform>mission.sqm: wymienia ponad %n addonów (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>mission.sqm: it is binarized in a format that Brimvale does not read</source>
        <translation>mission.sqm: jest zbinaryzowany w formacie, którego Brimvale nie czyta</translation>
    </message>
    <message>
        <source>mission.sqm: the binarized config is damaged (%1)</source>
        <translation>mission.sqm: zbinaryzowany config jest uszkodzony (%1)</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: the file is larger than %1 MB</source>
        <translation>nie można odczytać mission.sqm: plik jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>nie można otworzyć archiwum</translation>
    </message>
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>ui::ReaderWording</name>
    <message>
        <source>not a format that Brimvale reads</source>
        <translation>to nie jest format, który Brimvale czyta</translation>
    </message>
    <message>
        <source>version %1, which has no known layout</source>
        <translation>wersja %1, która nie ma znanego układu</translation>
    </message>
    <message>
        <source>cut short at byte %1</source>
        <translation>ucięty przy bajcie %1</translation>
    </message>
    <message>
        <source>cut short in a string at byte %1</source>
        <translation>ucięty w ciągu znaków przy bajcie %1</translation>
    </message>
    <message>
        <source>a number at byte %1 runs over five bytes</source>
        <translation>liczba przy bajcie %1 zajmuje ponad pięć bajtów</translation>
    </message>
    <message numerus="yes">
        <source>its text would be over %n times its size</source>
        <translation>
            <numerusform>jego tekst byłby ponad %n raz większy od pliku</numerusform>
            <numerusform>jego tekst byłby ponad %n razy większy od pliku</numerusform>
            <numerusform>jego tekst byłby ponad %n razy większy od pliku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>string index %1 at byte %2 is past the %n strings read</source>
        <translation>
            <numerusform>indeks ciągu %1 przy bajcie %2 wykracza poza %n odczytany ciąg</numerusform>
            <numerusform>indeks ciągu %1 przy bajcie %2 wykracza poza %n odczytane ciągi</numerusform>
            <numerusform>indeks ciągu %1 przy bajcie %2 wykracza poza %n odczytanych ciągów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 at byte %2 is larger than the %n bytes left</source>
        <translation>
            <numerusform>liczba %1 przy bajcie %2 jest większa niż %n pozostały bajt</numerusform>
            <numerusform>liczba %1 przy bajcie %2 jest większa niż %n pozostałe bajty</numerusform>
            <numerusform>liczba %1 przy bajcie %2 jest większa niż %n pozostałych bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown entry type %1 at byte %2</source>
        <translation>nieznany typ wpisu %1 przy bajcie %2</translation>
    </message>
    <message>
        <source>unknown array flag %1 at byte %2</source>
        <translation>nieznana flaga tablicy %1 przy bajcie %2</translation>
    </message>
    <message>
        <source>unknown value type %1 at byte %2</source>
        <translation>nieznany typ wartości %1 przy bajcie %2</translation>
    </message>
    <message>
        <source>unknown element type %1 at byte %2</source>
        <translation>nieznany typ elementu %1 przy bajcie %2</translation>
    </message>
    <message>
        <source>the class offset %1 at byte %2 is outside the file</source>
        <translation>przesunięcie klasy %1 przy bajcie %2 wskazuje poza plik</translation>
    </message>
    <message>
        <source>the class body at byte %1 is reached twice</source>
        <translation>do ciała klasy przy bajcie %1 dochodzi się dwa razy</translation>
    </message>
    <message numerus="yes">
        <source>classes nested over %n deep</source>
        <translation>
            <numerusform>klasy zagnieżdżone głębiej niż %n poziom</numerusform>
            <numerusform>klasy zagnieżdżone głębiej niż %n poziomy</numerusform>
            <numerusform>klasy zagnieżdżone głębiej niż %n poziomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>arrays nested over %n deep</source>
        <translation>
            <numerusform>tablice zagnieżdżone głębiej niż %n poziom</numerusform>
            <numerusform>tablice zagnieżdżone głębiej niż %n poziomy</numerusform>
            <numerusform>tablice zagnieżdżone głębiej niż %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>the enum offset %1 is outside the file</source>
        <translation>przesunięcie enum %1 wskazuje poza plik</translation>
    </message>
    <message>
        <source>the enum count %1 at byte %2 is larger than the bytes left</source>
        <translation>liczba enum %1 przy bajcie %2 jest większa niż liczba pozostałych bajtów</translation>
    </message>
    <message>
        <source>%1: its header has the pboVersion &quot;%2&quot; of an archive packed for a later game, so the game skips it</source>
        <translation>%1: jego nagłówek ma pboVersion „%2” archiwum spakowanego dla późniejszej gry, więc gra go pomija</translation>
    </message>
    <message>
        <source>%1: its header names the product &quot;%2&quot;, not this game, so the game skips it</source>
        <translation>%1: jego nagłówek podaje produkt „%2”, a nie tę grę, więc gra go pomija</translation>
    </message>
</context>
<context>
    <name>ui::SettingWording</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można zapisać ustawienia &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::TCheckReportForm</name>
    <message>
        <source>Missing</source>
        <translation>Brakujące</translation>
    </message>
    <message>
        <source>Not found anywhere</source>
        <translation>Nigdzie nie znaleziono</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Too new</source>
        <translation>Zbyt nowe</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikty</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nieczytelne</translation>
    </message>
    <message>
        <source>Nothing is known to be missing.</source>
        <translation>Nic nie wiadomo o brakach.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Niczego nie brakuje.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Odczytano %v z %m archiwów</translation>
    </message>
    <message>
        <source>Unhide the addons that are needed</source>
        <translation>Pokaż potrzebne addony</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Kopiuj raport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Check of the mission %1</source>
        <translation>Sprawdzanie misji %1</translation>
    </message>
    <message>
        <source>Check of the addons</source>
        <translation>Sprawdzanie addonów</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Odczytywanie addonów...</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Odczytywanie addonów: %L1 z %L2</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Indeks nie zostanie zachowany na następny raz: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Sprawdzanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>The mission could not be read whole: %1</source>
        <translation>Nie udało się odczytać całej misji: %1</translation>
    </message>
    <message>
        <source>The mission cannot be checked: %1</source>
        <translation>Nie można sprawdzić misji: %1</translation>
    </message>
    <message>
        <source>%1 (%2) needs %3</source>
        <translation>%1 (%2) potrzebuje %3</translation>
    </message>
    <message>
        <source>the mission needs %1</source>
        <translation>misja potrzebuje %1</translation>
    </message>
    <message>
        <source>%1, which is not known (the game&apos;s own config was not found)</source>
        <translation>%1, czego nie znamy (nie znaleziono własnego configu gry)</translation>
    </message>
    <message>
        <source>%1, which no addon of the folder provides</source>
        <translation>%1, którego nie dostarcza żaden addon z folderu</translation>
    </message>
    <message>
        <source>%1, which the hidden addon %2 provides</source>
        <translation>%1, którego dostarcza ukryty addon %2</translation>
    </message>
    <message>
        <source>%1, which the hidden addons %2 provide</source>
        <translation>%1, którego dostarczają ukryte addony %2</translation>
    </message>
    <message>
        <source>%1 (%2) requires version %3 or higher; the game is %4</source>
        <translation>%1 (%2) wymaga wersji %3 lub wyższej; gra ma %4</translation>
    </message>
    <message>
        <source>%1 is declared by %2</source>
        <translation>%1 deklarują %2</translation>
    </message>
    <message>
        <source>circular requirement of %1 (%2)</source>
        <translation>cykliczne wymaganie %1 (%2)</translation>
    </message>
    <message>
        <source>The addon folder changed while it was read: check again.</source>
        <translation>Folder addonów zmienił się podczas odczytu: sprawdź ponownie.</translation>
    </message>
    <message>
        <source>Unhiding these addons provides what is missing: %1</source>
        <translation>Pokazanie tych addonów uzupełni braki: %1</translation>
    </message>
    <message>
        <source>%1, which nothing that the game loads provides</source>
        <translation>%1, którego nie dostarcza nic, co gra wczytuje</translation>
    </message>
    <message>
        <source>Checked 1 archive</source>
        <translation>Sprawdzono 1 archiwum</translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln archives</source>
        <translation>
            <numerusform>Sprawdzono %Ln archiwum</numerusform>
            <numerusform>Sprawdzono %Ln archiwa</numerusform>
            <numerusform>Sprawdzono %Ln archiwów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>%1; &quot;Too new&quot; is left out: %2.</source>
        <translation>%1; pominięto „Zbyt nowe”: %2.</translation>
    </message>
    <message>
        <source>%1; the game is version %2.</source>
        <translation>%1; gra jest w wersji %2.</translation>
    </message>
    <message>
        <source>Refused by their header</source>
        <translation>Odrzucone przez nagłówek</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Ucięte</translation>
    </message>
    <message>
        <source>Copies under two names</source>
        <translation>Kopie pod dwiema nazwami</translation>
    </message>
    <message>
        <source>Renamed archives</source>
        <translation>Archiwa o zmienionej nazwie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 are the same archive under two names: the game loads each, and each declares the same classes again</source>
        <translation>%1 to to samo archiwum pod dwiema nazwami: gra wczytuje każde z nich i każde ponownie deklaruje te same klasy</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same archive under %Ln names: the game loads each, and each declares the same classes again</source>
        <translation>
            <numerusform>%1 to to samo archiwum pod %Ln nazwą: gra wczytuje każde z nich i każde ponownie deklaruje te same klasy</numerusform>
            <numerusform>%1 to to samo archiwum pod %Ln nazwami: gra wczytuje każde z nich i każde ponownie deklaruje te same klasy</numerusform>
            <numerusform>%1 to to samo archiwum pod %Ln nazwami: gra wczytuje każde z nich i każde ponownie deklaruje te same klasy</numerusform>
        </translation>
    </message>
    <message>
        <source>Part of the game&apos;s own config could not be read (%1).</source>
        <translation>Części własnego configu gry nie udało się odczytać (%1).</translation>
    </message>
    <message>
        <source>The game&apos;s own config could not be read (%1), so what no addon declares is not known.</source>
        <translation>Nie udało się odczytać własnego configu gry (%1), więc nie wiadomo, czego nie deklaruje żaden addon.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found, so what no addon declares is not known.</source>
        <translation>Nie znaleziono własnego configu gry, więc nie wiadomo, czego nie deklaruje żaden addon.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found in %1, so what no addon declares is not known.</source>
        <translation>Nie znaleziono własnego configu gry w %1, więc nie wiadomo, czego nie deklaruje żaden addon.</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder</source>
        <translation>obok folderu addonów nie znaleziono programu gry (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe ani flashpoint.exe)</translation>
    </message>
    <message>
        <source>%1: %2, so the game skips it</source>
        <translation type="vanished">%1: %2, więc gra go pomija</translation>
    </message>
    <message>
        <source>%1: its members&apos; data run past the end of the file, so the game says &quot;Data file too short&quot; as it loads it and cannot read what is cut off; it was not downloaded or copied whole</source>
        <translation>%1: dane jego plików sięgają poza koniec archiwum, więc gra przy wczytywaniu zgłasza „Data file too short” i nie odczyta tego, co ucięto; nie został pobrany ani skopiowany w całości</translation>
    </message>
    <message>
        <source>%1: its config names it %2 (its CfgPatches class and its paths \%2\...), so the game looks for its models and textures in %2.pbo; it was renamed from that name</source>
        <translation>%1: jego config nazywa go %2 (jego klasa CfgPatches i ścieżki \%2\...), więc gra szuka jego modeli i tekstur w %2.pbo; zmieniono mu tę nazwę</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>UnHide</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Save configuration...</source>
        <translation>Zapisz konfigurację...</translation>
    </message>
    <message>
        <source>Load configuration...</source>
        <translation>Wczytaj konfigurację...</translation>
    </message>
    <message>
        <source>Install PBO...</source>
        <translation>Zainstaluj PBO...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>DKM-Mod style comments (comments.txt)</source>
        <translation>Komentarze w stylu DKM-Mod (comments.txt)</translation>
    </message>
    <message>
        <source>Brimvale style comments (comments.dat)</source>
        <translation>Komentarze w stylu Brimvale (comments.dat)</translation>
    </message>
    <message>
        <source>Game version...</source>
        <translation>Wersja gry...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Check addons...</source>
        <translation>Sprawdź addony...</translation>
    </message>
    <message>
        <source>Check a mission...</source>
        <translation>Sprawdź misję...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopiuj...</translation>
    </message>
    <message>
        <source>Rename / move...</source>
        <translation>Zmień nazwę / przenieś...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Unhide this addon?</source>
        <translation>Pokazać ten addon?</translation>
    </message>
    <message>
        <source>Unhide these addons?</source>
        <translation>Pokazać te addony?</translation>
    </message>
    <message>
        <source>Missions (mission.sqm *.pbo)</source>
        <translation>Misje (mission.sqm *.pbo)</translation>
    </message>
    <message>
        <source>The game&apos;s version, for a check where its program states none (such as 1.96; empty for none):</source>
        <translation>Wersja gry do sprawdzania, gdy program gry jej nie podaje (na przykład 1.96; puste, jeśli żadna):</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: %1.</source>
        <translation type="vanished">Wersja gry nie została zmieniona: %1.</translation>
    </message>
    <message>
        <source>%1 is in neither list; it may have been renamed since the check.</source>
        <translation>%1 nie ma na żadnej z list; być może od sprawdzania zmieniono jego nazwę.</translation>
    </message>
    <message>
        <source>This comment would be read as the comment of %1. Save it anyway?</source>
        <translation>Ten komentarz zostałby odczytany jako komentarz do %1. Zapisać go mimo to?</translation>
    </message>
    <message>
        <source>Another program changed the comment of %1 after it was shown here. Overwrite it with this one?</source>
        <translation>Inny program zmienił komentarz do %1 po tym, jak został tu pokazany. Zastąpić go tym?</translation>
    </message>
    <message>
        <source>The comment file could not be read to its end, so its old content is kept in %1.</source>
        <translation>Nie udało się odczytać pliku komentarzy do końca, więc jego dotychczasowa treść jest zachowana w %1.</translation>
    </message>
    <message>
        <source>The comment holds characters that code page %1 cannot store. Save it with them replaced by &quot;?&quot;?</source>
        <translation>Komentarz zawiera znaki, których strona kodowa %1 nie może zapisać. Zapisać go z tymi znakami zastąpionymi przez „?”?</translation>
    </message>
    <message>
        <source>The DKM-Mod comment file cannot hold // inside a comment; it would be split there. Save it with &quot;/ /&quot; instead?</source>
        <translation>Plik komentarzy DKM-Mod nie może zawierać // wewnątrz komentarza; komentarz zostałby w tym miejscu podzielony. Zapisać go zamiast tego z „/ /”?</translation>
    </message>
    <message>
        <source>Configuration files (*.fac)</source>
        <translation>Pliki konfiguracji (*.fac)</translation>
    </message>
    <message>
        <source>Error:invalid file format</source>
        <translation>Błąd: nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>File %1 not found in this folder!</source>
        <translation>W tym folderze nie ma pliku %1!</translation>
    </message>
    <message>
        <source>These files were not found in this folder:</source>
        <translation>Tych plików nie ma w tym folderze:</translation>
    </message>
    <message>
        <source>These files were not renamed:</source>
        <translation>Nazw tych plików nie zmieniono:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Rename/move</source>
        <translation>Zmień nazwę/przenieś</translation>
    </message>
    <message>
        <source>Copy %1 to</source>
        <translation>Kopiuj %1 do</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Zmień nazwę %1 na</translation>
    </message>
    <message>
        <source>This file was not copied:</source>
        <translation>Tego pliku nie skopiowano:</translation>
    </message>
    <message>
        <source>This file was not renamed:</source>
        <translation>Nazwy tego pliku nie zmieniono:</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Przenoszenie %1</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <translation>Usunąć plik %1?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n files?</source>
        <translation>
            <numerusform>Usunąć %n plik?</numerusform>
            <numerusform>Usunąć %n pliki?</numerusform>
            <numerusform>Usunąć %n plików?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were not deleted:</source>
        <translation>Tych plików nie usunięto:</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>Tych plików nie zainstalowano:</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation type="vanished">Plik %1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation type="vanished">%1 jest zainstalowany i ukryty. Zastąpić ukrytą kopię?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation type="vanished">Pliki PBO (*.pbo)</translation>
    </message>
    <message numerus="yes">
        <source>Active: %1 of %Ln files</source>
        <translation>
            <numerusform>Aktywne: %1 z %Ln</numerusform>
            <numerusform>Aktywne: %1 z %Ln</numerusform>
            <numerusform>Aktywne: %1 z %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %1 of %Ln files</source>
        <translation>
            <numerusform>Ukryte: %1 z %Ln</numerusform>
            <numerusform>Ukryte: %1 z %Ln</numerusform>
            <numerusform>Ukryte: %1 z %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Active: %Ln files</source>
        <translation>
            <numerusform>Aktywne: %Ln</numerusform>
            <numerusform>Aktywne: %Ln</numerusform>
            <numerusform>Aktywne: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %Ln files</source>
        <translation>
            <numerusform>Ukryte: %Ln</numerusform>
            <numerusform>Ukryte: %Ln</numerusform>
            <numerusform>Ukryte: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The language changes when Brimvale starts again.</source>
        <translation>Język zmieni się przy następnym uruchomieniu Brimvale.</translation>
    </message>
    <message>
        <source>Another operation is under way; wait for it to end.</source>
        <translation>Trwa inna operacja; poczekaj, aż się zakończy.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Operacja nie powiodła się.</translation>
    </message>
    <message>
        <source>Select addons folder</source>
        <translation>Wybierz folder z addonami</translation>
    </message>
    <message>
        <source>No game was found. Choose its addon folder with Other.</source>
        <translation>Nie znaleziono gry. Wybierz jej folder z addonami opcją Inny.</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>button</comment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>UnHide</source>
        <comment>button</comment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Mod folders...</source>
        <translation>Foldery modów...</translation>
    </message>
    <message>
        <source>The chosen mods are left out of the check: %1</source>
        <translation>Wybrane mody pominięto w sprawdzaniu: %1</translation>
    </message>
    <message>
        <source>Move 1 file to the trash?</source>
        <translation>Przenieść 1 plik do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n files to the trash?</source>
        <translation>
            <numerusform>Przenieść %n plik do kosza?</numerusform>
            <numerusform>Przenieść %n pliki do kosza?</numerusform>
            <numerusform>Przenieść %n plików do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Te pliki pozostały bez zmian:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Finish it</source>
        <translation>Dokończ</translation>
    </message>
    <message>
        <source>Undo what was done</source>
        <translation>Cofnij to, co zrobiono</translation>
    </message>
    <message>
        <source>Leave it</source>
        <translation>Zostaw</translation>
    </message>
    <message>
        <source>Check missions...</source>
        <translation>Sprawdź misje...</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Keep the download&apos;s name as the comment</source>
        <translation>Zachowaj nazwę pobranego pliku jako komentarz</translation>
    </message>
    <message>
        <source>PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)</source>
        <translation>Pliki PBO i pobrane addony (*.pbo *.zip *.rar *.7z);;Pliki PBO (*.pbo);;Pobrane addony (*.zip *.rar *.7z)</translation>
    </message>
    <message>
        <source>the chosen mods: %1</source>
        <translation>wybrane mody: %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Join server...</source>
        <translation>Dołącz do serwera...</translation>
    </message>
    <message>
        <source>Show the command line</source>
        <translation>Pokaż wiersz poleceń</translation>
    </message>
    <message>
        <source>Game program...</source>
        <translation>Program gry...</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Nie można uruchomić gry: %1</translation>
    </message>
    <message>
        <source>Checking what the game would load...</source>
        <translation>Sprawdzanie, co gra by wczytała...</translation>
    </message>
    <message>
        <source>Some addons could not be unhidden:</source>
        <translation>Niektórych addonów nie udało się pokazać:</translation>
    </message>
    <message>
        <source>Cannot join the server: %1</source>
        <translation>Nie można dołączyć do serwera: %1</translation>
    </message>
    <message>
        <source>Play runs this (copied to the clipboard):</source>
        <translation>„Graj” uruchamia to (skopiowano do schowka):</translation>
    </message>
    <message>
        <source>The program that starts the game in place of the one Brimvale finds (empty for that one):</source>
        <translation>Program, który uruchamia grę zamiast tego, który znajduje Brimvale (puste, aby użyć znalezionego):</translation>
    </message>
    <message>
        <source>The program was not found: %1</source>
        <translation>Nie znaleziono programu: %1</translation>
    </message>
    <message>
        <source>Extra arguments for the game, written as Steam&apos;s launch options are (&quot;-nosplash -maxmem=512&quot;):</source>
        <translation>Dodatkowe argumenty gry, zapisane jak opcje uruchamiania w Steamie („-nosplash -maxmem=512”):</translation>
    </message>
    <message>
        <source>Cannot take these arguments: %1</source>
        <translation>Nie można przyjąć tych argumentów: %1</translation>
    </message>
    <message>
        <source>Download limit...</source>
        <translation>Limit pobierania...</translation>
    </message>
    <message>
        <source>The most that one download may unpack to, in MB (a whole number of at least 1; 4096 is 4 GiB):</source>
        <translation>Najwięcej, ile może rozpakować jedno pobrane archiwum, w MB (liczba całkowita, co najmniej 1; 4096 to 4 GiB):</translation>
    </message>
    <message>
        <source>The download limit was not changed: &quot;%1&quot; is not a whole number of MB of at least 1.</source>
        <translation>Limit pobierania nie został zmieniony: „%1” nie jest liczbą całkowitą MB, co najmniej 1.</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: &quot;%1&quot; is not a number such as 1.96.</source>
        <translation>Wersja gry nie została zmieniona: „%1” nie jest liczbą taką jak 1.96.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>prefiks Wine %1</translation>
    </message>
    <message>
        <source>Proton prefix %1</source>
        <translation>prefiks Protona %1</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>rejestr</translation>
    </message>
    <message>
        <source>Steam library %1</source>
        <translation>biblioteka Steam %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ui::TInfoForm</name>
    <message>
        <source>Addon Info</source>
        <translation>Informacje o addonie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Required version</source>
        <translation>Wymagana wersja</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
</context>
<context>
    <name>ui::TJoinServerForm</name>
    <message>
        <source>Join server</source>
        <translation>Dołącz do serwera</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>domyślny z gry</translation>
    </message>
    <message>
        <source>none</source>
        <comment>password</comment>
        <translation>brak</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>H&amp;asło:</translation>
    </message>
</context>
<context>
    <name>ui::TMissionsForm</name>
    <message>
        <source>Check missions</source>
        <translation>Sprawdzanie misji</translation>
    </message>
    <message>
        <source>Filter the missions</source>
        <translation>Filtruj misje</translation>
    </message>
    <message>
        <source>Unhide for this mission</source>
        <translation>Pokaż dla tej misji</translation>
    </message>
    <message>
        <source>Unhide for all selected</source>
        <translation>Pokaż dla zaznaczonych</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Odczytywanie addonów...</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Odczytano %v z %m archiwów</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Odczytywanie addonów: %L1 z %L2</translation>
    </message>
    <message>
        <source>%v of %m missions checked</source>
        <translation>Sprawdzono %v z %m misji</translation>
    </message>
    <message>
        <source>No missions were found where the game lists them.</source>
        <translation>Nie znaleziono misji tam, gdzie gra ich szuka.</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Indeks nie zostanie zachowany na następny raz: %1</translation>
    </message>
    <message>
        <source>The check of the missions failed: %1</source>
        <translation>Sprawdzanie misji nie powiodło się: %1</translation>
    </message>
    <message numerus="yes">
        <source>Checked %1 of %Ln missions</source>
        <translation>
            <numerusform>Sprawdzono %1 z %Ln misji</numerusform>
            <numerusform>Sprawdzono %1 z %Ln misji</numerusform>
            <numerusform>Sprawdzono %1 z %Ln misji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln missions</source>
        <translation>
            <numerusform>Sprawdzono %Ln misję</numerusform>
            <numerusform>Sprawdzono %Ln misje</numerusform>
            <numerusform>Sprawdzono %Ln misji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln playable</source>
        <translation>
            <numerusform>%Ln grywalna</numerusform>
            <numerusform>%Ln grywalne</numerusform>
            <numerusform>%Ln grywalnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need hidden addons</source>
        <translation>
            <numerusform>%Ln wymaga ukrytych addonów</numerusform>
            <numerusform>%Ln wymagają ukrytych addonów</numerusform>
            <numerusform>%Ln wymaga ukrytych addonów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need classes found nowhere</source>
        <translation>
            <numerusform>%Ln wymaga nieistniejących klas</numerusform>
            <numerusform>%Ln wymagają nieistniejących klas</numerusform>
            <numerusform>%Ln wymaga nieistniejących klas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read</source>
        <translation>
            <numerusform>%Ln nie da się odczytać</numerusform>
            <numerusform>%Ln nie da się odczytać</numerusform>
            <numerusform>%Ln nie da się odczytać</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Shown: %L1.</source>
        <translation>Pokazano: %L1.</translation>
    </message>
</context>
<context>
    <name>ui::TModFoldersForm</name>
    <message>
        <source>Mod folders</source>
        <translation>Foldery modów</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>What the game will load...</source>
        <translation>Co gra wczyta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Mod set:</source>
        <translation>Zestaw modów:</translation>
    </message>
    <message>
        <source>Mods to load, in the order of the mod line: the last one&apos;s archives win (drag to reorder):</source>
        <translation>Mody do wczytania, w kolejności linii -mod: wygrywają archiwa ostatniego (przeciągnij, by zmienić kolejność):</translation>
    </message>
    <message>
        <source>Mod line as the game gets it:</source>
        <translation>Linia -mod, jaką dostanie gra:</translation>
    </message>
    <message>
        <source>  (%1, %L2 active, %L3 hidden)</source>
        <translation>  (%1, aktywne: %L2, ukryte: %L3)</translation>
    </message>
    <message>
        <source>  (not found)</source>
        <translation>  (nie znaleziono)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>(no mods)</source>
        <translation>(bez modów)</translation>
    </message>
    <message>
        <source>%1 has no addons folder.</source>
        <translation>%1 nie ma folderu addonów.</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; is damaged: %2</source>
        <translation>Zestaw modów „%1” jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; names mods that are not there: %2.</source>
        <translation>Zestaw modów „%1” wymienia mody, których tu nie ma: %2.</translation>
    </message>
    <message>
        <source>The name of the mod set:</source>
        <translation>Nazwa zestawu modów:</translation>
    </message>
    <message>
        <source>Delete the mod set &quot;%1&quot;?</source>
        <translation>Usunąć zestaw modów „%1”?</translation>
    </message>
    <message>
        <source>Mod sets (*.modset)</source>
        <translation>Zestawy modów (*.modset)</translation>
    </message>
    <message>
        <source>The name of the imported mod set:</source>
        <translation>Nazwa importowanego zestawu modów:</translation>
    </message>
    <message>
        <source>What the game will load</source>
        <translation>Co gra wczyta</translation>
    </message>
    <message>
        <source>game folder</source>
        <translation>folder gry</translation>
    </message>
    <message>
        <source>Mods folder</source>
        <translation>folder Mods</translation>
    </message>
    <message>
        <source>Workshop folder</source>
        <translation>folder Workshop</translation>
    </message>
    <message>
        <source>%1 is not loaded: it loses to %2, as every dta folder loads before the addons.</source>
        <translation>%1 nie jest wczytywany: przegrywa z %2, bo każdy folder dta wczytuje się przed addonami.</translation>
    </message>
    <message>
        <source>%1 is not loaded: %2 has the same name and loads first.</source>
        <translation>%1 nie jest wczytywany: %2 ma tę samą nazwę i wczytuje się pierwszy.</translation>
    </message>
    <message>
        <source>No mods: the game loads its own folders only.</source>
        <translation>Bez modów: gra wczytuje tylko własne foldery.</translation>
    </message>
    <message>
        <source>Mod line: -mod=%1</source>
        <translation>Linia -mod: -mod=%1</translation>
    </message>
    <message>
        <source>Not loaded (%L1)</source>
        <translation>Niewczytywane (%L1)</translation>
    </message>
    <message>
        <source>Loaded, in order (%L1)</source>
        <translation>Wczytywane, w tej kolejności (%L1)</translation>
    </message>
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
