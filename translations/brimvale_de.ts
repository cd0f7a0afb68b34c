<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui::AddonFindBar</name>
    <message>
        <source>Find: </source>
        <translation>Suchen: </translation>
    </message>
    <message>
        <source>Name or comment</source>
        <translation>Name oder Kommentar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ui::AddonListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>ui::CheckWorker</name>
    <message>
        <source>The check failed.</source>
        <translation>Die Prüfung ist fehlgeschlagen.</translation>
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
        <translation>am Ende des Textes</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>das Archiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>das Archiv kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>das Archiv kann nicht gelesen werden: es ist kein PBO-Archiv, oder sein Inhaltsverzeichnis ist abgeschnitten</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>das Archiv ist abgeschnitten: die Daten seiner Dateien reichen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>%1 is encrypted and cannot be shown</source>
        <translation>%1 ist verschlüsselt und kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>%1 is too large to be read</source>
        <translation>%1 ist zu groß, um gelesen zu werden</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is binarized in a format that Brimvale does not read</source>
        <translation>%1 ist in einem Format binarisiert, das Brimvale nicht liest</translation>
    </message>
    <message>
        <source>%1: the binarized config is damaged (%2)</source>
        <translation>%1: die binarisierte Config ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>the reading was stopped</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>reading the archive would take more than %1 MB</source>
        <translation>das Lesen des Archivs würde mehr als %1 MB beanspruchen</translation>
    </message>
    <message numerus="yes">
        <source>it includes more than %n files</source>
        <translation>
            <numerusform>er bindet mehr als %n Datei ein</numerusform>
            <numerusform>er bindet mehr als %n Dateien ein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it looks up more than %n members of the archive</source>
        <translation>
            <numerusform>er sucht mehr als %n Datei im Archiv</numerusform>
            <numerusform>er sucht mehr als %n Dateien im Archiv</numerusform>
        </translation>
    </message>
    <message>
        <source>its includes and defines make more than %1 bytes of text</source>
        <translation>seine #include und #define ergeben mehr als %1 Bytes Text</translation>
    </message>
    <message numerus="yes">
        <source>its defines nest more than %n deep</source>
        <translation>
            <numerusform>seine #define sind tiefer als %n Ebene verschachtelt</numerusform>
            <numerusform>seine #define sind tiefer als %n Ebenen verschachtelt</numerusform>
        </translation>
    </message>
    <message>
        <source>the arguments of the define %1 are not closed</source>
        <translation>die Argumente des #define %1 sind nicht geschlossen</translation>
    </message>
    <message>
        <source>the text ends inside a class</source>
        <translation>der Text endet innerhalb einer Klasse</translation>
    </message>
    <message>
        <source>a &apos;}&apos; closes no class</source>
        <translation>ein &apos;}&apos; schließt keine Klasse</translation>
    </message>
    <message>
        <source>a define with arguments stands where a class is expected</source>
        <translation>ein #define mit Argumenten steht, wo eine Klasse erwartet wird</translation>
    </message>
    <message>
        <source>the text ends where %1 should be</source>
        <translation>der Text endet, wo %1 stehen sollte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands where %2 should be</source>
        <translation>&apos;%1&apos; steht, wo %2 stehen sollte</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: its packed data end early</source>
        <translation>%1: seine gepackten Daten enden zu früh</translation>
    </message>
    <message>
        <source>%1: its packed data do not match their checksum</source>
        <translation>%1: seine gepackten Daten passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>%1: its packed data refer to bytes before their start</source>
        <translation>%1: seine gepackten Daten verweisen auf Bytes vor ihrem Anfang</translation>
    </message>
    <message>
        <source>%1: its sizes in the archive&apos;s table cannot be right</source>
        <translation>%1: seine Größen im Inhaltsverzeichnis des Archivs können nicht stimmen</translation>
    </message>
    <message>
        <source>%1: a size in the archive&apos;s table is below 0</source>
        <translation>%1: eine Größe im Inhaltsverzeichnis des Archivs ist kleiner als 0</translation>
    </message>
    <message>
        <source>%1: its packed data are damaged</source>
        <translation>%1: seine gepackten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>ein Eintrag</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>ein Klassenname</translation>
    </message>
    <message>
        <source>a base class name</source>
        <translation>der Name einer Basisklasse</translation>
    </message>
    <message>
        <source>&apos;{&apos; or &apos;;&apos; after class %1</source>
        <translation>&apos;{&apos; oder &apos;;&apos; nach class %1</translation>
    </message>
    <message>
        <source>a class name after delete</source>
        <translation>ein Klassenname nach delete</translation>
    </message>
    <message>
        <source>&apos;=&apos; after %1</source>
        <translation>&apos;=&apos; nach %1</translation>
    </message>
    <message>
        <source>&apos;]&apos; after %1[</source>
        <translation>&apos;]&apos; nach %1[</translation>
    </message>
    <message>
        <source>&apos;=&apos; or &apos;+=&apos; after %1[]</source>
        <translation>&apos;=&apos; oder &apos;+=&apos; nach %1[]</translation>
    </message>
    <message>
        <source>&apos;{&apos; after %1[] =</source>
        <translation>&apos;{&apos; nach %1[] =</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;}&apos; in an array</source>
        <translation>&apos;,&apos; oder &apos;}&apos; in einem Array</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWording</name>
    <message>
        <source>its name climbs out of its folder (&quot;..&quot;)</source>
        <translation>der Name führt aus seinem Ordner heraus („..“)</translation>
    </message>
    <message>
        <source>its name names a drive or a stream (&quot;:&quot;)</source>
        <translation>der Name nennt ein Laufwerk oder einen Datenstrom („:“)</translation>
    </message>
    <message>
        <source>its name holds a character that Windows file names cannot hold</source>
        <translation>der Name enthält ein Zeichen, das Windows-Dateinamen nicht enthalten dürfen</translation>
    </message>
    <message>
        <source>its name ends with a dot or a space, which Windows drops</source>
        <translation>der Name endet mit einem Punkt oder Leerzeichen, das Windows weglässt</translation>
    </message>
    <message>
        <source>a part of its name is longer than a file name may be</source>
        <translation>ein Teil des Namens ist länger, als ein Dateiname sein darf</translation>
    </message>
    <message>
        <source>its name is that of a Windows device</source>
        <translation>der Name ist der eines Windows-Geräts</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>der Name fehlt</translation>
    </message>
    <message>
        <source>its name starts at the root of a disk</source>
        <translation>der Name beginnt im Stammverzeichnis eines Laufwerks</translation>
    </message>
    <message numerus="yes">
        <source>its name is nested deeper than %n folders</source>
        <translation>
            <numerusform>der Name ist tiefer als %n Ordner verschachtelt</numerusform>
            <numerusform>der Name ist tiefer als %n Ordner verschachtelt</numerusform>
        </translation>
    </message>
    <message>
        <source>its name has characters that the code page of file names cannot hold</source>
        <translation>der Name enthält Zeichen, die die Codepage der Dateinamen nicht darstellen kann</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor text of code page %1</source>
        <translation>der Name ist weder UTF-8 noch Text der Codepage %1</translation>
    </message>
    <message>
        <source>another file of the download is installed under its name</source>
        <translation>unter diesem Namen wird schon eine andere Datei des Downloads installiert</translation>
    </message>
    <message>
        <source>it is a link, and links in a download are never followed</source>
        <translation>das ist ein Link, und Links in einem Download wird nie gefolgt</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket, not a file</source>
        <translation>das ist ein Gerät, eine Pipe oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>die Datei ist verschlüsselt</translation>
    </message>
    <message>
        <source>it would unpack to more than %1 MB, the most a download may unpack to</source>
        <translation>entpackt ergäbe er mehr als %1 MB, mehr als ein Download höchstens entpacken darf</translation>
    </message>
    <message numerus="yes">
        <source>it would unpack to more than %n times its own size, as only a bomb does</source>
        <translation>
            <numerusform>entpackt wäre er mehr als %n-mal so groß wie gepackt, was nur eine Bombe schafft</numerusform>
            <numerusform>entpackt wäre er mehr als %n-mal so groß wie gepackt, was nur eine Bombe schafft</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>das ist keine Datei, die sich lesen lässt</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>er kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>er kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>it is not a download that can be read</source>
        <translation>das ist kein Download, der sich lesen lässt</translation>
    </message>
    <message>
        <source>it is not a download that can be read: %1</source>
        <translation>das ist kein Download, der sich lesen lässt: %1</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>er ist beschädigt</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <translation>er ist beschädigt: %1</translation>
    </message>
    <message>
        <source>its data are damaged</source>
        <translation>die Daten sind beschädigt</translation>
    </message>
    <message>
        <source>its data are damaged: %1</source>
        <translation>die Daten sind beschädigt: %1</translation>
    </message>
    <message>
        <source>the data of %1 are damaged</source>
        <translation>die Daten von %1 sind beschädigt</translation>
    </message>
    <message>
        <source>the data of %1 are damaged: %2</source>
        <translation>die Daten von %1 sind beschädigt: %2</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>this system&apos;s libarchive lacks a format or a filter of downloads</source>
        <translation>der Bibliothek libarchive dieses Systems fehlt ein Format oder ein Filter für Downloads</translation>
    </message>
    <message>
        <source>reading .zip, .rar and .7z is not part of this build</source>
        <translation>das Lesen von .zip, .rar und .7z gehört nicht zu diesem Build</translation>
    </message>
    <message>
        <source>the addon folder has no folder above it for mod folders and missions</source>
        <translation>über dem Addon-Ordner liegt kein Ordner für Mod-Ordner und Missionen</translation>
    </message>
    <message>
        <source>a folder of its name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>the download changed since its plan was made</source>
        <translation>der Download hat sich geändert, seit sein Plan erstellt wurde</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ui::InstallWording</name>
    <message>
        <source>1 addon into %1</source>
        <translation>1 Addon nach %1</translation>
    </message>
    <message numerus="yes">
        <source>%n addons into %1</source>
        <translation>
            <numerusform>%n Addon nach %1</numerusform>
            <numerusform>%n Addons nach %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder %1 beside the game</source>
        <translation>1 Mod-Ordner %1 neben das Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders %1 beside the game</source>
        <translation>
            <numerusform>%n Mod-Ordner %1 neben das Spiel</numerusform>
            <numerusform>%n Mod-Ordner %1 neben das Spiel</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission into MPMissions</source>
        <translation>1 Mission nach MPMissions</translation>
    </message>
    <message numerus="yes">
        <source>%n missions into MPMissions</source>
        <translation>
            <numerusform>%n Mission nach MPMissions</numerusform>
            <numerusform>%n Missionen nach MPMissions</numerusform>
        </translation>
    </message>
    <message>
        <source>Install nothing</source>
        <translation>Nichts installieren</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>; skip 1 other file</source>
        <translation>; 1 weitere Datei überspringen</translation>
    </message>
    <message numerus="yes">
        <source>; skip %n other files</source>
        <translation>
            <numerusform>; %n weitere Datei überspringen</numerusform>
            <numerusform>; %n weitere Dateien überspringen</numerusform>
        </translation>
    </message>
    <message>
        <source>; refuse 1 file</source>
        <translation>; 1 Datei ablehnen</translation>
    </message>
    <message numerus="yes">
        <source>; refuse %n files</source>
        <translation>
            <numerusform>; %n Datei ablehnen</numerusform>
            <numerusform>; %n Dateien ablehnen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (ersetzt die Datei dort)</translation>
    </message>
    <message>
        <source>%1 (replaces the hidden copy, which stays hidden)</source>
        <translation>%1 (ersetzt die versteckte Kopie, die versteckt bleibt)</translation>
    </message>
    <message>
        <source>Names of %1 that are not UTF-8 were read in the game&apos;s code page</source>
        <translation>Namen in %1, die nicht UTF-8 sind, wurden in der Codepage des Spiels gelesen</translation>
    </message>
    <message>
        <source>Skip %1</source>
        <translation>%1 überspringen</translation>
    </message>
    <message>
        <source>Refuse %1: %2</source>
        <translation>%1 ablehnen: %2</translation>
    </message>
    <message>
        <source>%1 is installed. Replace %2 and the other files of %1 that the download holds?</source>
        <translation>%1 ist installiert. %2 und die anderen Dateien von %1 aus dem Download ersetzen?</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation>Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 ist installiert und versteckt. Die versteckte Kopie ersetzen?</translation>
    </message>
</context>
<context>
    <name>ui::JournalReasonWording</name>
    <message>
        <source>Cannot write the journal in %1: %2</source>
        <translation>Das Journal in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal file %1: %2</source>
        <translation>Die Journaldatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 in %2: %3</source>
        <translation>Von %1 kann keine Kopie in %2 behalten werden: %3</translation>
    </message>
    <message>
        <source>Cannot lock the journal: %1</source>
        <translation>Das Journal kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>ein anderes Programm hält die Sperre</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>ein anderes Programm schreibt gerade hinein</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>sie ist nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>it was changed since</source>
        <translation>sie wurde seitdem geändert</translation>
    </message>
    <message>
        <source>its new content was not kept</source>
        <translation>ihr neuer Inhalt wurde nicht aufbewahrt</translation>
    </message>
    <message>
        <source>its new content is no longer there</source>
        <translation>ihr neuer Inhalt ist nicht mehr da</translation>
    </message>
    <message>
        <source>its source %1 is no longer there</source>
        <translation>ihre Quelle %1 ist nicht mehr da</translation>
    </message>
    <message>
        <source>its kept content cannot be read: %1</source>
        <translation>ihr aufbewahrter Inhalt kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 to the trash</source>
        <translation>%1 in den Papierkorb</translation>
    </message>
    <message>
        <source>%1 back from the trash</source>
        <translation>%1 zurück aus dem Papierkorb</translation>
    </message>
    <message>
        <source>%1 copied from %2</source>
        <translation>%1 kopiert aus %2</translation>
    </message>
    <message>
        <source>%1 deleted for good</source>
        <translation>%1 endgültig gelöscht</translation>
    </message>
    <message>
        <source>%1 as it was before</source>
        <translation>%1 wie zuvor</translation>
    </message>
    <message>
        <source>%1 put in place</source>
        <translation>%1 an seinen Platz gesetzt</translation>
    </message>
    <message>
        <source>%1 made as a folder</source>
        <translation>%1 als Ordner angelegt</translation>
    </message>
    <message>
        <source>%1 removed as an empty folder</source>
        <translation>%1 als leerer Ordner entfernt</translation>
    </message>
</context>
<context>
    <name>ui::JournalWording</name>
    <message>
        <source>undoing %1 in %2</source>
        <translation>Rückgängigmachen von „%1“ in %2</translation>
    </message>
    <message>
        <source>redoing %1 in %2</source>
        <translation>Wiederholen von „%1“ in %2</translation>
    </message>
    <message>
        <source>hiding 1 addon in %1</source>
        <translation>Verstecken von 1 Addon in %1</translation>
    </message>
    <message numerus="yes">
        <source>hiding %n addons in %1</source>
        <translation>
            <numerusform>Verstecken von %n Addon in %1</numerusform>
            <numerusform>Verstecken von %n Addons in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 addon in %1</source>
        <translation>Einschalten von 1 Addon in %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n addons in %1</source>
        <translation>
            <numerusform>Einschalten von %n Addon in %1</numerusform>
            <numerusform>Einschalten von %n Addons in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 needed addon in %1</source>
        <translation>Einschalten von 1 benötigten Addon in %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n needed addons in %1</source>
        <translation>
            <numerusform>Einschalten von %n benötigten Addon in %1</numerusform>
            <numerusform>Einschalten von %n benötigten Addons in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>applying a configuration to %1</source>
        <translation>Anwenden einer Konfiguration auf %1</translation>
    </message>
    <message>
        <source>applying %1 to %2</source>
        <translation>Anwenden von %1 auf %2</translation>
    </message>
    <message>
        <source>saving the comment of %1 in %2</source>
        <translation>Speichern des Kommentars zu %1 in %2</translation>
    </message>
    <message>
        <source>deleting 1 file in %1</source>
        <translation>Löschen von 1 Datei in %1</translation>
    </message>
    <message numerus="yes">
        <source>deleting %n files in %1</source>
        <translation>
            <numerusform>Löschen von %n Datei in %1</numerusform>
            <numerusform>Löschen von %n Dateien in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>copying %1 from %2</source>
        <translation>Kopieren von %1 aus %2</translation>
    </message>
    <message>
        <source>moving %1 from %2</source>
        <translation>Verschieben von %1 aus %2</translation>
    </message>
    <message>
        <source>installing 1 addon into %1</source>
        <translation type="vanished">Installieren von 1 Addon nach %1</translation>
    </message>
    <message numerus="yes">
        <source>installing %n addons into %1</source>
        <translation type="vanished">
            <numerusform>Installieren von %n Addon nach %1</numerusform>
            <numerusform>Installieren von %n Addons nach %1</numerusform>
        </translation>
    </message>
    <message>
        <source>hide of 1 addon</source>
        <translation>Verstecken von 1 Addon</translation>
    </message>
    <message numerus="yes">
        <source>hide of %n addons</source>
        <translation>
            <numerusform>Verstecken von %n Addon</numerusform>
            <numerusform>Verstecken von %n Addons</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 addon</source>
        <translation>Einschalten von 1 Addon</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n addons</source>
        <translation>
            <numerusform>Einschalten von %n Addon</numerusform>
            <numerusform>Einschalten von %n Addons</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 needed addon</source>
        <translation>Einschalten von 1 benötigten Addon</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n needed addons</source>
        <translation>
            <numerusform>Einschalten von %n benötigten Addon</numerusform>
            <numerusform>Einschalten von %n benötigten Addons</numerusform>
        </translation>
    </message>
    <message>
        <source>apply of a configuration</source>
        <translation>Anwenden einer Konfiguration</translation>
    </message>
    <message>
        <source>apply of %1</source>
        <translation>Anwenden von %1</translation>
    </message>
    <message>
        <source>comment of %1</source>
        <translation>Kommentar zu %1</translation>
    </message>
    <message>
        <source>delete of 1 file</source>
        <translation>Löschen von 1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>delete of %n files</source>
        <translation>
            <numerusform>Löschen von %n Datei</numerusform>
            <numerusform>Löschen von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>copy of %1</source>
        <translation>Kopieren von %1</translation>
    </message>
    <message>
        <source>move of %1</source>
        <translation>Verschieben von %1</translation>
    </message>
    <message>
        <source>install of 1 addon</source>
        <translation type="vanished">Installation von 1 Addon</translation>
    </message>
    <message numerus="yes">
        <source>install of %n addons</source>
        <translation type="vanished">
            <numerusform>Installation von %n Addon</numerusform>
            <numerusform>Installation von %n Addons</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2). Nothing was changed on its word.</source>
        <translation>Die Journaldatei %1 konnte nicht gelesen werden (%2). Nach ihr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2); it was kept as %3. Nothing was changed on its word.</source>
        <translation>Die Journaldatei %1 konnte nicht gelesen werden (%2); sie wurde als %3 aufbewahrt. Nach ihr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>1 addon</source>
        <translation>1 Addon</translation>
    </message>
    <message numerus="yes">
        <source>%n addons</source>
        <translation>
            <numerusform>%n Addon</numerusform>
            <numerusform>%n Addons</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder</source>
        <translation>1 Mod-Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders</source>
        <translation>
            <numerusform>%n Mod-Ordner</numerusform>
            <numerusform>%n Mod-Ordnern</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission</source>
        <translation>1 Mission</translation>
    </message>
    <message numerus="yes">
        <source>%n missions</source>
        <translation>
            <numerusform>%n Mission</numerusform>
            <numerusform>%n Missionen</numerusform>
        </translation>
    </message>
    <message>
        <source>installing %1 into %2</source>
        <translation>Installieren von %1 nach %2</translation>
    </message>
    <message>
        <source>install of %1</source>
        <translation>Installation von %1</translation>
    </message>
    <message>
        <source>not a journal file</source>
        <translation>keine Journaldatei</translation>
    </message>
    <message>
        <source>a damaged header at byte %1</source>
        <translation>ein beschädigter Kopf bei Byte %1</translation>
    </message>
    <message>
        <source>a damaged time at byte %1</source>
        <translation>eine beschädigte Zeit bei Byte %1</translation>
    </message>
    <message>
        <source>an unknown step at byte %1</source>
        <translation>ein unbekannter Schritt bei Byte %1</translation>
    </message>
    <message>
        <source>a damaged step at byte %1</source>
        <translation>ein beschädigter Schritt bei Byte %1</translation>
    </message>
    <message>
        <source>a plan cut short at byte %1</source>
        <translation>ein abgeschnittener Plan bei Byte %1</translation>
    </message>
    <message>
        <source>a plan whose bytes changed at byte %1</source>
        <translation>ein Plan, dessen Bytes sich geändert haben, bei Byte %1</translation>
    </message>
    <message>
        <source>bytes after the end mark at byte %1</source>
        <translation>Bytes nach der Endmarke, bei Byte %1</translation>
    </message>
    <message>
        <source>a step put back that was not done at byte %1</source>
        <translation>ein zurückgenommener Schritt, der nicht getan war, bei Byte %1</translation>
    </message>
    <message>
        <source>more marks than steps at byte %1</source>
        <translation>mehr Marken als Schritte, bei Byte %1</translation>
    </message>
    <message>
        <source>a damaged mark at byte %1</source>
        <translation>eine beschädigte Marke bei Byte %1</translation>
    </message>
    <message>
        <source>an unknown mark at byte %1</source>
        <translation>eine unbekannte Marke bei Byte %1</translation>
    </message>
