<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ui::AddonFindBar</name>
    <message>
        <source>Find: </source>
        <translation>Hledat: </translation>
    </message>
    <message>
        <source>Name or comment</source>
        <translation>Název nebo komentář</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ui::AddonListModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
</context>
<context>
    <name>ui::CheckWorker</name>
    <message>
        <source>The check failed.</source>
        <translation>Kontrola selhala.</translation>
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
        <translation>na konci textu</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, řádek %2</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>archiv nelze přečíst: %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>archiv nelze otevřít</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>archiv nelze přečíst: není to archiv PBO, nebo je jeho seznam souborů useknutý</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>archiv je useknutý: data jeho souborů sahají za konec souboru</translation>
    </message>
    <message>
        <source>%1 is encrypted and cannot be shown</source>
        <translation>%1 je zašifrovaný a nelze ho zobrazit</translation>
    </message>
    <message>
        <source>%1 is too large to be read</source>
        <translation>%1 je příliš velký na přečtení</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 is binarized in a format that Brimvale does not read</source>
        <translation>%1 je binarizovaný ve formátu, který Brimvale nečte</translation>
    </message>
    <message>
        <source>%1: the binarized config is damaged (%2)</source>
        <translation>%1: binarizovaný config je poškozený (%2)</translation>
    </message>
    <message>
        <source>the reading was stopped</source>
        <translation>čtení bylo zastaveno</translation>
    </message>
    <message>
        <source>reading the archive would take more than %1 MB</source>
        <translation>čtení archivu by zabralo víc než %1 MB</translation>
    </message>
    <message numerus="yes">
        <source>it includes more than %n files</source>
        <translation>
            <numerusform>vkládá víc než %n soubor</numerusform>
            <numerusform>vkládá víc než %n soubory</numerusform>
            <numerusform>vkládá víc než %n souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it looks up more than %n members of the archive</source>
        <translation>
            <numerusform>hledá v archivu víc než %n soubor</numerusform>
            <numerusform>hledá v archivu víc než %n soubory</numerusform>
            <numerusform>hledá v archivu víc než %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>its includes and defines make more than %1 bytes of text</source>
        <translation>jeho #include a #define dávají víc než %1 bajtů textu</translation>
    </message>
    <message numerus="yes">
        <source>its defines nest more than %n deep</source>
        <translation>
            <numerusform>jeho #define jsou vnořené hlouběji než %n úroveň</numerusform>
            <numerusform>jeho #define jsou vnořené hlouběji než %n úrovně</numerusform>
            <numerusform>jeho #define jsou vnořené hlouběji než %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>the arguments of the define %1 are not closed</source>
        <translation>argumenty #define %1 nejsou uzavřené</translation>
    </message>
    <message>
        <source>the text ends inside a class</source>
        <translation>text končí uvnitř třídy</translation>
    </message>
    <message>
        <source>a &apos;}&apos; closes no class</source>
        <translation>&apos;}&apos; neuzavírá žádnou třídu</translation>
    </message>
    <message>
        <source>a define with arguments stands where a class is expected</source>
        <translation>#define s argumenty stojí tam, kde se čeká třída</translation>
    </message>
    <message>
        <source>the text ends where %1 should be</source>
        <translation>text končí tam, kde má být %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands where %2 should be</source>
        <translation>&apos;%1&apos; stojí tam, kde má být %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1: its packed data end early</source>
        <translation>%1: jeho komprimovaná data předčasně končí</translation>
    </message>
    <message>
        <source>%1: its packed data do not match their checksum</source>
        <translation>%1: jeho komprimovaná data neodpovídají kontrolnímu součtu</translation>
    </message>
    <message>
        <source>%1: its packed data refer to bytes before their start</source>
        <translation>%1: jeho komprimovaná data odkazují na bajty před svým začátkem</translation>
    </message>
    <message>
        <source>%1: its sizes in the archive&apos;s table cannot be right</source>
        <translation>%1: jeho velikosti v seznamu souborů archivu nemohou být správné</translation>
    </message>
    <message>
        <source>%1: a size in the archive&apos;s table is below 0</source>
        <translation>%1: velikost v seznamu souborů archivu je menší než 0</translation>
    </message>
    <message>
        <source>%1: its packed data are damaged</source>
        <translation>%1: jeho komprimovaná data jsou poškozená</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>položka</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>název třídy</translation>
    </message>
    <message>
        <source>a base class name</source>
        <translation>název základní třídy</translation>
    </message>
    <message>
        <source>&apos;{&apos; or &apos;;&apos; after class %1</source>
        <translation>&apos;{&apos; nebo &apos;;&apos; za class %1</translation>
    </message>
    <message>
        <source>a class name after delete</source>
        <translation>název třídy za delete</translation>
    </message>
    <message>
        <source>&apos;=&apos; after %1</source>
        <translation>&apos;=&apos; za %1</translation>
    </message>
    <message>
        <source>&apos;]&apos; after %1[</source>
        <translation>&apos;]&apos; za %1[</translation>
    </message>
    <message>
        <source>&apos;=&apos; or &apos;+=&apos; after %1[]</source>
        <translation>&apos;=&apos; nebo &apos;+=&apos; za %1[]</translation>
    </message>
    <message>
        <source>&apos;{&apos; after %1[] =</source>
        <translation>&apos;{&apos; za %1[] =</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;}&apos; in an array</source>
        <translation>&apos;,&apos; nebo &apos;}&apos; v poli</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>hodnota</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWording</name>
    <message>
        <source>its name climbs out of its folder (&quot;..&quot;)</source>
        <translation>jeho název vede ven z jeho složky („..“)</translation>
    </message>
    <message>
        <source>its name names a drive or a stream (&quot;:&quot;)</source>
        <translation>jeho název udává jednotku nebo datový proud („:“)</translation>
    </message>
    <message>
        <source>its name holds a character that Windows file names cannot hold</source>
        <translation>jeho název obsahuje znak, který názvy souborů ve Windows obsahovat nesmějí</translation>
    </message>
    <message>
        <source>its name ends with a dot or a space, which Windows drops</source>
        <translation>jeho název končí tečkou nebo mezerou, kterou Windows zahodí</translation>
    </message>
    <message>
        <source>a part of its name is longer than a file name may be</source>
        <translation>část jeho názvu je delší, než smí být název souboru</translation>
    </message>
    <message>
        <source>its name is that of a Windows device</source>
        <translation>jeho název je název zařízení Windows</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>nemá žádný název</translation>
    </message>
    <message>
        <source>its name starts at the root of a disk</source>
        <translation>jeho název začíná v kořeni disku</translation>
    </message>
    <message numerus="yes">
        <source>its name is nested deeper than %n folders</source>
        <translation>
            <numerusform>jeho název je vnořený hlouběji než do %n složky</numerusform>
            <numerusform>jeho název je vnořený hlouběji než do %n složek</numerusform>
            <numerusform>jeho název je vnořený hlouběji než do %n složek</numerusform>
        </translation>
    </message>
    <message>
        <source>its name has characters that the code page of file names cannot hold</source>
        <translation>jeho název obsahuje znaky, které kódová stránka názvů souborů neumí zapsat</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor text of code page %1</source>
        <translation>jeho název není v UTF-8 ani text v kódové stránce %1</translation>
    </message>
    <message>
        <source>another file of the download is installed under its name</source>
        <translation>pod jeho názvem se už instaluje jiný soubor staženého archivu</translation>
    </message>
    <message>
        <source>it is a link, and links in a download are never followed</source>
        <translation>je to odkaz a odkazy ve staženém archivu se nikdy nenásledují</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket, not a file</source>
        <translation>je to zařízení, roura nebo socket, ne soubor</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>je zašifrovaný</translation>
    </message>
    <message>
        <source>it would unpack to more than %1 MB, the most a download may unpack to</source>
        <translation>rozbalil by se na víc než %1 MB, a to je nejvíc, kolik smí stažený archiv rozbalit</translation>
    </message>
    <message numerus="yes">
        <source>it would unpack to more than %n times its own size, as only a bomb does</source>
        <translation>
            <numerusform>rozbalil by se na víc než %nkrát svou velikost, jak to dělá jen bomba</numerusform>
            <numerusform>rozbalil by se na víc než %nkrát svou velikost, jak to dělá jen bomba</numerusform>
            <numerusform>rozbalil by se na víc než %nkrát svou velikost, jak to dělá jen bomba</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>není to soubor, který lze přečíst</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>nelze ho otevřít</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>nelze ho otevřít: %1</translation>
    </message>
    <message>
        <source>it is not a download that can be read</source>
        <translation>není to stažený archiv, který lze přečíst</translation>
    </message>
    <message>
        <source>it is not a download that can be read: %1</source>
        <translation>není to stažený archiv, který lze přečíst: %1</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <translation>je poškozený: %1</translation>
    </message>
    <message>
        <source>its data are damaged</source>
        <translation>jeho data jsou poškozená</translation>
    </message>
    <message>
        <source>its data are damaged: %1</source>
        <translation>jeho data jsou poškozená: %1</translation>
    </message>
    <message>
        <source>the data of %1 are damaged</source>
        <translation>data souboru %1 jsou poškozená</translation>
    </message>
    <message>
        <source>the data of %1 are damaged: %2</source>
        <translation>data souboru %1 jsou poškozená: %2</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>na jeho přečtení není dost paměti</translation>
    </message>
    <message>
        <source>this system&apos;s libarchive lacks a format or a filter of downloads</source>
        <translation>knihovně libarchive tohoto systému chybí některý formát nebo filtr stažených archivů</translation>
    </message>
    <message>
        <source>reading .zip, .rar and .7z is not part of this build</source>
        <translation>čtení .zip, .rar a .7z není součástí tohoto sestavení</translation>
    </message>
    <message>
        <source>the addon folder has no folder above it for mod folders and missions</source>
        <translation>složka addonů nemá nad sebou žádnou složku pro složky modů a mise</translation>
    </message>
    <message>
        <source>a folder of its name is in the way</source>
        <translation>v cestě stojí složka stejného názvu</translation>
    </message>
    <message>
        <source>the download changed since its plan was made</source>
        <translation>stažený archiv se od sestavení plánu změnil</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nelze vytvořit složku %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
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
            <numerusform>%n addonů do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder %1 beside the game</source>
        <translation>1 složku modu %1 vedle hry</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders %1 beside the game</source>
        <translation>
            <numerusform>%n složku modu %1 vedle hry</numerusform>
            <numerusform>%n složky modů %1 vedle hry</numerusform>
            <numerusform>%n složek modů %1 vedle hry</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission into MPMissions</source>
        <translation>1 misi do MPMissions</translation>
    </message>
    <message numerus="yes">
        <source>%n missions into MPMissions</source>
        <translation>
            <numerusform>%n misi do MPMissions</numerusform>
            <numerusform>%n mise do MPMissions</numerusform>
            <numerusform>%n misí do MPMissions</numerusform>
        </translation>
    </message>
    <message>
        <source>Install nothing</source>
        <translation>Nic neinstalovat</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalovat %1</translation>
    </message>
    <message>
        <source>; skip 1 other file</source>
        <translation>; přeskočit 1 další soubor</translation>
    </message>
    <message numerus="yes">
        <source>; skip %n other files</source>
        <translation>
            <numerusform>; přeskočit %n další soubor</numerusform>
            <numerusform>; přeskočit %n další soubory</numerusform>
            <numerusform>; přeskočit %n dalších souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>; refuse 1 file</source>
        <translation>; odmítnout 1 soubor</translation>
    </message>
    <message numerus="yes">
        <source>; refuse %n files</source>
        <translation>
            <numerusform>; odmítnout %n soubor</numerusform>
            <numerusform>; odmítnout %n soubory</numerusform>
            <numerusform>; odmítnout %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (nahradí tamní soubor)</translation>
    </message>
    <message>
        <source>%1 (replaces the hidden copy, which stays hidden)</source>
        <translation>%1 (nahradí skrytou kopii, která zůstane skrytá)</translation>
    </message>
    <message>
        <source>Names of %1 that are not UTF-8 were read in the game&apos;s code page</source>
        <translation>Jména v %1, která nejsou v UTF-8, byla přečtena v kódové stránce hry</translation>
    </message>
    <message>
        <source>Skip %1</source>
        <translation>Přeskočit %1</translation>
    </message>
    <message>
        <source>Refuse %1: %2</source>
        <translation>Odmítnout %1: %2</translation>
    </message>
    <message>
        <source>%1 is installed. Replace %2 and the other files of %1 that the download holds?</source>
        <translation>%1 je nainstalován. Nahradit %2 a ostatní soubory %1, které obsahuje stažený archiv?</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation>Soubor %1 už existuje. Přepsat?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 je nainstalován a skrytý. Nahradit skrytou kopii?</translation>
    </message>
</context>
<context>
    <name>ui::JournalReasonWording</name>
    <message>
        <source>Cannot write the journal in %1: %2</source>
        <translation>Do deníku ve složce %1 nelze zapisovat: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal file %1: %2</source>
        <translation>Do souboru deníku %1 nelze zapisovat: %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 in %2: %3</source>
        <translation>Kopii souboru %1 nelze uchovat ve složce %2: %3</translation>
    </message>
    <message>
        <source>Cannot lock the journal: %1</source>
        <translation>Deník nelze zamknout: %1</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>jeho zámek drží jiný program</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>zapisuje do něj jiný program</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>už není v koši</translation>
    </message>
    <message>
        <source>it was changed since</source>
        <translation>mezitím byl změněn</translation>
    </message>
    <message>
        <source>its new content was not kept</source>
        <translation>jeho nový obsah nebyl uchován</translation>
    </message>
    <message>
        <source>its new content is no longer there</source>
        <translation>jeho nový obsah už tu není</translation>
    </message>
    <message>
        <source>its source %1 is no longer there</source>
        <translation>jeho zdroj %1 už tu není</translation>
    </message>
    <message>
        <source>its kept content cannot be read: %1</source>
        <translation>jeho uchovaný obsah nelze přečíst: %1</translation>
    </message>
    <message>
        <source>%1 to the trash</source>
        <translation>%1 do koše</translation>
    </message>
    <message>
        <source>%1 back from the trash</source>
        <translation>%1 zpět z koše</translation>
    </message>
    <message>
        <source>%1 copied from %2</source>
        <translation>%1 – kopie z %2</translation>
    </message>
    <message>
        <source>%1 deleted for good</source>
        <translation>%1 – smazání natrvalo</translation>
    </message>
    <message>
        <source>%1 as it was before</source>
        <translation>%1 v původní podobě</translation>
    </message>
    <message>
        <source>%1 put in place</source>
        <translation>%1 – umístění na místo</translation>
    </message>
    <message>
        <source>%1 made as a folder</source>
        <translation>%1 – vytvoření složky</translation>
    </message>
    <message>
        <source>%1 removed as an empty folder</source>
        <translation>%1 – odebrání prázdné složky</translation>
    </message>
</context>
<context>
    <name>ui::JournalWording</name>
    <message>
        <source>undoing %1 in %2</source>
        <translation>vracení akce „%1“ v %2</translation>
    </message>
    <message>
        <source>redoing %1 in %2</source>
        <translation>opakování akce „%1“ v %2</translation>
    </message>
    <message>
        <source>hiding 1 addon in %1</source>
        <translation>skrývání 1 addonu v %1</translation>
    </message>
    <message numerus="yes">
        <source>hiding %n addons in %1</source>
        <translation>
            <numerusform>skrývání %n addonu v %1</numerusform>
            <numerusform>skrývání %n addonů v %1</numerusform>
            <numerusform>skrývání %n addonů v %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 addon in %1</source>
        <translation>odkrývání 1 addonu v %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n addons in %1</source>
        <translation>
            <numerusform>odkrývání %n addonu v %1</numerusform>
            <numerusform>odkrývání %n addonů v %1</numerusform>
            <numerusform>odkrývání %n addonů v %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 needed addon in %1</source>
        <translation>odkrývání 1 potřebného addonu v %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n needed addons in %1</source>
        <translation>
            <numerusform>odkrývání %n potřebného addonu v %1</numerusform>
            <numerusform>odkrývání %n potřebných addonů v %1</numerusform>
            <numerusform>odkrývání %n potřebných addonů v %1</numerusform>
        </translation>
    </message>
    <message>
        <source>applying a configuration to %1</source>
        <translation>použití konfigurace na %1</translation>
    </message>
    <message>
        <source>applying %1 to %2</source>
        <translation>použití %1 na %2</translation>
    </message>
    <message>
        <source>saving the comment of %1 in %2</source>
        <translation>ukládání komentáře k %1 v %2</translation>
    </message>
    <message>
        <source>deleting 1 file in %1</source>
        <translation>mazání 1 souboru v %1</translation>
    </message>
    <message numerus="yes">
        <source>deleting %n files in %1</source>
        <translation>
            <numerusform>mazání %n souboru v %1</numerusform>
            <numerusform>mazání %n souborů v %1</numerusform>
            <numerusform>mazání %n souborů v %1</numerusform>
        </translation>
    </message>
    <message>
        <source>copying %1 from %2</source>
        <translation>kopírování %1 z %2</translation>
    </message>
    <message>
        <source>moving %1 from %2</source>
        <translation>přesouvání %1 z %2</translation>
    </message>
    <message>
        <source>installing 1 addon into %1</source>
        <translation type="vanished">instalaci 1 addonu do %1</translation>
    </message>
    <message numerus="yes">
        <source>installing %n addons into %1</source>
        <translation type="vanished">
            <numerusform>instalaci %n addonu do %1</numerusform>
            <numerusform>instalaci %n addonů do %1</numerusform>
            <numerusform>instalaci %n addonů do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>hide of 1 addon</source>
        <translation>skrytí 1 addonu</translation>
    </message>
    <message numerus="yes">
        <source>hide of %n addons</source>
        <translation>
            <numerusform>skrytí %n addonu</numerusform>
            <numerusform>skrytí %n addonů</numerusform>
            <numerusform>skrytí %n addonů</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 addon</source>
        <translation>odkrytí 1 addonu</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n addons</source>
        <translation>
            <numerusform>odkrytí %n addonu</numerusform>
            <numerusform>odkrytí %n addonů</numerusform>
            <numerusform>odkrytí %n addonů</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 needed addon</source>
        <translation>odkrytí 1 potřebného addonu</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n needed addons</source>
        <translation>
            <numerusform>odkrytí %n potřebného addonu</numerusform>
            <numerusform>odkrytí %n potřebných addonů</numerusform>
            <numerusform>odkrytí %n potřebných addonů</numerusform>
        </translation>
    </message>
    <message>
        <source>apply of a configuration</source>
        <translation>použití konfigurace</translation>
    </message>
    <message>
        <source>apply of %1</source>
        <translation>použití %1</translation>
    </message>
    <message>
        <source>comment of %1</source>
        <translation>komentář k %1</translation>
    </message>
    <message>
        <source>delete of 1 file</source>
        <translation>smazání 1 souboru</translation>
    </message>
    <message numerus="yes">
        <source>delete of %n files</source>
        <translation>
            <numerusform>smazání %n souboru</numerusform>
            <numerusform>smazání %n souborů</numerusform>
            <numerusform>smazání %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>copy of %1</source>
        <translation>kopírování %1</translation>
    </message>
    <message>
        <source>move of %1</source>
        <translation>přesun %1</translation>
    </message>
    <message>
        <source>install of 1 addon</source>
        <translation type="vanished">instalace 1 addonu</translation>
    </message>
    <message numerus="yes">
        <source>install of %n addons</source>
        <translation type="vanished">
            <numerusform>instalace %n addonu</numerusform>
            <numerusform>instalace %n addonů</numerusform>
            <numerusform>instalace %n addonů</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2). Nothing was changed on its word.</source>
        <translation>Soubor deníku %1 nešlo přečíst (%2). Podle něj se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2); it was kept as %3. Nothing was changed on its word.</source>
        <translation>Soubor deníku %1 nešlo přečíst (%2); byl uschován jako %3. Podle něj se nic nezměnilo.</translation>
    </message>
    <message>
        <source>1 addon</source>
        <translation>1 addonu</translation>
    </message>
    <message numerus="yes">
        <source>%n addons</source>
        <translation>
            <numerusform>%n addonu</numerusform>
            <numerusform>%n addonů</numerusform>
            <numerusform>%n addonů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder</source>
        <translation>1 složky modu</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders</source>
        <translation>
            <numerusform>%n složky modu</numerusform>
            <numerusform>%n složek modů</numerusform>
            <numerusform>%n složek modů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission</source>
        <translation>1 mise</translation>
    </message>
    <message numerus="yes">
        <source>%n missions</source>
        <translation>
            <numerusform>%n mise</numerusform>
            <numerusform>%n misí</numerusform>
            <numerusform>%n misí</numerusform>
        </translation>
    </message>
    <message>
        <source>installing %1 into %2</source>
        <translation>instalaci %1 do %2</translation>
    </message>
    <message>
        <source>install of %1</source>
        <translation>instalace %1</translation>
    </message>
    <message>
        <source>not a journal file</source>
        <translation>není to soubor deníku</translation>
    </message>
    <message>
        <source>a damaged header at byte %1</source>
        <translation>poškozená hlavička na bajtu %1</translation>
    </message>
    <message>
        <source>a damaged time at byte %1</source>
        <translation>poškozený čas na bajtu %1</translation>
    </message>
    <message>
        <source>an unknown step at byte %1</source>
        <translation>neznámý krok na bajtu %1</translation>
    </message>
    <message>
        <source>a damaged step at byte %1</source>
        <translation>poškozený krok na bajtu %1</translation>
    </message>
    <message>
        <source>a plan cut short at byte %1</source>
        <translation>useknutý plán na bajtu %1</translation>
    </message>
    <message>
        <source>a plan whose bytes changed at byte %1</source>
        <translation>plán, jehož bajty se změnily, na bajtu %1</translation>
    </message>
    <message>
        <source>bytes after the end mark at byte %1</source>
        <translation>bajty za koncovou značkou, na bajtu %1</translation>
    </message>
    <message>
        <source>a step put back that was not done at byte %1</source>
        <translation>vrácený krok, který nebyl proveden, na bajtu %1</translation>
    </message>
    <message>
        <source>more marks than steps at byte %1</source>
        <translation>víc značek než kroků, na bajtu %1</translation>
    </message>
    <message>
        <source>a damaged mark at byte %1</source>
        <translation>poškozená značka na bajtu %1</translation>
    </message>
    <message>
        <source>an unknown mark at byte %1</source>
        <translation>neznámá značka na bajtu %1</translation>
    </message>
