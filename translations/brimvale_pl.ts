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
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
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
        <translation>Indeks nie zostanie zachowany na następny raz: %1</translation>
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
        <translation>Wersja gry nie została zmieniona: %1.</translation>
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
        <translation>Plik %1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 jest zainstalowany i ukryty. Zastąpić ukrytą kopię?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation>Pliki PBO (*.pbo)</translation>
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
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