</context>
<context>
    <name>ui::LaunchWording</name>
    <message>
        <source>a mod name is empty</source>
        <translation>ein Mod-Name ist leer</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a &quot;;&quot;, which the game&apos;s line takes for the end of a mod</source>
        <translation>der Mod-Name „%1“ enthält ein „;“, das die Befehlszeile des Spiels als Ende einer Mod liest</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>der Mod-Name „%1“ beginnt mit „-“, was das Spiel als Option lesen würde</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>der Mod-Name „%1“ enthält ein Anführungszeichen, einen Zeilenumbruch oder ein anderes Steuerzeichen, das die Befehlszeile des Spiels nicht tragen kann</translation>
    </message>
    <message>
        <source>the server&apos;s host is empty</source>
        <translation>der Host des Servers ist leer</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>der Host „%1“ beginnt mit „-“, was das Spiel als Option lesen würde</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a blank, a double quote, a line break or another control character, which no host has</source>
        <translation>der Host „%1“ enthält ein Leerzeichen, ein Anführungszeichen, einen Zeilenumbruch oder ein anderes Steuerzeichen, was kein Host hat</translation>
    </message>
    <message>
        <source>the port %1 is outside 1-65535</source>
        <translation>der Port %1 liegt außerhalb von 1-65535</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>der Port „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the password holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>das Passwort enthält ein Anführungszeichen, einen Zeilenumbruch oder ein anderes Steuerzeichen, das die Befehlszeile des Spiels nicht tragen kann</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; opens a &quot;[&quot; that it does not close</source>
        <translation>die Adresse „%1“ öffnet eine Klammer „[“, die sie nicht schließt</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; has text after its &quot;]&quot; that is not a port</source>
        <translation>die Adresse „%1“ hat nach ihrer „]“ Text, der kein Port ist</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; ends with &quot;:&quot; and no port</source>
        <translation>die Adresse „%1“ endet mit „:“ ohne Port</translation>
    </message>
    <message>
        <source>the arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>die Argumente „%1“ öffnen ein Anführungszeichen, das sie nicht schließen</translation>
    </message>
    <message>
        <source>the Game program&apos;s arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>die Argumente „%1“ des Spielprogramms öffnen ein Anführungszeichen, das sie nicht schließen</translation>
    </message>
    <message>
        <source>Steam was not found: neither steam nor flatpak is on the search path (PATH)</source>
        <translation>Steam wurde nicht gefunden: weder steam noch flatpak liegt im Suchpfad (PATH)</translation>
    </message>
    <message>
        <source>Wine is not installed: wine is not on the search path (PATH)</source>
        <translation>Wine ist nicht installiert: wine liegt nicht im Suchpfad (PATH)</translation>
    </message>
    <message>
        <source>the program was not found: %1</source>
        <translation>das Programm wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the game&apos;s program cannot be started: %1</source>
        <translation>das Spielprogramm kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>no way to start this install is known</source>
        <translation>es ist kein Weg bekannt, diese Installation zu starten</translation>
    </message>
    <message>
        <source>the game folder was not found: %1</source>
        <translation>der Spielordner wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the mod %1 is not in the game folder %2 nor in the remaster&apos;s Mods, and the game would stop at its start</source>
        <translation>die Mod %1 ist weder im Spielordner %2 noch im Ordner Mods des Remasters, und das Spiel würde beim Start abbrechen</translation>
    </message>
    <message>
        <source>the game was not found; name its program in Options &gt; Game program...</source>
        <translation>das Spiel wurde nicht gefunden; nennen Sie sein Programm unter Optionen &gt; Spielprogramm...</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) in %1</source>
        <translation>kein Spielprogramm (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe oder flashpoint.exe) in %1</translation>
    </message>
    <message>
        <source>A mod name is empty.</source>
        <translation>Ein Mod-Name ist leer.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a &quot;;&quot;, where the game splits its mod line.</source>
        <translation>Der Mod-Name „%1“ enthält ein „;“, an dem das Spiel seine Mod-Zeile teilt.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a control character.</source>
        <translation>Der Mod-Name „%1“ enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; names a drive: a mod is a folder of the game or of its mods folders.</source>
        <translation>Der Mod-Name „%1“ nennt ein Laufwerk: Eine Mod ist ein Ordner des Spiels oder seiner Mod-Ordner.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds &quot;%2&quot;, which Windows does not allow in a folder name.</source>
        <translation>Der Mod-Name „%1“ enthält „%2“, das Windows in einem Ordnernamen nicht erlaubt.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; begins or ends with a blank, which the game would take as part of the name.</source>
        <translation>Der Mod-Name „%1“ beginnt oder endet mit einem Leerzeichen, das das Spiel als Teil des Namens nähme.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; is an absolute path: a mod is a folder of the game or of its mods folders.</source>
        <translation>Der Mod-Name „%1“ ist ein absoluter Pfad: Eine Mod ist ein Ordner des Spiels oder seiner Mod-Ordner.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has an empty part between separators.</source>
        <translation>Der Mod-Name „%1“ hat einen leeren Teil zwischen Trennzeichen.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; leads out of the folder it is looked up in.</source>
        <translation>Der Mod-Name „%1“ führt aus dem Ordner heraus, in dem er gesucht wird.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has a part that ends with a dot or a blank, which Windows drops.</source>
        <translation>Der Mod-Name „%1“ hat einen Teil, der mit einem Punkt oder Leerzeichen endet, das Windows weglässt.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is loaded first by the Resistance edition itself.</source>
        <translation>Die Mod „%1“ lädt die Resistance-Ausgabe selbst als erste.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is named twice.</source>
        <translation>Die Mod „%1“ ist zweimal genannt.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a mod set: %2</source>
        <translation>%1 kann nicht als Mod-Satz gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not a text file (line %1 holds a NUL byte)</source>
        <translation>es ist keine Textdatei (Zeile %1 enthält ein NUL-Byte)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1)</source>
        <translation>es ist kein UTF-8-Text (Zeile %1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it names no mod</source>
        <translation>darin steht keine Mod</translation>
    </message>
    <message>
        <source>%1 is not a mod set: %2</source>
        <translation>%1 ist kein Mod-Satz: %2</translation>
    </message>
    <message>
        <source>A mod set needs a name.</source>
        <translation>Ein Mod-Satz braucht einen Namen.</translation>
    </message>
    <message numerus="yes">
        <source>A mod set&apos;s name is at most %n bytes long.</source>
        <translation>
            <numerusform>Der Name eines Mod-Satzes hat höchstens %n Byte.</numerusform>
            <numerusform>Der Name eines Mod-Satzes hat höchstens %n Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; holds &quot;|&quot;, &quot;=&quot; or a control character.</source>
        <translation>Der Name des Mod-Satzes „%1“ enthält „|“, „=“ oder ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Der Name des Mod-Satzes „%1“ beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>No mod set is named &quot;%1&quot;.</source>
        <translation>Kein Mod-Satz heißt „%1“.</translation>
    </message>
</context>
<context>
    <name>ui::LoadWording</name>
    <message>
        <source>The mod %1 is in none of the game folder, the Mods folder and the Workshop folder. The game stops at its start.</source>
        <translation>Die Mod %1 ist weder im Spielordner noch im Ordner Mods noch im Ordner Workshop. Das Spiel bricht beim Start ab.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so nothing of it is loaded: %2</source>
        <translation>%1 kann nicht gelesen werden, daher wird nichts daraus geladen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 kann nicht ganz gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mod line is %n bytes long; the game&apos;s servers compare only its first %1, so mods past them are not told apart.</source>
        <translation>
            <numerusform>Die Mod-Zeile ist %n Byte lang; die Server des Spiels vergleichen nur die ersten %1, Mods dahinter werden also nicht unterschieden.</numerusform>
            <numerusform>Die Mod-Zeile ist %n Bytes lang; die Server des Spiels vergleichen nur die ersten %1, Mods dahinter werden also nicht unterschieden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the game folder (to %2), so it is not used.</source>
        <translation>Der Mod-Ordner %1 führt aus dem Spielordner hinaus (nach %2) und wird daher nicht verwendet.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Mods folder (to %2), so it is not used.</source>
        <translation>Der Mod-Ordner %1 führt aus dem Ordner Mods hinaus (nach %2) und wird daher nicht verwendet.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Workshop folder (to %2), so it is not used.</source>
        <translation>Der Mod-Ordner %1 führt aus dem Ordner Workshop hinaus (nach %2) und wird daher nicht verwendet.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be read: %2</source>
        <translation>Der Spielordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The Mods folder %1 cannot be read: %2</source>
        <translation>Der Ordner Mods %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The Workshop folder %1 cannot be read: %2</source>
        <translation>Der Ordner Workshop %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ui::Messages</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>eine Datei dieses Namens gibt es bereits</translation>
    </message>
    <message>
        <source>source and target are the same file</source>
        <translation>Quelle und Ziel sind dieselbe Datei</translation>
    </message>
    <message>
        <source>no target path was given</source>
        <translation>es wurde kein Zielpfad angegeben</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Cannot read folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>The game would miss 1 addon:</source>
        <translation>Dem Spiel würde 1 Addon fehlen:</translation>
    </message>
    <message numerus="yes">
        <source>The game would miss %Ln addons:</source>
        <translation>
            <numerusform>Dem Spiel würde %Ln Addon fehlen:</numerusform>
            <numerusform>Dem Spiel würden %Ln Addons fehlen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Brimvale can provide none of them. Play all the same?</source>
        <translation>Brimvale kann keines davon bereitstellen. Trotzdem spielen?</translation>
    </message>
    <message>
        <source>Unhide the one that Brimvale can provide, and play?</source>
        <translation>Das eine, das Brimvale bereitstellen kann, einschalten und spielen?</translation>
    </message>
    <message numerus="yes">
        <source>Unhide the %Ln that Brimvale can provide, and play?</source>
        <translation>
            <numerusform>Das %Ln, das Brimvale bereitstellen kann, einschalten und spielen?</numerusform>
            <numerusform>Die %Ln, die Brimvale bereitstellen kann, einschalten und spielen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache folder cannot be made: %2</source>
        <translation>Der Index von %1 wird nicht für das nächste Mal behalten: sein Cache-Ordner kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache cannot be written: %2</source>
        <translation>Der Index von %1 wird nicht für das nächste Mal behalten: sein Cache kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it was deleted for good, as its volume has no trash</source>
        <translation>sie wurde endgültig gelöscht, da ihr Laufwerk keinen Papierkorb hat</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Die Datei %1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the damaged file %1</source>
        <translation>Von der beschädigten Datei %1 kann keine Kopie behalten werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::MissionScanWorker</name>
    <message>
        <source>The scan of the missions failed.</source>
        <translation>Die Prüfung der Missionen ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ui::MissionTableModel</name>
    <message>
        <source>playable</source>
        <translation>spielbar</translation>
    </message>
    <message>
        <source>needs hidden addons</source>
        <translation>braucht versteckte Addons</translation>
    </message>
    <message>
        <source>needs classes found nowhere</source>
        <translation>braucht fehlende Klassen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1 (unhide %2)</source>
        <translation>%1 (%2 einschalten)</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>%1 (not known: the game&apos;s own config was not found)</source>
        <translation>%1 (unbekannt: die eigene Config des Spiels wurde nicht gefunden)</translation>
    </message>
    <message>
        <source>user data/%1</source>
        <translation>Benutzerdaten/%1</translation>
    </message>
</context>
<context>
    <name>ui::MissionWording</name>
    <message>
        <source>not a mission: it has no class Mission</source>
        <translation>keine Mission: ihr fehlt class Mission</translation>
    </message>
    <message>
        <source>no mission.sqm in the folder</source>
        <translation>keine mission.sqm im Ordner</translation>
    </message>
    <message>
        <source>no mission.sqm in the archive</source>
        <translation>keine mission.sqm im Archiv</translation>
    </message>
    <message>
        <source>mission.sqm is encrypted</source>
        <translation>mission.sqm ist verschlüsselt</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>diese Datei oder diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>the mission folder cannot be read: %1</source>
        <translation>der Missionsordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: %1</source>
        <translation>mission.sqm kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>das Archiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>das Archiv kann nicht gelesen werden: es ist kein PBO-Archiv, oder sein Inhaltsverzeichnis ist abgeschnitten</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>das Archiv ist abgeschnitten: die Daten seiner Dateien reichen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>at the end of the text</source>
        <translation>am Ende des Textes</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data end early</source>
        <translation type="vanished">mission.sqm: seine gepackten Daten enden zu früh</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data do not match their checksum</source>
        <translation type="vanished">mission.sqm: seine gepackten Daten passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data refer to bytes before their start</source>
        <translation type="vanished">mission.sqm: seine gepackten Daten verweisen auf Bytes vor ihrem Anfang</translation>
    </message>
    <message>
        <source>mission.sqm: its sizes in the archive&apos;s table cannot be right</source>
        <translation type="vanished">mission.sqm: seine Größen im Inhaltsverzeichnis des Archivs können nicht stimmen</translation>
    </message>
    <message>
        <source>mission.sqm: a size in the archive&apos;s table is below 0</source>
        <translation type="vanished">mission.sqm: eine Größe im Inhaltsverzeichnis des Archivs ist kleiner als 0</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside a class (%1)</source>
        <translation>mission.sqm: der Text endet innerhalb einer Klasse (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: a &apos;}&apos; closes no class (%1)</source>
        <translation>mission.sqm: ein &apos;}&apos; schließt keine Klasse (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array has no &apos;{&apos; (%1)</source>
        <translation>mission.sqm: einem addons-Array fehlt das &apos;{&apos; (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside an addons array (%1)</source>
        <translation>mission.sqm: der Text endet innerhalb eines addons-Arrays (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array is not closed (%1)</source>
        <translation>mission.sqm: ein addons-Array ist nicht geschlossen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>mission.sqm: more than %n addons are named (%1)</source>
        <translation>
            <numerusform>mission.sqm: nennt mehr als %n Addon (%1)</numerusform>
            <numerusform>mission.sqm: nennt mehr als %n Addons (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>mission.sqm: it is binarized in a format that Brimvale does not read</source>
        <translation>mission.sqm: ist in einem Format binarisiert, das Brimvale nicht liest</translation>
    </message>
    <message>
        <source>mission.sqm: the binarized config is damaged (%1)</source>
        <translation>mission.sqm: die binarisierte Config ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: the file is larger than %1 MB</source>
        <translation>mission.sqm kann nicht gelesen werden: die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>das Archiv kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ui::ReaderWording</name>
    <message>
        <source>not a format that Brimvale reads</source>
        <translation>kein Format, das Brimvale liest</translation>
    </message>
    <message>
        <source>version %1, which has no known layout</source>
        <translation>Version %1, die kein bekanntes Layout hat</translation>
    </message>
    <message>
        <source>cut short at byte %1</source>
        <translation>abgeschnitten bei Byte %1</translation>
    </message>
    <message>
        <source>cut short in a string at byte %1</source>
        <translation>abgeschnitten in einer Zeichenkette bei Byte %1</translation>
    </message>
    <message>
        <source>a number at byte %1 runs over five bytes</source>
        <translation>eine Zahl bei Byte %1 ist länger als fünf Bytes</translation>
    </message>
    <message numerus="yes">
        <source>its text would be over %n times its size</source>
        <translation>
            <numerusform>sein Text wäre über %n-mal so groß wie die Datei</numerusform>
            <numerusform>sein Text wäre über %n-mal so groß wie die Datei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>string index %1 at byte %2 is past the %n strings read</source>
        <translation>
            <numerusform>String-Index %1 bei Byte %2 liegt hinter der %n gelesenen Zeichenkette</numerusform>
            <numerusform>String-Index %1 bei Byte %2 liegt hinter den %n gelesenen Zeichenketten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 at byte %2 is larger than the %n bytes left</source>
        <translation>
            <numerusform>die Anzahl %1 bei Byte %2 ist größer als das %n verbleibende Byte</numerusform>
            <numerusform>die Anzahl %1 bei Byte %2 ist größer als die %n verbleibenden Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown entry type %1 at byte %2</source>
        <translation>unbekannter Eintragstyp %1 bei Byte %2</translation>
    </message>
    <message>
        <source>unknown array flag %1 at byte %2</source>
        <translation>unbekanntes Array-Flag %1 bei Byte %2</translation>
    </message>
    <message>
        <source>unknown value type %1 at byte %2</source>
        <translation>unbekannter Werttyp %1 bei Byte %2</translation>
    </message>
    <message>
        <source>unknown element type %1 at byte %2</source>
        <translation>unbekannter Elementtyp %1 bei Byte %2</translation>
    </message>
    <message>
        <source>the class offset %1 at byte %2 is outside the file</source>
        <translation>der Klassen-Offset %1 bei Byte %2 liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>the class body at byte %1 is reached twice</source>
        <translation>der Klassenrumpf bei Byte %1 wird zweimal erreicht</translation>
    </message>
    <message numerus="yes">
        <source>classes nested over %n deep</source>
        <translation>
            <numerusform>Klassen mehr als %n Ebene tief verschachtelt</numerusform>
            <numerusform>Klassen mehr als %n Ebenen tief verschachtelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>arrays nested over %n deep</source>
        <translation>
            <numerusform>Arrays mehr als %n Ebene tief verschachtelt</numerusform>
            <numerusform>Arrays mehr als %n Ebenen tief verschachtelt</numerusform>
        </translation>
    </message>
    <message>
        <source>the enum offset %1 is outside the file</source>
        <translation>der enum-Offset %1 liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>the enum count %1 at byte %2 is larger than the bytes left</source>
        <translation>die enum-Anzahl %1 bei Byte %2 ist größer als die verbleibenden Bytes</translation>
    </message>
    <message>
        <source>%1: its header has the pboVersion &quot;%2&quot; of an archive packed for a later game, so the game skips it</source>
        <translation>%1: sein Header hat die pboVersion „%2“ eines Archivs, das für ein späteres Spiel gepackt wurde, daher überspringt das Spiel es</translation>
    </message>
    <message>
        <source>%1: its header names the product &quot;%2&quot;, not this game, so the game skips it</source>
        <translation>%1: sein Header nennt das Produkt „%2“, nicht dieses Spiel, daher überspringt das Spiel es</translation>
    </message>
</context>
<context>
    <name>ui::SettingWording</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Einstellung &apos;%1&apos; kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>ui::TCheckReportForm</name>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Not found anywhere</source>
        <translation>Nirgends gefunden</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Too new</source>
        <translation>Zu neu</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Unlesbar</translation>
    </message>
    <message>
        <source>Nothing is known to be missing.</source>
        <translation>Es ist nicht bekannt, dass etwas fehlt.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Es fehlt nichts.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>%v von %m Archiven gelesen</translation>
    </message>
    <message>
        <source>Unhide the addons that are needed</source>
        <translation>Benötigte Addons einschalten</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Check of the mission %1</source>
        <translation>Prüfung der Mission %1</translation>
    </message>
    <message>
        <source>Check of the addons</source>
        <translation>Prüfung der Addons</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Addons werden gelesen...</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Addons werden gelesen: %L1 von %L2</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Der Index wird nicht für das nächste Mal behalten: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Die Prüfung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>The mission could not be read whole: %1</source>
        <translation>Die Mission konnte nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>The mission cannot be checked: %1</source>
        <translation>Die Mission kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>%1 (%2) needs %3</source>
        <translation>%1 (%2) braucht %3</translation>
    </message>
    <message>
        <source>the mission needs %1</source>
        <translation>die Mission braucht %1</translation>
    </message>
    <message>
        <source>%1, which is not known (the game&apos;s own config was not found)</source>
        <translation>%1, das unbekannt ist (die eigene Config des Spiels wurde nicht gefunden)</translation>
    </message>
    <message>
        <source>%1, which no addon of the folder provides</source>
        <translation>%1, das kein Addon des Ordners bereitstellt</translation>
    </message>
    <message>
        <source>%1, which the hidden addon %2 provides</source>
        <translation>%1, das das versteckte Addon %2 bereitstellt</translation>
    </message>
    <message>
        <source>%1, which the hidden addons %2 provide</source>
        <translation>%1, das die versteckten Addons %2 bereitstellen</translation>
    </message>
    <message>
        <source>%1 (%2) requires version %3 or higher; the game is %4</source>
        <translation>%1 (%2) verlangt Version %3 oder höher; das Spiel hat %4</translation>
    </message>
    <message>
        <source>%1 is declared by %2</source>
        <translation>%1 wird deklariert von %2</translation>
    </message>
    <message>
        <source>circular requirement of %1 (%2)</source>
        <translation>zirkuläre Abhängigkeit von %1 (%2)</translation>
    </message>
    <message>
        <source>The addon folder changed while it was read: check again.</source>
        <translation>Der Addon-Ordner hat sich beim Lesen geändert: bitte erneut prüfen.</translation>
    </message>
    <message>
        <source>Unhiding these addons provides what is missing: %1</source>
        <translation>Wenn diese Addons eingeschaltet werden, ist da, was fehlt: %1</translation>
    </message>
    <message>
        <source>%1, which nothing that the game loads provides</source>
        <translation>%1, das nichts bereitstellt, was das Spiel lädt</translation>
    </message>
    <message>
        <source>Checked 1 archive</source>
        <translation>Geprüft: 1 Archiv</translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln archives</source>
        <translation>
            <numerusform>Geprüft: %Ln Archiv</numerusform>
            <numerusform>Geprüft: %Ln Archive</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1; &quot;Too new&quot; is left out: %2.</source>
        <translation>%1; „Zu neu“ ausgelassen: %2.</translation>
    </message>
    <message>
        <source>%1; the game is version %2.</source>
        <translation>%1; das Spiel hat die Version %2.</translation>
    </message>
    <message>
        <source>Refused by their header</source>
        <translation>Wegen Header abgelehnt</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Abgeschnitten</translation>
    </message>
    <message>
        <source>Copies under two names</source>
        <translation>Kopien unter zwei Namen</translation>
    </message>
    <message>
        <source>Renamed archives</source>
        <translation>Umbenannte Archive</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 are the same archive under two names: the game loads each, and each declares the same classes again</source>
        <translation>%1 sind dasselbe Archiv unter zwei Namen: das Spiel lädt jedes, und jedes deklariert dieselben Klassen noch einmal</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same archive under %Ln names: the game loads each, and each declares the same classes again</source>
        <translation>
            <numerusform>%1 sind dasselbe Archiv unter %Ln Namen: das Spiel lädt jedes, und jedes deklariert dieselben Klassen noch einmal</numerusform>
            <numerusform>%1 sind dasselbe Archiv unter %Ln Namen: das Spiel lädt jedes, und jedes deklariert dieselben Klassen noch einmal</numerusform>
        </translation>
    </message>
    <message>
        <source>Part of the game&apos;s own config could not be read (%1).</source>
        <translation>Ein Teil der eigenen Config des Spiels konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The game&apos;s own config could not be read (%1), so what no addon declares is not known.</source>
        <translation>Die eigene Config des Spiels konnte nicht gelesen werden (%1), daher ist unbekannt, was kein Addon deklariert.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found, so what no addon declares is not known.</source>
        <translation>Die eigene Config des Spiels wurde nicht gefunden, daher ist unbekannt, was kein Addon deklariert.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found in %1, so what no addon declares is not known.</source>
        <translation>Die eigene Config des Spiels wurde in %1 nicht gefunden, daher ist unbekannt, was kein Addon deklariert.</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder</source>
        <translation>neben dem Addon-Ordner wurde kein Spielprogramm gefunden (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe oder flashpoint.exe)</translation>
    </message>
    <message>
        <source>%1: %2, so the game skips it</source>
        <translation type="vanished">%1: %2, daher überspringt das Spiel es</translation>
    </message>
    <message>
        <source>%1: its members&apos; data run past the end of the file, so the game says &quot;Data file too short&quot; as it loads it and cannot read what is cut off; it was not downloaded or copied whole</source>
        <translation>%1: die Daten seiner Dateien reichen über das Ende des Archivs hinaus, daher meldet das Spiel beim Laden „Data file too short“ und kann das Abgeschnittene nicht lesen; es wurde nicht vollständig heruntergeladen oder kopiert</translation>
    </message>
    <message>
        <source>%1: its config names it %2 (its CfgPatches class and its paths \%2\...), so the game looks for its models and textures in %2.pbo; it was renamed from that name</source>
        <translation>%1: seine Config nennt es %2 (seine CfgPatches-Klasse und seine Pfade \%2\...), daher sucht das Spiel seine Modelle und Texturen in %2.pbo; es wurde von diesem Namen umbenannt</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Hide</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>UnHide</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save configuration...</source>
        <translation>Konfiguration speichern...</translation>
    </message>
    <message>
        <source>Load configuration...</source>
        <translation>Konfiguration laden...</translation>
    </message>
    <message>
        <source>Install PBO...</source>
        <translation>PBO installieren...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>DKM-Mod style comments (comments.txt)</source>
        <translation>Kommentare im Stil von DKM-Mod (comments.txt)</translation>
    </message>
    <message>
        <source>Brimvale style comments (comments.dat)</source>
        <translation>Kommentare im Stil von Brimvale (comments.dat)</translation>
    </message>
    <message>
        <source>Game version...</source>
        <translation>Spielversion...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Check addons...</source>
        <translation>Addons prüfen...</translation>
    </message>
    <message>
        <source>Check a mission...</source>
        <translation>Mission prüfen...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <source>Rename / move...</source>
        <translation>Umbenennen / verschieben...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Unhide this addon?</source>
        <translation>Dieses Addon einschalten?</translation>
    </message>
    <message>
        <source>Unhide these addons?</source>
        <translation>Diese Addons einschalten?</translation>
    </message>
    <message>
        <source>Missions (mission.sqm *.pbo)</source>
        <translation>Missionen (mission.sqm *.pbo)</translation>
    </message>
    <message>
        <source>The game&apos;s version, for a check where its program states none (such as 1.96; empty for none):</source>
        <translation>Die Version des Spiels für eine Prüfung, wenn sein Programm keine angibt (etwa 1.96; leer für keine):</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: %1.</source>
        <translation type="vanished">Die Version des Spiels wurde nicht geändert: %1.</translation>
    </message>
    <message>
        <source>%1 is in neither list; it may have been renamed since the check.</source>
        <translation>%1 steht in keiner der Listen; es wurde seit der Prüfung vielleicht umbenannt.</translation>
    </message>
    <message>
        <source>This comment would be read as the comment of %1. Save it anyway?</source>
        <translation>Dieser Kommentar würde als Kommentar zu %1 gelesen. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Another program changed the comment of %1 after it was shown here. Overwrite it with this one?</source>
        <translation>Ein anderes Programm hat den Kommentar zu %1 geändert, nachdem er hier gezeigt wurde. Mit diesem überschreiben?</translation>
    </message>
    <message>
        <source>The comment file could not be read to its end, so its old content is kept in %1.</source>
        <translation>Die Kommentardatei konnte nicht bis zum Ende gelesen werden, daher bleibt ihr alter Inhalt in %1 erhalten.</translation>
    </message>
    <message>
        <source>The comment holds characters that code page %1 cannot store. Save it with them replaced by &quot;?&quot;?</source>
        <translation>Der Kommentar enthält Zeichen, die die Codepage %1 nicht speichern kann. Mit „?“ an ihrer Stelle speichern?</translation>
    </message>
    <message>
        <source>The DKM-Mod comment file cannot hold // inside a comment; it would be split there. Save it with &quot;/ /&quot; instead?</source>
        <translation>Die DKM-Mod-Kommentardatei kann // nicht in einem Kommentar enthalten; er würde dort geteilt. Stattdessen mit „/ /“ speichern?</translation>
    </message>
    <message>
        <source>Configuration files (*.fac)</source>
        <translation>Konfigurationsdateien (*.fac)</translation>
    </message>
    <message>
        <source>Error:invalid file format</source>
        <translation>Fehler: ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>File %1 not found in this folder!</source>
        <translation>Die Datei %1 ist nicht in diesem Ordner!</translation>
    </message>
    <message>
        <source>These files were not found in this folder:</source>
        <translation>Diese Dateien sind nicht in diesem Ordner:</translation>
    </message>
    <message>
        <source>These files were not renamed:</source>
        <translation>Diese Dateien wurden nicht umbenannt:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Rename/move</source>
        <translation>Umbenennen/verschieben</translation>
    </message>
    <message>
        <source>Copy %1 to</source>
        <translation>%1 kopieren nach</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 umbenennen in</translation>
    </message>
    <message>
        <source>This file was not copied:</source>
        <translation>Diese Datei wurde nicht kopiert:</translation>
    </message>
    <message>
        <source>This file was not renamed:</source>
        <translation>Diese Datei wurde nicht umbenannt:</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>%1 wird verschoben</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <translation>Datei %1 löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n files?</source>
        <translation>
            <numerusform>%n Datei löschen?</numerusform>
            <numerusform>%n Dateien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were not deleted:</source>
        <translation>Diese Dateien wurden nicht gelöscht:</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>Diese Dateien wurden nicht installiert:</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation type="vanished">Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation type="vanished">%1 ist installiert und versteckt. Die versteckte Kopie ersetzen?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation type="vanished">PBO-Dateien (*.pbo)</translation>
    </message>
    <message numerus="yes">
        <source>Active: %1 of %Ln files</source>
        <translation>
            <numerusform>Aktiv: %1 von %Ln</numerusform>
            <numerusform>Aktiv: %1 von %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %1 of %Ln files</source>
        <translation>
            <numerusform>Versteckt: %1 von %Ln</numerusform>
            <numerusform>Versteckt: %1 von %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Active: %Ln files</source>
        <translation>
            <numerusform>Aktiv: %Ln</numerusform>
            <numerusform>Aktiv: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %Ln files</source>
        <translation>
            <numerusform>Versteckt: %Ln</numerusform>
            <numerusform>Versteckt: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The language changes when Brimvale starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Brimvale.</translation>
    </message>
    <message>
        <source>Another operation is under way; wait for it to end.</source>
        <translation>Ein anderer Vorgang läuft; warten Sie, bis er endet.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Select addons folder</source>
        <translation>Addon-Ordner wählen</translation>
    </message>
    <message>
        <source>No game was found. Choose its addon folder with Other.</source>
        <translation>Kein Spiel gefunden. Wählen Sie seinen Addon-Ordner mit „Anderer“.</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>button</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>UnHide</source>
        <comment>button</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Mod folders...</source>
        <translation>Mod-Ordner...</translation>
    </message>
    <message>
        <source>The chosen mods are left out of the check: %1</source>
        <translation>Die gewählten Mods bleiben bei der Prüfung außen vor: %1</translation>
    </message>
    <message>
        <source>Move 1 file to the trash?</source>
        <translation>1 Datei in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n files to the trash?</source>
        <translation>
            <numerusform>%n Datei in den Papierkorb verschieben?</numerusform>
            <numerusform>%n Dateien in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Diese Dateien blieben, wie sie waren:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Finish it</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Undo what was done</source>
        <translation>Das Getane rückgängig machen</translation>
    </message>
    <message>
        <source>Leave it</source>
        <translation>So lassen</translation>
    </message>
    <message>
        <source>Check missions...</source>
        <translation>Missionen prüfen...</translation>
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
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Keep the download&apos;s name as the comment</source>
        <translation>Den Namen des Downloads als Kommentar behalten</translation>
    </message>
    <message>
        <source>PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)</source>
        <translation>PBO-Dateien und Addon-Downloads (*.pbo *.zip *.rar *.7z);;PBO-Dateien (*.pbo);;Addon-Downloads (*.zip *.rar *.7z)</translation>
    </message>
    <message>
        <source>the chosen mods: %1</source>
        <translation>die gewählten Mods: %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Join server...</source>
        <translation>Server beitreten...</translation>
    </message>
    <message>
        <source>Show the command line</source>
        <translation>Befehlszeile zeigen</translation>
    </message>
    <message>
        <source>Game program...</source>
        <translation>Spielprogramm...</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Das Spiel kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Checking what the game would load...</source>
        <translation>Prüfen, was das Spiel laden würde...</translation>
    </message>
    <message>
        <source>Some addons could not be unhidden:</source>
        <translation>Einige Addons konnten nicht eingeschaltet werden:</translation>
    </message>
    <message>
        <source>Cannot join the server: %1</source>
        <translation>Dem Server kann nicht beigetreten werden: %1</translation>
    </message>
    <message>
        <source>Play runs this (copied to the clipboard):</source>
        <translation>„Spielen“ führt dies aus (in die Zwischenablage kopiert):</translation>
    </message>
    <message>
        <source>The program that starts the game in place of the one Brimvale finds (empty for that one):</source>
        <translation>Das Programm, das das Spiel statt des von Brimvale gefundenen startet (leer für das gefundene):</translation>
    </message>
    <message>
        <source>The program was not found: %1</source>
        <translation>Das Programm wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Extra arguments for the game, written as Steam&apos;s launch options are (&quot;-nosplash -maxmem=512&quot;):</source>
        <translation>Zusätzliche Argumente für das Spiel, geschrieben wie die Startoptionen von Steam („-nosplash -maxmem=512“):</translation>
    </message>
    <message>
        <source>Cannot take these arguments: %1</source>
        <translation>Diese Argumente können nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>Download limit...</source>
        <translation>Download-Grenze...</translation>
    </message>
    <message>
        <source>The most that one download may unpack to, in MB (a whole number of at least 1; 4096 is 4 GiB):</source>
        <translation>Wie viel ein Download höchstens entpacken darf, in MB (eine ganze Zahl ab 1; 4096 sind 4 GiB):</translation>
    </message>
    <message>
        <source>The download limit was not changed: &quot;%1&quot; is not a whole number of MB of at least 1.</source>
        <translation>Die Download-Grenze wurde nicht geändert: „%1“ ist keine ganze Zahl von MB ab 1.</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: &quot;%1&quot; is not a number such as 1.96.</source>
        <translation>Die Version des Spiels wurde nicht geändert: „%1“ ist keine Zahl wie 1.96.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Wine-Präfix %1</translation>
    </message>
    <message>
        <source>Proton prefix %1</source>
        <translation>Proton-Präfix %1</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>Registry</translation>
    </message>
    <message>
        <source>Steam library %1</source>
        <translation>Steam-Bibliothek %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ui::TInfoForm</name>
    <message>
        <source>Addon Info</source>
        <translation>Addon-Info</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Required version</source>
        <translation>Benötigte Version</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Anmerkungen</translation>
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
        <translation>Server beitreten</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>der des Spiels</translation>
    </message>
    <message>
        <source>none</source>
        <comment>password</comment>
        <translation>keins</translation>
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
        <translation>Pass&amp;wort:</translation>
    </message>
</context>
<context>
    <name>ui::TMissionsForm</name>
    <message>
        <source>Check missions</source>
        <translation>Missionen prüfen</translation>
    </message>
    <message>
        <source>Filter the missions</source>
        <translation>Missionen filtern</translation>
    </message>
    <message>
        <source>Unhide for this mission</source>
        <translation>Für diese Mission einschalten</translation>
    </message>
    <message>
        <source>Unhide for all selected</source>
        <translation>Für alle gewählten einschalten</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Addons werden gelesen...</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>%v von %m Archiven gelesen</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Addons werden gelesen: %L1 von %L2</translation>
    </message>
    <message>
        <source>%v of %m missions checked</source>
        <translation>%v von %m Missionen geprüft</translation>
    </message>
    <message>
        <source>No missions were found where the game lists them.</source>
        <translation>Dort, wo das Spiel sie sucht, wurden keine Missionen gefunden.</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Der Index wird nicht für das nächste Mal behalten: %1</translation>
    </message>
    <message>
        <source>The check of the missions failed: %1</source>
        <translation>Die Prüfung der Missionen ist fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Checked %1 of %Ln missions</source>
        <translation>
            <numerusform>%1 von %Ln Mission geprüft</numerusform>
            <numerusform>%1 von %Ln Missionen geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln missions</source>
        <translation>
            <numerusform>%Ln Mission geprüft</numerusform>
            <numerusform>%Ln Missionen geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln playable</source>
        <translation>
            <numerusform>%Ln spielbar</numerusform>
            <numerusform>%Ln spielbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need hidden addons</source>
        <translation>
            <numerusform>%Ln braucht versteckte Addons</numerusform>
            <numerusform>%Ln brauchen versteckte Addons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need classes found nowhere</source>
        <translation>
            <numerusform>%Ln braucht nirgends gefundene Klassen</numerusform>
            <numerusform>%Ln brauchen nirgends gefundene Klassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read</source>
        <translation>
            <numerusform>%Ln nicht lesbar</numerusform>
            <numerusform>%Ln nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Shown: %L1.</source>
        <translation>Angezeigt: %L1.</translation>
    </message>
</context>
<context>
    <name>ui::TModFoldersForm</name>
    <message>
        <source>Mod folders</source>
        <translation>Mod-Ordner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>What the game will load...</source>
        <translation>Was das Spiel lädt...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Mod set:</source>
        <translation>Mod-Satz:</translation>
    </message>
    <message>
        <source>Mods to load, in the order of the mod line: the last one&apos;s archives win (drag to reorder):</source>
        <translation>Zu ladende Mods in der Reihenfolge der Mod-Zeile: die Archive des letzten gewinnen (zum Umordnen ziehen):</translation>
    </message>
    <message>
        <source>Mod line as the game gets it:</source>
        <translation>Die Mod-Zeile, wie das Spiel sie bekommt:</translation>
    </message>
    <message>
        <source>  (%1, %L2 active, %L3 hidden)</source>
        <translation>  (%1, %L2 aktiv, %L3 versteckt)</translation>
    </message>
    <message>
        <source>  (not found)</source>
        <translation>  (nicht gefunden)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(no mods)</source>
        <translation>(keine Mods)</translation>
    </message>
    <message>
        <source>%1 has no addons folder.</source>
        <translation>%1 hat keinen Addon-Ordner.</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; is damaged: %2</source>
        <translation>Der Mod-Satz „%1“ ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; names mods that are not there: %2.</source>
        <translation>Der Mod-Satz „%1“ nennt Mods, die nicht da sind: %2.</translation>
    </message>
    <message>
        <source>The name of the mod set:</source>
        <translation>Der Name des Mod-Satzes:</translation>
    </message>
    <message>
        <source>Delete the mod set &quot;%1&quot;?</source>
        <translation>Den Mod-Satz „%1“ löschen?</translation>
    </message>
    <message>
        <source>Mod sets (*.modset)</source>
        <translation>Mod-Sätze (*.modset)</translation>
    </message>
    <message>
        <source>The name of the imported mod set:</source>
        <translation>Der Name des importierten Mod-Satzes:</translation>
    </message>
    <message>
        <source>What the game will load</source>
        <translation>Was das Spiel lädt</translation>
    </message>
    <message>
        <source>game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Mods folder</source>
        <translation>Ordner Mods</translation>
    </message>
    <message>
        <source>Workshop folder</source>
        <translation>Ordner Workshop</translation>
    </message>
    <message>
        <source>%1 is not loaded: it loses to %2, as every dta folder loads before the addons.</source>
        <translation>%1 wird nicht geladen: %2 gewinnt, da jeder dta-Ordner vor den Addons geladen wird.</translation>
    </message>
    <message>
        <source>%1 is not loaded: %2 has the same name and loads first.</source>
        <translation>%1 wird nicht geladen: %2 hat denselben Namen und wird zuerst geladen.</translation>
    </message>
    <message>
        <source>No mods: the game loads its own folders only.</source>
        <translation>Keine Mods: das Spiel lädt nur seine eigenen Ordner.</translation>
    </message>
    <message>
        <source>Mod line: -mod=%1</source>
        <translation>Mod-Zeile: -mod=%1</translation>
    </message>
    <message>
        <source>Not loaded (%L1)</source>
        <translation>Nicht geladen (%L1)</translation>
    </message>
    <message>
        <source>Loaded, in order (%L1)</source>
        <translation>Geladen, in dieser Reihenfolge (%L1)</translation>
    </message>
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