</context>
<context>
    <name>ui::LaunchWording</name>
    <message>
        <source>a mod name is empty</source>
        <translation>název modu je prázdný</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a &quot;;&quot;, which the game&apos;s line takes for the end of a mod</source>
        <translation>název modu „%1“ obsahuje „;“, který příkazová řádka hry bere jako konec modu</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>název modu „%1“ začíná „-“, což by hra brala jako parametr</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>název modu „%1“ obsahuje uvozovky, konec řádku nebo jiný řídicí znak, které příkazová řádka hry nepřenese</translation>
    </message>
    <message>
        <source>the server&apos;s host is empty</source>
        <translation>hostitel serveru je prázdný</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>hostitel „%1“ začíná „-“, což by hra brala jako parametr</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a blank, a double quote, a line break or another control character, which no host has</source>
        <translation>hostitel „%1“ obsahuje mezeru, uvozovky, konec řádku nebo jiný řídicí znak, které žádný hostitel nemá</translation>
    </message>
    <message>
        <source>the port %1 is outside 1-65535</source>
        <translation>port %1 je mimo rozsah 1-65535</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>port „%1“ není číslo</translation>
    </message>
    <message>
        <source>the password holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>heslo obsahuje uvozovky, konec řádku nebo jiný řídicí znak, které příkazová řádka hry nepřenese</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; opens a &quot;[&quot; that it does not close</source>
        <translation>adresa „%1“ otevírá závorku „[“, kterou neuzavírá</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; has text after its &quot;]&quot; that is not a port</source>
        <translation>adresa „%1“ má za „]“ text, který není port</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; ends with &quot;:&quot; and no port</source>
        <translation>adresa „%1“ končí „:“ bez portu</translation>
    </message>
    <message>
        <source>the arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>parametry „%1“ otevírají uvozovky, které neuzavírají</translation>
    </message>
    <message>
        <source>the Game program&apos;s arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>parametry „%1“ z nastavení Program hry otevírají uvozovky, které neuzavírají</translation>
    </message>
    <message>
        <source>Steam was not found: neither steam nor flatpak is on the search path (PATH)</source>
        <translation>Steam nebyl nalezen: v cestě hledání (PATH) není steam ani flatpak</translation>
    </message>
    <message>
        <source>Wine is not installed: wine is not on the search path (PATH)</source>
        <translation>Wine není nainstalováno: wine není v cestě hledání (PATH)</translation>
    </message>
    <message>
        <source>the program was not found: %1</source>
        <translation>program nebyl nalezen: %1</translation>
    </message>
    <message>
        <source>the game&apos;s program cannot be started: %1</source>
        <translation>program hry nelze spustit: %1</translation>
    </message>
    <message>
        <source>no way to start this install is known</source>
        <translation>není znám žádný způsob, jak tuto instalaci spustit</translation>
    </message>
    <message>
        <source>the game folder was not found: %1</source>
        <translation>složka hry nebyla nalezena: %1</translation>
    </message>
    <message>
        <source>the mod %1 is not in the game folder %2 nor in the remaster&apos;s Mods, and the game would stop at its start</source>
        <translation>mod %1 není ve složce hry %2 ani ve složce Mods remasteru, takže by se hra zastavila hned při spuštění</translation>
    </message>
    <message>
        <source>the game was not found; name its program in Options &gt; Game program...</source>
        <translation>hra nebyla nalezena; zadejte její program v Možnosti &gt; Program hry...</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) in %1</source>
        <translation>v %1 není žádný program hry (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe ani flashpoint.exe)</translation>
    </message>
    <message>
        <source>A mod name is empty.</source>
        <translation>Název modu je prázdný.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a &quot;;&quot;, where the game splits its mod line.</source>
        <translation>Název modu „%1“ obsahuje „;“, kde hra dělí svůj řádek -mod.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a control character.</source>
        <translation>Název modu „%1“ obsahuje řídicí znak.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; names a drive: a mod is a folder of the game or of its mods folders.</source>
        <translation>Název modu „%1“ uvádí jednotku: mod je složka hry nebo jejích složek modů.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds &quot;%2&quot;, which Windows does not allow in a folder name.</source>
        <translation>Název modu „%1“ obsahuje „%2“, který Windows v názvu složky nepovolují.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; begins or ends with a blank, which the game would take as part of the name.</source>
        <translation>Název modu „%1“ začíná nebo končí mezerou, kterou by hra vzala jako součást názvu.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; is an absolute path: a mod is a folder of the game or of its mods folders.</source>
        <translation>Název modu „%1“ je absolutní cesta: mod je složka hry nebo jejích složek modů.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has an empty part between separators.</source>
        <translation>Název modu „%1“ má mezi oddělovači prázdnou část.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; leads out of the folder it is looked up in.</source>
        <translation>Název modu „%1“ vede ven ze složky, ve které se hledá.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has a part that ends with a dot or a blank, which Windows drops.</source>
        <translation>Název modu „%1“ má část končící tečkou nebo mezerou, kterou Windows zahodí.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is loaded first by the Resistance edition itself.</source>
        <translation>Mod „%1“ načítá jako první už sama edice Resistance.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is named twice.</source>
        <translation>Mod „%1“ je uveden dvakrát.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a mod set: %2</source>
        <translation>%1 nelze přečíst jako sadu modů: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>it is not a text file (line %1 holds a NUL byte)</source>
        <translation>není to textový soubor (řádek %1 obsahuje bajt NUL)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1)</source>
        <translation>není to text v UTF-8 (řádek %1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>it names no mod</source>
        <translation>neuvádí žádný mod</translation>
    </message>
    <message>
        <source>%1 is not a mod set: %2</source>
        <translation>%1 není sada modů: %2</translation>
    </message>
    <message>
        <source>A mod set needs a name.</source>
        <translation>Sada modů potřebuje název.</translation>
    </message>
    <message numerus="yes">
        <source>A mod set&apos;s name is at most %n bytes long.</source>
        <translation>
            <numerusform>Název sady modů má nejvýše %n bajt.</numerusform>
            <numerusform>Název sady modů má nejvýše %n bajty.</numerusform>
            <numerusform>Název sady modů má nejvýše %n bajtů.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; holds &quot;|&quot;, &quot;=&quot; or a control character.</source>
        <translation>Název sady modů „%1“ obsahuje „|“, „=“ nebo řídicí znak.</translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Název sady modů „%1“ začíná nebo končí mezerou.</translation>
    </message>
    <message>
        <source>No mod set is named &quot;%1&quot;.</source>
        <translation>Žádná sada modů se nejmenuje „%1“.</translation>
    </message>
</context>
<context>
    <name>ui::LoadWording</name>
    <message>
        <source>The mod %1 is in none of the game folder, the Mods folder and the Workshop folder. The game stops at its start.</source>
        <translation>Mod %1 není ve složce hry, ve složce Mods ani ve složce Workshop. Hra se zastaví hned při spuštění.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so nothing of it is loaded: %2</source>
        <translation>%1 nelze přečíst, takže se z ní nic nenačte: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 nelze přečíst celou: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mod line is %n bytes long; the game&apos;s servers compare only its first %1, so mods past them are not told apart.</source>
        <translation>
            <numerusform>Řádek -mod má %n bajt; servery hry porovnávají jen prvních %1, takže mody za nimi nerozliší.</numerusform>
            <numerusform>Řádek -mod má %n bajty; servery hry porovnávají jen prvních %1, takže mody za nimi nerozliší.</numerusform>
            <numerusform>Řádek -mod má %n bajtů; servery hry porovnávají jen prvních %1, takže mody za nimi nerozliší.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the game folder (to %2), so it is not used.</source>
        <translation>Složka modu %1 vede mimo složku hry (do %2), proto se nepoužije.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Mods folder (to %2), so it is not used.</source>
        <translation>Složka modu %1 vede mimo složku Mods (do %2), proto se nepoužije.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Workshop folder (to %2), so it is not used.</source>
        <translation>Složka modu %1 vede mimo složku Workshop (do %2), proto se nepoužije.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be read: %2</source>
        <translation>Složku hry %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The Mods folder %1 cannot be read: %2</source>
        <translation>Složku Mods %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The Workshop folder %1 cannot be read: %2</source>
        <translation>Složku Workshop %1 nelze přečíst: %2</translation>
    </message>
</context>
<context>
    <name>ui::Messages</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>soubor tohoto jména už existuje</translation>
    </message>
    <message>
        <source>source and target are the same file</source>
        <translation>zdroj i cíl jsou tentýž soubor</translation>
    </message>
    <message>
        <source>no target path was given</source>
        <translation>nebyla zadána cílová cesta</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message>
        <source>Cannot read folder %1: %2</source>
        <translation>Složku %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>už tu není</translation>
    </message>
    <message>
        <source>The game would miss 1 addon:</source>
        <translation>Hře by chyběl 1 addon:</translation>
    </message>
    <message numerus="yes">
        <source>The game would miss %Ln addons:</source>
        <translation>
            <numerusform>Hře by chyběl %Ln addon:</numerusform>
            <numerusform>Hře by chyběly %Ln addony:</numerusform>
            <numerusform>Hře by chybělo %Ln addonů:</numerusform>
        </translation>
    </message>
    <message>
        <source>Brimvale can provide none of them. Play all the same?</source>
        <translation>Brimvale nemůže poskytnout žádný z nich. Přesto hrát?</translation>
    </message>
    <message>
        <source>Unhide the one that Brimvale can provide, and play?</source>
        <translation>Odkrýt ten, který Brimvale může poskytnout, a hrát?</translation>
    </message>
    <message numerus="yes">
        <source>Unhide the %Ln that Brimvale can provide, and play?</source>
        <translation>
            <numerusform>Odkrýt %Ln, který Brimvale může poskytnout, a hrát?</numerusform>
            <numerusform>Odkrýt %Ln, které Brimvale může poskytnout, a hrát?</numerusform>
            <numerusform>Odkrýt %Ln, které Brimvale může poskytnout, a hrát?</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache folder cannot be made: %2</source>
        <translation>Rejstřík %1 se pro příště neuloží: jeho složku mezipaměti nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache cannot be written: %2</source>
        <translation>Rejstřík %1 se pro příště neuloží: jeho mezipaměť nelze zapsat: %2</translation>
    </message>
    <message>
        <source>it was deleted for good, as its volume has no trash</source>
        <translation>byl smazán natrvalo, protože jeho svazek nemá koš</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Soubor %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Soubor %1 nelze zapsat</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Soubor %1 nelze otevřít</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Soubor %1 nelze zamknout</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the damaged file %1</source>
        <translation>Kopii poškozeného souboru %1 nelze uchovat</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný datový typ hodnoty &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::MissionScanWorker</name>
    <message>
        <source>The scan of the missions failed.</source>
        <translation>Kontrola misí selhala.</translation>
    </message>
</context>
<context>
    <name>ui::MissionTableModel</name>
    <message>
        <source>playable</source>
        <translation>hratelná</translation>
    </message>
    <message>
        <source>needs hidden addons</source>
        <translation>potřebuje skryté addony</translation>
    </message>
    <message>
        <source>needs classes found nowhere</source>
        <translation>potřebuje chybějící třídy</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>%1 (unhide %2)</source>
        <translation>%1 (odkrýt %2)</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ostrov</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Kde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>%1 (not known: the game&apos;s own config was not found)</source>
        <translation>%1 (neznámé: vlastní config hry nebyl nalezen)</translation>
    </message>
    <message>
        <source>user data/%1</source>
        <translation>uživatelská data/%1</translation>
    </message>
</context>
<context>
    <name>ui::MissionWording</name>
    <message>
        <source>not a mission: it has no class Mission</source>
        <translation>není to mise: nemá class Mission</translation>
    </message>
    <message>
        <source>no mission.sqm in the folder</source>
        <translation>ve složce není mission.sqm</translation>
    </message>
    <message>
        <source>no mission.sqm in the archive</source>
        <translation>v archivu není mission.sqm</translation>
    </message>
    <message>
        <source>mission.sqm is encrypted</source>
        <translation>mission.sqm je zašifrovaný</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>takový soubor ani složka neexistuje</translation>
    </message>
    <message>
        <source>the mission folder cannot be read: %1</source>
        <translation>složku mise nelze přečíst: %1</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: %1</source>
        <translation>mission.sqm nelze přečíst: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>archiv nelze přečíst: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>archiv nelze přečíst: není to archiv PBO, nebo je jeho seznam souborů useknutý</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>archiv je useknutý: data jeho souborů sahají za konec souboru</translation>
    </message>
    <message>
        <source>at the end of the text</source>
        <translation>na konci textu</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data end early</source>
        <translation type="vanished">mission.sqm: jeho komprimovaná data předčasně končí</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data do not match their checksum</source>
        <translation type="vanished">mission.sqm: jeho komprimovaná data neodpovídají kontrolnímu součtu</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data refer to bytes before their start</source>
        <translation type="vanished">mission.sqm: jeho komprimovaná data odkazují na bajty před svým začátkem</translation>
    </message>
    <message>
        <source>mission.sqm: its sizes in the archive&apos;s table cannot be right</source>
        <translation type="vanished">mission.sqm: jeho velikosti v seznamu souborů archivu nemohou být správné</translation>
    </message>
    <message>
        <source>mission.sqm: a size in the archive&apos;s table is below 0</source>
        <translation type="vanished">mission.sqm: velikost v seznamu souborů archivu je menší než 0</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside a class (%1)</source>
        <translation>mission.sqm: text končí uvnitř třídy (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: a &apos;}&apos; closes no class (%1)</source>
        <translation>mission.sqm: &apos;}&apos; neuzavírá žádnou třídu (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array has no &apos;{&apos; (%1)</source>
        <translation>mission.sqm: pole addons nemá &apos;{&apos; (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside an addons array (%1)</source>
        <translation>mission.sqm: text končí uvnitř pole addons (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array is not closed (%1)</source>
        <translation>mission.sqm: pole addons není uzavřené (%1)</translation>
    </message>
    <message numerus="yes">
        <source>mission.sqm: more than %n addons are named (%1)</source>
        <translation>
            <numerusform>mission.sqm: uvádí víc než %n addon (%1)</numerusform>
            <numerusform>mission.sqm: uvádí víc než %n addony (%1)</numerusform>
            <numerusform>mission.sqm: uvádí víc než %n addonů (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>mission.sqm: it is binarized in a format that Brimvale does not read</source>
        <translation>mission.sqm: je binarizovaný ve formátu, který Brimvale nečte</translation>
    </message>
    <message>
        <source>mission.sqm: the binarized config is damaged (%1)</source>
        <translation>mission.sqm: binarizovaný config je poškozený (%1)</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: the file is larger than %1 MB</source>
        <translation>mission.sqm nelze přečíst: soubor je větší než %1 MB</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>archiv nelze otevřít</translation>
    </message>
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>ui::ReaderWording</name>
    <message>
        <source>not a format that Brimvale reads</source>
        <translation>není to formát, který Brimvale čte</translation>
    </message>
    <message>
        <source>version %1, which has no known layout</source>
        <translation>verze %1, která nemá žádné známé uspořádání</translation>
    </message>
    <message>
        <source>cut short at byte %1</source>
        <translation>useknutý u bajtu %1</translation>
    </message>
    <message>
        <source>cut short in a string at byte %1</source>
        <translation>useknutý uvnitř řetězce u bajtu %1</translation>
    </message>
    <message>
        <source>a number at byte %1 runs over five bytes</source>
        <translation>číslo u bajtu %1 přesahuje pět bajtů</translation>
    </message>
    <message numerus="yes">
        <source>its text would be over %n times its size</source>
        <translation>
            <numerusform>jeho text by byl víc než %n× větší než soubor</numerusform>
            <numerusform>jeho text by byl víc než %n× větší než soubor</numerusform>
            <numerusform>jeho text by byl víc než %n× větší než soubor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>string index %1 at byte %2 is past the %n strings read</source>
        <translation>
            <numerusform>index řetězce %1 u bajtu %2 je za %n přečteným řetězcem</numerusform>
            <numerusform>index řetězce %1 u bajtu %2 je za %n přečtenými řetězci</numerusform>
            <numerusform>index řetězce %1 u bajtu %2 je za %n přečtenými řetězci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 at byte %2 is larger than the %n bytes left</source>
        <translation>
            <numerusform>počet %1 u bajtu %2 je větší než %n zbývající bajt</numerusform>
            <numerusform>počet %1 u bajtu %2 je větší než %n zbývající bajty</numerusform>
            <numerusform>počet %1 u bajtu %2 je větší než %n zbývajících bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown entry type %1 at byte %2</source>
        <translation>neznámý typ položky %1 u bajtu %2</translation>
    </message>
    <message>
        <source>unknown array flag %1 at byte %2</source>
        <translation>neznámý příznak pole %1 u bajtu %2</translation>
    </message>
    <message>
        <source>unknown value type %1 at byte %2</source>
        <translation>neznámý typ hodnoty %1 u bajtu %2</translation>
    </message>
    <message>
        <source>unknown element type %1 at byte %2</source>
        <translation>neznámý typ prvku %1 u bajtu %2</translation>
    </message>
    <message>
        <source>the class offset %1 at byte %2 is outside the file</source>
        <translation>posun třídy %1 u bajtu %2 leží mimo soubor</translation>
    </message>
    <message>
        <source>the class body at byte %1 is reached twice</source>
        <translation>na tělo třídy u bajtu %1 se narazí dvakrát</translation>
    </message>
    <message numerus="yes">
        <source>classes nested over %n deep</source>
        <translation>
            <numerusform>třídy vnořené hlouběji než %n úroveň</numerusform>
            <numerusform>třídy vnořené hlouběji než %n úrovně</numerusform>
            <numerusform>třídy vnořené hlouběji než %n úrovní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>arrays nested over %n deep</source>
        <translation>
            <numerusform>pole vnořená hlouběji než %n úroveň</numerusform>
            <numerusform>pole vnořená hlouběji než %n úrovně</numerusform>
            <numerusform>pole vnořená hlouběji než %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>the enum offset %1 is outside the file</source>
        <translation>posun enum %1 leží mimo soubor</translation>
    </message>
    <message>
        <source>the enum count %1 at byte %2 is larger than the bytes left</source>
        <translation>počet enum %1 u bajtu %2 je větší než zbývající bajty</translation>
    </message>
    <message>
        <source>%1: its header has the pboVersion &quot;%2&quot; of an archive packed for a later game, so the game skips it</source>
        <translation>%1: jeho hlavička má pboVersion „%2“ archivu zabaleného pro pozdější hru, takže ho hra přeskočí</translation>
    </message>
    <message>
        <source>%1: its header names the product &quot;%2&quot;, not this game, so the game skips it</source>
        <translation>%1: jeho hlavička uvádí produkt „%2“, ne tuto hru, takže ho hra přeskočí</translation>
    </message>
</context>
<context>
    <name>ui::SettingWording</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nastavení &apos;%1&apos; nelze uložit</translation>
    </message>
</context>
<context>
    <name>ui::TCheckReportForm</name>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>Not found anywhere</source>
        <translation>Nikde nenalezeno</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Too new</source>
        <translation>Příliš nové</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikty</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cykly</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nečitelné</translation>
    </message>
    <message>
        <source>Nothing is known to be missing.</source>
        <translation>Není známo, že by něco chybělo.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Nic nechybí.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Přečteno %v z %m archivů</translation>
    </message>
    <message>
        <source>Unhide the addons that are needed</source>
        <translation>Odkrýt potřebné addony</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Kopírovat zprávu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Check of the mission %1</source>
        <translation>Kontrola mise %1</translation>
    </message>
    <message>
        <source>Check of the addons</source>
        <translation>Kontrola addonů</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Čtu addony...</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Čtu addony: %L1 z %L2</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Rejstřík se pro příště neuloží: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Kontrola selhala: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Vynecháno: %1</translation>
    </message>
    <message>
        <source>The mission could not be read whole: %1</source>
        <translation>Misi nešlo přečíst celou: %1</translation>
    </message>
    <message>
        <source>The mission cannot be checked: %1</source>
        <translation>Misi nelze zkontrolovat: %1</translation>
    </message>
    <message>
        <source>%1 (%2) needs %3</source>
        <translation>%1 (%2) potřebuje %3</translation>
    </message>
    <message>
        <source>the mission needs %1</source>
        <translation>mise potřebuje %1</translation>
    </message>
    <message>
        <source>%1, which is not known (the game&apos;s own config was not found)</source>
        <translation>%1, což není známo (vlastní config hry nebyl nalezen)</translation>
    </message>
    <message>
        <source>%1, which no addon of the folder provides</source>
        <translation>%1, který žádný addon ve složce neposkytuje</translation>
    </message>
    <message>
        <source>%1, which the hidden addon %2 provides</source>
        <translation>%1, který poskytuje skrytý addon %2</translation>
    </message>
    <message>
        <source>%1, which the hidden addons %2 provide</source>
        <translation>%1, který poskytují skryté addony %2</translation>
    </message>
    <message>
        <source>%1 (%2) requires version %3 or higher; the game is %4</source>
        <translation>%1 (%2) vyžaduje verzi %3 nebo vyšší; hra má %4</translation>
    </message>
    <message>
        <source>%1 is declared by %2</source>
        <translation>%1 deklarují %2</translation>
    </message>
    <message>
        <source>circular requirement of %1 (%2)</source>
        <translation>cyklická závislost %1 (%2)</translation>
    </message>
    <message>
        <source>The addon folder changed while it was read: check again.</source>
        <translation>Složka addonů se během čtení změnila: zkontrolujte ji znovu.</translation>
    </message>
    <message>
        <source>Unhiding these addons provides what is missing: %1</source>
        <translation>Odkrytím těchto addonů se doplní, co chybí: %1</translation>
    </message>
    <message>
        <source>%1, which nothing that the game loads provides</source>
        <translation>%1, který neposkytuje nic, co hra načítá</translation>
    </message>
    <message>
        <source>Checked 1 archive</source>
        <translation>Zkontrolován 1 archiv</translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln archives</source>
        <translation>
            <numerusform>Zkontrolován %Ln archiv</numerusform>
            <numerusform>Zkontrolovány %Ln archivy</numerusform>
            <numerusform>Zkontrolováno %Ln archivů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>%1; &quot;Too new&quot; is left out: %2.</source>
        <translation>%1; „Příliš nové“ je vynecháno: %2.</translation>
    </message>
    <message>
        <source>%1; the game is version %2.</source>
        <translation>%1; hra je ve verzi %2.</translation>
    </message>
    <message>
        <source>Refused by their header</source>
        <translation>Odmítnuté kvůli hlavičce</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Useknuté</translation>
    </message>
    <message>
        <source>Copies under two names</source>
        <translation>Kopie pod dvěma jmény</translation>
    </message>
    <message>
        <source>Renamed archives</source>
        <translation>Přejmenované archivy</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 are the same archive under two names: the game loads each, and each declares the same classes again</source>
        <translation>%1 jsou týž archiv pod dvěma jmény: hra načte každý z nich a každý znovu deklaruje tytéž třídy</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same archive under %Ln names: the game loads each, and each declares the same classes again</source>
        <translation>
            <numerusform>%1 jsou týž archiv pod %Ln jménem: hra načte každý z nich a každý znovu deklaruje tytéž třídy</numerusform>
            <numerusform>%1 jsou týž archiv pod %Ln jmény: hra načte každý z nich a každý znovu deklaruje tytéž třídy</numerusform>
            <numerusform>%1 jsou týž archiv pod %Ln jmény: hra načte každý z nich a každý znovu deklaruje tytéž třídy</numerusform>
        </translation>
    </message>
    <message>
        <source>Part of the game&apos;s own config could not be read (%1).</source>
        <translation>Část vlastního configu hry nešlo přečíst (%1).</translation>
    </message>
    <message>
        <source>The game&apos;s own config could not be read (%1), so what no addon declares is not known.</source>
        <translation>Vlastní config hry nešlo přečíst (%1), takže není známo, co nedeklaruje žádný addon.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found, so what no addon declares is not known.</source>
        <translation>Vlastní config hry nebyl nalezen, takže není známo, co nedeklaruje žádný addon.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found in %1, so what no addon declares is not known.</source>
        <translation>Vlastní config hry nebyl v %1 nalezen, takže není známo, co nedeklaruje žádný addon.</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder</source>
        <translation>vedle složky addonů nebyl nalezen žádný program hry (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe ani flashpoint.exe)</translation>
    </message>
    <message>
        <source>%1: %2, so the game skips it</source>
        <translation type="vanished">%1: %2, takže ho hra přeskočí</translation>
    </message>
    <message>
        <source>%1: its members&apos; data run past the end of the file, so the game says &quot;Data file too short&quot; as it loads it and cannot read what is cut off; it was not downloaded or copied whole</source>
        <translation>%1: data jeho souborů sahají za konec archivu, takže hra při načítání hlásí „Data file too short“ a nepřečte, co je useknuto; nebyl stažen ani zkopírován celý</translation>
    </message>
    <message>
        <source>%1: its config names it %2 (its CfgPatches class and its paths \%2\...), so the game looks for its models and textures in %2.pbo; it was renamed from that name</source>
        <translation>%1: jeho config ho nazývá %2 (jeho třída CfgPatches i cesty \%2\...), takže hra hledá jeho modely a textury v %2.pbo; byl z toho jména přejmenován</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>UnHide</source>
        <translation>Odkrýt</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiná</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentáře</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Save configuration...</source>
        <translation>Uložit konfiguraci...</translation>
    </message>
    <message>
        <source>Load configuration...</source>
        <translation>Načíst konfiguraci...</translation>
    </message>
    <message>
        <source>Install PBO...</source>
        <translation>Instalovat PBO...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>DKM-Mod style comments (comments.txt)</source>
        <translation>Komentáře ve stylu DKM-Mod (comments.txt)</translation>
    </message>
    <message>
        <source>Brimvale style comments (comments.dat)</source>
        <translation>Komentáře ve stylu Brimvale (comments.dat)</translation>
    </message>
    <message>
        <source>Game version...</source>
        <translation>Verze hry...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Check addons...</source>
        <translation>Zkontrolovat addony...</translation>
    </message>
    <message>
        <source>Check a mission...</source>
        <translation>Zkontrolovat misi...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopírovat...</translation>
    </message>
    <message>
        <source>Rename / move...</source>
        <translation>Přejmenovat / přesunout...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Unhide this addon?</source>
        <translation>Odkrýt tento addon?</translation>
    </message>
    <message>
        <source>Unhide these addons?</source>
        <translation>Odkrýt tyto addony?</translation>
    </message>
    <message>
        <source>Missions (mission.sqm *.pbo)</source>
        <translation>Mise (mission.sqm *.pbo)</translation>
    </message>
    <message>
        <source>The game&apos;s version, for a check where its program states none (such as 1.96; empty for none):</source>
        <translation>Verze hry pro kontrolu, když ji program hry neuvádí (například 1.96; prázdné pole pro žádnou):</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: %1.</source>
        <translation type="vanished">Verze hry nebyla změněna: %1.</translation>
    </message>
    <message>
        <source>%1 is in neither list; it may have been renamed since the check.</source>
        <translation>%1 není v žádném ze seznamů; od kontroly byl možná přejmenován.</translation>
    </message>
    <message>
        <source>This comment would be read as the comment of %1. Save it anyway?</source>
        <translation>Tento komentář by se četl jako komentář k %1. Přesto ho uložit?</translation>
    </message>
    <message>
        <source>Another program changed the comment of %1 after it was shown here. Overwrite it with this one?</source>
        <translation>Jiný program změnil komentář k %1 poté, co byl zobrazen zde. Přepsat ho tímto?</translation>
    </message>
    <message>
        <source>The comment file could not be read to its end, so its old content is kept in %1.</source>
        <translation>Soubor komentářů nešlo přečíst až do konce, proto je jeho dosavadní obsah uchován v %1.</translation>
    </message>
    <message>
        <source>The comment holds characters that code page %1 cannot store. Save it with them replaced by &quot;?&quot;?</source>
        <translation>Komentář obsahuje znaky, které kódová stránka %1 neumí uložit. Uložit ho s těmito znaky nahrazenými „?“?</translation>
    </message>
    <message>
        <source>The DKM-Mod comment file cannot hold // inside a comment; it would be split there. Save it with &quot;/ /&quot; instead?</source>
        <translation>Soubor komentářů DKM-Mod nemůže uvnitř komentáře obsahovat //; komentář by se tam rozdělil. Uložit ho místo toho s „/ /“?</translation>
    </message>
    <message>
        <source>Configuration files (*.fac)</source>
        <translation>Soubory konfigurace (*.fac)</translation>
    </message>
    <message>
        <source>Error:invalid file format</source>
        <translation>Chyba: neplatný formát souboru</translation>
    </message>
    <message>
        <source>File %1 not found in this folder!</source>
        <translation>Soubor %1 v této složce není!</translation>
    </message>
    <message>
        <source>These files were not found in this folder:</source>
        <translation>Tyto soubory v této složce nejsou:</translation>
    </message>
    <message>
        <source>These files were not renamed:</source>
        <translation>Tyto soubory nebyly přejmenovány:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Rename/move</source>
        <translation>Přejmenovat/přesunout</translation>
    </message>
    <message>
        <source>Copy %1 to</source>
        <translation>Kopírovat %1 do</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Přejmenovat %1 na</translation>
    </message>
    <message>
        <source>This file was not copied:</source>
        <translation>Tento soubor nebyl zkopírován:</translation>
    </message>
    <message>
        <source>This file was not renamed:</source>
        <translation>Tento soubor nebyl přejmenován:</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopíruji %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Přesouvám %1</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <translation>Smazat soubor %1?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n files?</source>
        <translation>
            <numerusform>Smazat %n soubor?</numerusform>
            <numerusform>Smazat %n soubory?</numerusform>
            <numerusform>Smazat %n souborů?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were not deleted:</source>
        <translation>Tyto soubory nebyly smazány:</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>Tyto soubory nebyly nainstalovány:</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation type="vanished">Soubor %1 už existuje. Přepsat?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation type="vanished">%1 je nainstalován a skrytý. Nahradit skrytou kopii?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation type="vanished">Soubory PBO (*.pbo)</translation>
    </message>
    <message numerus="yes">
        <source>Active: %1 of %Ln files</source>
        <translation>
            <numerusform>Aktivní: %1 z %Ln</numerusform>
            <numerusform>Aktivní: %1 z %Ln</numerusform>
            <numerusform>Aktivní: %1 z %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %1 of %Ln files</source>
        <translation>
            <numerusform>Skryté: %1 z %Ln</numerusform>
            <numerusform>Skryté: %1 z %Ln</numerusform>
            <numerusform>Skryté: %1 z %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Active: %Ln files</source>
        <translation>
            <numerusform>Aktivní: %Ln</numerusform>
            <numerusform>Aktivní: %Ln</numerusform>
            <numerusform>Aktivní: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %Ln files</source>
        <translation>
            <numerusform>Skryté: %Ln</numerusform>
            <numerusform>Skryté: %Ln</numerusform>
            <numerusform>Skryté: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The language changes when Brimvale starts again.</source>
        <translation>Jazyk se změní při příštím spuštění Brimvale.</translation>
    </message>
    <message>
        <source>Another operation is under way; wait for it to end.</source>
        <translation>Probíhá jiná operace; počkejte, až skončí.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Operace selhala.</translation>
    </message>
    <message>
        <source>Select addons folder</source>
        <translation>Vyberte složku s addony</translation>
    </message>
    <message>
        <source>No game was found. Choose its addon folder with Other.</source>
        <translation>Žádná hra nebyla nalezena. Vyberte její složku s addony volbou Jiná.</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>button</comment>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>UnHide</source>
        <comment>button</comment>
        <translation>Odkrýt</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Mod folders...</source>
        <translation>Složky modů...</translation>
    </message>
    <message>
        <source>The chosen mods are left out of the check: %1</source>
        <translation>Vybrané mody jsou z kontroly vynechány: %1</translation>
    </message>
    <message>
        <source>Move 1 file to the trash?</source>
        <translation>Přesunout 1 soubor do koše?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n files to the trash?</source>
        <translation>
            <numerusform>Přesunout %n soubor do koše?</numerusform>
            <numerusform>Přesunout %n soubory do koše?</numerusform>
            <numerusform>Přesunout %n souborů do koše?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Tyto soubory zůstaly, jak byly:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>Finish it</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Undo what was done</source>
        <translation>Vrátit, co se provedlo</translation>
    </message>
    <message>
        <source>Leave it</source>
        <translation>Nechat tak</translation>
    </message>
    <message>
        <source>Check missions...</source>
        <translation>Zkontrolovat mise...</translation>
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
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>Keep the download&apos;s name as the comment</source>
        <translation>Ponechat název staženého souboru jako komentář</translation>
    </message>
    <message>
        <source>PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)</source>
        <translation>Soubory PBO a stažené addony (*.pbo *.zip *.rar *.7z);;Soubory PBO (*.pbo);;Stažené addony (*.zip *.rar *.7z)</translation>
    </message>
    <message>
        <source>the chosen mods: %1</source>
        <translation>vybrané mody: %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Hrát</translation>
    </message>
    <message>
        <source>Join server...</source>
        <translation>Připojit k serveru...</translation>
    </message>
    <message>
        <source>Show the command line</source>
        <translation>Ukázat příkazový řádek</translation>
    </message>
    <message>
        <source>Game program...</source>
        <translation>Program hry...</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Hru nelze spustit: %1</translation>
    </message>
    <message>
        <source>Checking what the game would load...</source>
        <translation>Kontroluji, co by hra načetla...</translation>
    </message>
    <message>
        <source>Some addons could not be unhidden:</source>
        <translation>Některé addony nešlo odkrýt:</translation>
    </message>
    <message>
        <source>Cannot join the server: %1</source>
        <translation>Nelze se připojit k serveru: %1</translation>
    </message>
    <message>
        <source>Play runs this (copied to the clipboard):</source>
        <translation>„Hrát“ spustí toto (zkopírováno do schránky):</translation>
    </message>
    <message>
        <source>The program that starts the game in place of the one Brimvale finds (empty for that one):</source>
        <translation>Program, který spustí hru místo toho, který najde Brimvale (prázdné pole pro ten nalezený):</translation>
    </message>
    <message>
        <source>The program was not found: %1</source>
        <translation>Program nebyl nalezen: %1</translation>
    </message>
    <message>
        <source>Extra arguments for the game, written as Steam&apos;s launch options are (&quot;-nosplash -maxmem=512&quot;):</source>
        <translation>Další parametry hry, zapsané jako parametry spuštění ve Steamu („-nosplash -maxmem=512“):</translation>
    </message>
    <message>
        <source>Cannot take these arguments: %1</source>
        <translation>Tyto parametry nelze přijmout: %1</translation>
    </message>
    <message>
        <source>Download limit...</source>
        <translation>Limit stahování...</translation>
    </message>
    <message>
        <source>The most that one download may unpack to, in MB (a whole number of at least 1; 4096 is 4 GiB):</source>
        <translation>Nejvíce, kolik smí jeden stažený archiv rozbalit, v MB (celé číslo alespoň 1; 4096 jsou 4 GiB):</translation>
    </message>
    <message>
        <source>The download limit was not changed: &quot;%1&quot; is not a whole number of MB of at least 1.</source>
        <translation>Limit stahování nebyl změněn: „%1“ není celé číslo MB alespoň 1.</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: &quot;%1&quot; is not a number such as 1.96.</source>
        <translation>Verze hry nebyla změněna: „%1“ není číslo jako 1.96.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nenalezeno</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>prefix Wine %1</translation>
    </message>
    <message>
        <source>Proton prefix %1</source>
        <translation>prefix Protonu %1</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>registr</translation>
    </message>
    <message>
        <source>Steam library %1</source>
        <translation>knihovna Steamu %1</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>ui::TInfoForm</name>
    <message>
        <source>Addon Info</source>
        <translation>Informace o addonu</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Required version</source>
        <translation>Požadovaná verze</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Poznámky</translation>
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
        <translation>Připojit k serveru</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>výchozí ze hry</translation>
    </message>
    <message>
        <source>none</source>
        <comment>password</comment>
        <translation>žádné</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hostitel:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>He&amp;slo:</translation>
    </message>
</context>
<context>
    <name>ui::TMissionsForm</name>
    <message>
        <source>Check missions</source>
        <translation>Kontrola misí</translation>
    </message>
    <message>
        <source>Filter the missions</source>
        <translation>Filtrovat mise</translation>
    </message>
    <message>
        <source>Unhide for this mission</source>
        <translation>Odkrýt pro tuto misi</translation>
    </message>
    <message>
        <source>Unhide for all selected</source>
        <translation>Odkrýt pro všechny vybrané</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Čtu addony...</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Přečteno %v z %m archivů</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Čtu addony: %L1 z %L2</translation>
    </message>
    <message>
        <source>%v of %m missions checked</source>
        <translation>Zkontrolováno %v z %m misí</translation>
    </message>
    <message>
        <source>No missions were found where the game lists them.</source>
        <translation>Tam, kde je hra hledá, nebyly nalezeny žádné mise.</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Rejstřík se pro příště neuloží: %1</translation>
    </message>
    <message>
        <source>The check of the missions failed: %1</source>
        <translation>Kontrola misí selhala: %1</translation>
    </message>
    <message numerus="yes">
        <source>Checked %1 of %Ln missions</source>
        <translation>
            <numerusform>Zkontrolováno %1 z %Ln mise</numerusform>
            <numerusform>Zkontrolováno %1 z %Ln misí</numerusform>
            <numerusform>Zkontrolováno %1 z %Ln misí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln missions</source>
        <translation>
            <numerusform>Zkontrolována %Ln mise</numerusform>
            <numerusform>Zkontrolovány %Ln mise</numerusform>
            <numerusform>Zkontrolováno %Ln misí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln playable</source>
        <translation>
            <numerusform>%Ln hratelná</numerusform>
            <numerusform>%Ln hratelné</numerusform>
            <numerusform>%Ln hratelných</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need hidden addons</source>
        <translation>
            <numerusform>%Ln potřebuje skryté addony</numerusform>
            <numerusform>%Ln potřebují skryté addony</numerusform>
            <numerusform>%Ln potřebuje skryté addony</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need classes found nowhere</source>
        <translation>
            <numerusform>%Ln potřebuje nikde nenalezené třídy</numerusform>
            <numerusform>%Ln potřebují nikde nenalezené třídy</numerusform>
            <numerusform>%Ln potřebuje nikde nenalezené třídy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read</source>
        <translation>
            <numerusform>%Ln nelze přečíst</numerusform>
            <numerusform>%Ln nelze přečíst</numerusform>
            <numerusform>%Ln nelze přečíst</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Shown: %L1.</source>
        <translation>Zobrazeno: %L1.</translation>
    </message>
</context>
<context>
    <name>ui::TModFoldersForm</name>
    <message>
        <source>Mod folders</source>
        <translation>Složky modů</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importovat...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>What the game will load...</source>
        <translation>Co hra načte...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Mod set:</source>
        <translation>Sada modů:</translation>
    </message>
    <message>
        <source>Mods to load, in the order of the mod line: the last one&apos;s archives win (drag to reorder):</source>
        <translation>Mody k načtení v pořadí řádku -mod: vyhrávají archivy posledního (pořadí změníte přetažením):</translation>
    </message>
    <message>
        <source>Mod line as the game gets it:</source>
        <translation>Řádek -mod, jak ho dostane hra:</translation>
    </message>
    <message>
        <source>  (%1, %L2 active, %L3 hidden)</source>
        <translation>  (%1, aktivních %L2, skrytých %L3)</translation>
    </message>
    <message>
        <source>  (not found)</source>
        <translation>  (nenalezeno)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádná)</translation>
    </message>
    <message>
        <source>(no mods)</source>
        <translation>(žádné mody)</translation>
    </message>
    <message>
        <source>%1 has no addons folder.</source>
        <translation>%1 nemá složku addonů.</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; is damaged: %2</source>
        <translation>Sada modů „%1“ je poškozená: %2</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; names mods that are not there: %2.</source>
        <translation>Sada modů „%1“ uvádí mody, které tu nejsou: %2.</translation>
    </message>
    <message>
        <source>The name of the mod set:</source>
        <translation>Název sady modů:</translation>
    </message>
    <message>
        <source>Delete the mod set &quot;%1&quot;?</source>
        <translation>Smazat sadu modů „%1“?</translation>
    </message>
    <message>
        <source>Mod sets (*.modset)</source>
        <translation>Sady modů (*.modset)</translation>
    </message>
    <message>
        <source>The name of the imported mod set:</source>
        <translation>Název importované sady modů:</translation>
    </message>
    <message>
        <source>What the game will load</source>
        <translation>Co hra načte</translation>
    </message>
    <message>
        <source>game folder</source>
        <translation>složka hry</translation>
    </message>
    <message>
        <source>Mods folder</source>
        <translation>složka Mods</translation>
    </message>
    <message>
        <source>Workshop folder</source>
        <translation>složka Workshop</translation>
    </message>
    <message>
        <source>%1 is not loaded: it loses to %2, as every dta folder loads before the addons.</source>
        <translation>%1 se nenačte: prohraje s %2, protože každá složka dta se načítá před addony.</translation>
    </message>
    <message>
        <source>%1 is not loaded: %2 has the same name and loads first.</source>
        <translation>%1 se nenačte: %2 má stejné jméno a načte se dřív.</translation>
    </message>
    <message>
        <source>No mods: the game loads its own folders only.</source>
        <translation>Žádné mody: hra načte jen své vlastní složky.</translation>
    </message>
    <message>
        <source>Mod line: -mod=%1</source>
        <translation>Řádek -mod: -mod=%1</translation>
    </message>
    <message>
        <source>Not loaded (%L1)</source>
        <translation>Nenačte se (%L1)</translation>
    </message>
    <message>
        <source>Loaded, in order (%L1)</source>
        <translation>Načte se, v tomto pořadí (%L1)</translation>
    </message>
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
</TS>
