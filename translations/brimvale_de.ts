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
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Der Index wird nicht für das nächste Mal behalten: %1</translation>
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
        <translation>Die Version des Spiels wurde nicht geändert: %1.</translation>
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
        <translation>Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 ist installiert und versteckt. Die versteckte Kopie ersetzen?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation>PBO-Dateien (*.pbo)</translation>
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
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
