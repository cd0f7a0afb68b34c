<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ui::AddonFindBar</name>
    <message>
        <source>Find: </source>
        <translation>Найти: </translation>
    </message>
    <message>
        <source>Name or comment</source>
        <translation>Имя или комментарий</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ui::AddonListModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>ui::CheckWorker</name>
    <message>
        <source>The check failed.</source>
        <translation>Проверка не удалась.</translation>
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
        <translation>в конце текста</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>не удаётся прочитать архив: %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>не удаётся открыть архив</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>не удаётся прочитать архив: это не архив PBO, или его список файлов обрезан</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>архив обрезан: данные его файлов выходят за конец файла</translation>
    </message>
    <message>
        <source>%1 is encrypted and cannot be shown</source>
        <translation>%1 зашифрован, его нельзя показать</translation>
    </message>
    <message>
        <source>%1 is too large to be read</source>
        <translation>%1 слишком велик, чтобы его прочитать</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>%1 is binarized in a format that Brimvale does not read</source>
        <translation>%1 бинаризован в формате, который Brimvale не читает</translation>
    </message>
    <message>
        <source>%1: the binarized config is damaged (%2)</source>
        <translation>%1: бинаризованный конфиг повреждён (%2)</translation>
    </message>
    <message>
        <source>the reading was stopped</source>
        <translation>чтение было остановлено</translation>
    </message>
    <message>
        <source>reading the archive would take more than %1 MB</source>
        <translation>чтение архива заняло бы больше %1 МБ</translation>
    </message>
    <message numerus="yes">
        <source>it includes more than %n files</source>
        <translation>
            <numerusform>включает больше %n файла</numerusform>
            <numerusform>включает больше %n файлов</numerusform>
            <numerusform>включает больше %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it looks up more than %n members of the archive</source>
        <translation>
            <numerusform>ищет в архиве больше %n файла</numerusform>
            <numerusform>ищет в архиве больше %n файлов</numerusform>
            <numerusform>ищет в архиве больше %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>its includes and defines make more than %1 bytes of text</source>
        <translation>его #include и #define дают больше %1 байт текста</translation>
    </message>
    <message numerus="yes">
        <source>its defines nest more than %n deep</source>
        <translation>
            <numerusform>его #define вложены глубже %n уровня</numerusform>
            <numerusform>его #define вложены глубже %n уровней</numerusform>
            <numerusform>его #define вложены глубже %n уровней</numerusform>
        </translation>
    </message>
    <message>
        <source>the arguments of the define %1 are not closed</source>
        <translation>аргументы #define %1 не закрыты</translation>
    </message>
    <message>
        <source>the text ends inside a class</source>
        <translation>текст обрывается внутри класса</translation>
    </message>
    <message>
        <source>a &apos;}&apos; closes no class</source>
        <translation>&apos;}&apos; не закрывает никакой класс</translation>
    </message>
    <message>
        <source>a define with arguments stands where a class is expected</source>
        <translation>#define с аргументами стоит там, где ожидается класс</translation>
    </message>
    <message>
        <source>the text ends where %1 should be</source>
        <translation>текст обрывается там, где должно быть: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands where %2 should be</source>
        <translation>&apos;%1&apos; стоит там, где должно быть: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1: its packed data end early</source>
        <translation>%1: его сжатые данные обрываются раньше времени</translation>
    </message>
    <message>
        <source>%1: its packed data do not match their checksum</source>
        <translation>%1: его сжатые данные не совпадают с контрольной суммой</translation>
    </message>
    <message>
        <source>%1: its packed data refer to bytes before their start</source>
        <translation>%1: его сжатые данные ссылаются на байты до своего начала</translation>
    </message>
    <message>
        <source>%1: its sizes in the archive&apos;s table cannot be right</source>
        <translation>%1: его размеры в списке файлов архива не могут быть верными</translation>
    </message>
    <message>
        <source>%1: a size in the archive&apos;s table is below 0</source>
        <translation>%1: размер в списке файлов архива меньше 0</translation>
    </message>
    <message>
        <source>%1: its packed data are damaged</source>
        <translation>%1: его сжатые данные повреждены</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>имя класса</translation>
    </message>
    <message>
        <source>a base class name</source>
        <translation>имя базового класса</translation>
    </message>
    <message>
        <source>&apos;{&apos; or &apos;;&apos; after class %1</source>
        <translation>&apos;{&apos; или &apos;;&apos; после class %1</translation>
    </message>
    <message>
        <source>a class name after delete</source>
        <translation>имя класса после delete</translation>
    </message>
    <message>
        <source>&apos;=&apos; after %1</source>
        <translation>&apos;=&apos; после %1</translation>
    </message>
    <message>
        <source>&apos;]&apos; after %1[</source>
        <translation>&apos;]&apos; после %1[</translation>
    </message>
    <message>
        <source>&apos;=&apos; or &apos;+=&apos; after %1[]</source>
        <translation>&apos;=&apos; или &apos;+=&apos; после %1[]</translation>
    </message>
    <message>
        <source>&apos;{&apos; after %1[] =</source>
        <translation>&apos;{&apos; после %1[] =</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;}&apos; in an array</source>
        <translation>&apos;,&apos; или &apos;}&apos; в массиве</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>значение</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWording</name>
    <message>
        <source>its name climbs out of its folder (&quot;..&quot;)</source>
        <translation>его имя выходит за пределы его папки («..»)</translation>
    </message>
    <message>
        <source>its name names a drive or a stream (&quot;:&quot;)</source>
        <translation>его имя указывает диск или поток («:»)</translation>
    </message>
    <message>
        <source>its name holds a character that Windows file names cannot hold</source>
        <translation>его имя содержит символ, недопустимый в именах файлов Windows</translation>
    </message>
    <message>
        <source>its name ends with a dot or a space, which Windows drops</source>
        <translation>его имя оканчивается точкой или пробелом, которые Windows отбрасывает</translation>
    </message>
    <message>
        <source>a part of its name is longer than a file name may be</source>
        <translation>часть его имени длиннее, чем может быть имя файла</translation>
    </message>
    <message>
        <source>its name is that of a Windows device</source>
        <translation>его имя — это имя устройства Windows</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>у него нет имени</translation>
    </message>
    <message>
        <source>its name starts at the root of a disk</source>
        <translation>его имя начинается от корня диска</translation>
    </message>
    <message numerus="yes">
        <source>its name is nested deeper than %n folders</source>
        <translation>
            <numerusform>его имя вложено глубже, чем в %n папку</numerusform>
            <numerusform>его имя вложено глубже, чем в %n папки</numerusform>
            <numerusform>его имя вложено глубже, чем в %n папок</numerusform>
        </translation>
    </message>
    <message>
        <source>its name has characters that the code page of file names cannot hold</source>
        <translation>его имя содержит символы, которых нет в кодовой странице имён файлов</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor text of code page %1</source>
        <translation>его имя не в UTF-8 и не текст в кодовой странице %1</translation>
    </message>
    <message>
        <source>another file of the download is installed under its name</source>
        <translation>под его именем уже устанавливается другой файл из загрузки</translation>
    </message>
    <message>
        <source>it is a link, and links in a download are never followed</source>
        <translation>это ссылка, а по ссылкам из загрузки Brimvale никогда не переходит</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket, not a file</source>
        <translation>это устройство, канал или сокет, а не файл</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>он зашифрован</translation>
    </message>
    <message>
        <source>it would unpack to more than %1 MB, the most a download may unpack to</source>
        <translation>при распаковке он занял бы больше %1 МБ, а это предел для одной загрузки</translation>
    </message>
    <message numerus="yes">
        <source>it would unpack to more than %n times its own size, as only a bomb does</source>
        <translation>
            <numerusform>при распаковке он вырос бы больше чем в %n раз, как бывает только у бомбы</numerusform>
            <numerusform>при распаковке он вырос бы больше чем в %n раза, как бывает только у бомбы</numerusform>
            <numerusform>при распаковке он вырос бы больше чем в %n раз, как бывает только у бомбы</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>это не файл, который можно прочитать</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>его не удаётся открыть</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>его не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>it is not a download that can be read</source>
        <translation>это не архив загрузки, который можно прочитать</translation>
    </message>
    <message>
        <source>it is not a download that can be read: %1</source>
        <translation>это не архив загрузки, который можно прочитать: %1</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <translation>он повреждён: %1</translation>
    </message>
    <message>
        <source>its data are damaged</source>
        <translation>его данные повреждены</translation>
    </message>
    <message>
        <source>its data are damaged: %1</source>
        <translation>его данные повреждены: %1</translation>
    </message>
    <message>
        <source>the data of %1 are damaged</source>
        <translation>данные файла %1 повреждены</translation>
    </message>
    <message>
        <source>the data of %1 are damaged: %2</source>
        <translation>данные файла %1 повреждены: %2</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>не хватает памяти, чтобы его прочитать</translation>
    </message>
    <message>
        <source>this system&apos;s libarchive lacks a format or a filter of downloads</source>
        <translation>в libarchive этой системы нет какого-то формата или фильтра загрузок</translation>
    </message>
    <message>
        <source>reading .zip, .rar and .7z is not part of this build</source>
        <translation>чтение .zip, .rar и .7z не входит в эту сборку</translation>
    </message>
    <message>
        <source>the addon folder has no folder above it for mod folders and missions</source>
        <translation>над папкой аддонов нет папки для папок модов и миссий</translation>
    </message>
    <message>
        <source>a folder of its name is in the way</source>
        <translation>на его месте стоит папка с тем же именем</translation>
    </message>
    <message>
        <source>the download changed since its plan was made</source>
        <translation>загрузка изменилась с тех пор, как был составлен план</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::InstallWording</name>
    <message>
        <source>1 addon into %1</source>
        <translation>1 аддон в %1</translation>
    </message>
    <message numerus="yes">
        <source>%n addons into %1</source>
        <translation>
            <numerusform>%n аддон в %1</numerusform>
            <numerusform>%n аддона в %1</numerusform>
            <numerusform>%n аддонов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder %1 beside the game</source>
        <translation>1 папку мода %1 рядом с игрой</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders %1 beside the game</source>
        <translation>
            <numerusform>%n папку мода %1 рядом с игрой</numerusform>
            <numerusform>%n папки модов %1 рядом с игрой</numerusform>
            <numerusform>%n папок модов %1 рядом с игрой</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission into MPMissions</source>
        <translation>1 миссию в MPMissions</translation>
    </message>
    <message numerus="yes">
        <source>%n missions into MPMissions</source>
        <translation>
            <numerusform>%n миссию в MPMissions</numerusform>
            <numerusform>%n миссии в MPMissions</numerusform>
            <numerusform>%n миссий в MPMissions</numerusform>
        </translation>
    </message>
    <message>
        <source>Install nothing</source>
        <translation>Ничего не устанавливать</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>; skip 1 other file</source>
        <translation>; пропустить 1 другой файл</translation>
    </message>
    <message numerus="yes">
        <source>; skip %n other files</source>
        <translation>
            <numerusform>; пропустить %n другой файл</numerusform>
            <numerusform>; пропустить %n других файла</numerusform>
            <numerusform>; пропустить %n других файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>; refuse 1 file</source>
        <translation>; отклонить 1 файл</translation>
    </message>
    <message numerus="yes">
        <source>; refuse %n files</source>
        <translation>
            <numerusform>; отклонить %n файл</numerusform>
            <numerusform>; отклонить %n файла</numerusform>
            <numerusform>; отклонить %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (заменит файл, который там есть)</translation>
    </message>
    <message>
        <source>%1 (replaces the hidden copy, which stays hidden)</source>
        <translation>%1 (заменит скрытую копию, которая останется скрытой)</translation>
    </message>
    <message>
        <source>Names of %1 that are not UTF-8 were read in the game&apos;s code page</source>
        <translation>Имена в %1 не в UTF-8 прочитаны в кодовой странице игры</translation>
    </message>
    <message>
        <source>Skip %1</source>
        <translation>Пропустить %1</translation>
    </message>
    <message>
        <source>Refuse %1: %2</source>
        <translation>Отклонить %1: %2</translation>
    </message>
    <message>
        <source>%1 is installed. Replace %2 and the other files of %1 that the download holds?</source>
        <translation>%1 уже установлен. Заменить %2 и остальные файлы %1 из загруженного архива?</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation>Файл %1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation>%1 установлен и скрыт. Заменить скрытую копию?</translation>
    </message>
</context>
<context>
    <name>ui::JournalReasonWording</name>
    <message>
        <source>Cannot write the journal in %1: %2</source>
        <translation>Не удаётся записать журнал в папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal file %1: %2</source>
        <translation>Не удаётся записать файл журнала %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 in %2: %3</source>
        <translation>Не удаётся сохранить копию файла %1 в папке %2: %3</translation>
    </message>
    <message>
        <source>Cannot lock the journal: %1</source>
        <translation>Не удаётся заблокировать журнал: %1</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>его блокировку держит другая программа</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>в него пишет другая программа</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>его больше нет в корзине</translation>
    </message>
    <message>
        <source>it was changed since</source>
        <translation>с тех пор он был изменён</translation>
    </message>
    <message>
        <source>its new content was not kept</source>
        <translation>его новое содержимое не сохранено</translation>
    </message>
    <message>
        <source>its new content is no longer there</source>
        <translation>его нового содержимого больше нет</translation>
    </message>
    <message>
        <source>its source %1 is no longer there</source>
        <translation>его источника %1 больше нет</translation>
    </message>
    <message>
        <source>its kept content cannot be read: %1</source>
        <translation>не удаётся прочитать его сохранённое содержимое: %1</translation>
    </message>
    <message>
        <source>%1 to the trash</source>
        <translation>%1 в корзину</translation>
    </message>
    <message>
        <source>%1 back from the trash</source>
        <translation>%1 обратно из корзины</translation>
    </message>
    <message>
        <source>%1 copied from %2</source>
        <translation>%1 – копия из %2</translation>
    </message>
    <message>
        <source>%1 deleted for good</source>
        <translation>%1 – удаление навсегда</translation>
    </message>
    <message>
        <source>%1 as it was before</source>
        <translation>%1 в прежнем виде</translation>
    </message>
    <message>
        <source>%1 put in place</source>
        <translation>%1 – установка на место</translation>
    </message>
    <message>
        <source>%1 made as a folder</source>
        <translation>%1 – создание папки</translation>
    </message>
    <message>
        <source>%1 removed as an empty folder</source>
        <translation>%1 – удаление пустой папки</translation>
    </message>
</context>
<context>
    <name>ui::JournalWording</name>
    <message>
        <source>undoing %1 in %2</source>
        <translation>отмены операции «%1» в %2</translation>
    </message>
    <message>
        <source>redoing %1 in %2</source>
        <translation>повтора операции «%1» в %2</translation>
    </message>
    <message>
        <source>hiding 1 addon in %1</source>
        <translation>скрытия 1 аддона в %1</translation>
    </message>
    <message numerus="yes">
        <source>hiding %n addons in %1</source>
        <translation>
            <numerusform>скрытия %n аддона в %1</numerusform>
            <numerusform>скрытия %n аддонов в %1</numerusform>
            <numerusform>скрытия %n аддонов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 addon in %1</source>
        <translation>включения 1 аддона в %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n addons in %1</source>
        <translation>
            <numerusform>включения %n аддона в %1</numerusform>
            <numerusform>включения %n аддонов в %1</numerusform>
            <numerusform>включения %n аддонов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unhiding 1 needed addon in %1</source>
        <translation>включения 1 нужного аддона в %1</translation>
    </message>
    <message numerus="yes">
        <source>unhiding %n needed addons in %1</source>
        <translation>
            <numerusform>включения %n нужного аддона в %1</numerusform>
            <numerusform>включения %n нужных аддонов в %1</numerusform>
            <numerusform>включения %n нужных аддонов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>applying a configuration to %1</source>
        <translation>применения конфигурации к %1</translation>
    </message>
    <message>
        <source>applying %1 to %2</source>
        <translation>применения %1 к %2</translation>
    </message>
    <message>
        <source>saving the comment of %1 in %2</source>
        <translation>сохранения комментария к %1 в %2</translation>
    </message>
    <message>
        <source>deleting 1 file in %1</source>
        <translation>удаления 1 файла в %1</translation>
    </message>
    <message numerus="yes">
        <source>deleting %n files in %1</source>
        <translation>
            <numerusform>удаления %n файла в %1</numerusform>
            <numerusform>удаления %n файлов в %1</numerusform>
            <numerusform>удаления %n файлов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>copying %1 from %2</source>
        <translation>копирования %1 из %2</translation>
    </message>
    <message>
        <source>moving %1 from %2</source>
        <translation>перемещения %1 из %2</translation>
    </message>
    <message>
        <source>installing 1 addon into %1</source>
        <translation type="vanished">установки 1 аддона в %1</translation>
    </message>
    <message numerus="yes">
        <source>installing %n addons into %1</source>
        <translation type="vanished">
            <numerusform>установки %n аддона в %1</numerusform>
            <numerusform>установки %n аддонов в %1</numerusform>
            <numerusform>установки %n аддонов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>hide of 1 addon</source>
        <translation>скрытие 1 аддона</translation>
    </message>
    <message numerus="yes">
        <source>hide of %n addons</source>
        <translation>
            <numerusform>скрытие %n аддона</numerusform>
            <numerusform>скрытие %n аддонов</numerusform>
            <numerusform>скрытие %n аддонов</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 addon</source>
        <translation>включение 1 аддона</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n addons</source>
        <translation>
            <numerusform>включение %n аддона</numerusform>
            <numerusform>включение %n аддонов</numerusform>
            <numerusform>включение %n аддонов</numerusform>
        </translation>
    </message>
    <message>
        <source>unhide of 1 needed addon</source>
        <translation>включение 1 нужного аддона</translation>
    </message>
    <message numerus="yes">
        <source>unhide of %n needed addons</source>
        <translation>
            <numerusform>включение %n нужного аддона</numerusform>
            <numerusform>включение %n нужных аддонов</numerusform>
            <numerusform>включение %n нужных аддонов</numerusform>
        </translation>
    </message>
    <message>
        <source>apply of a configuration</source>
        <translation>применение конфигурации</translation>
    </message>
    <message>
        <source>apply of %1</source>
        <translation>применение %1</translation>
    </message>
    <message>
        <source>comment of %1</source>
        <translation>комментарий к %1</translation>
    </message>
    <message>
        <source>delete of 1 file</source>
        <translation>удаление 1 файла</translation>
    </message>
    <message numerus="yes">
        <source>delete of %n files</source>
        <translation>
            <numerusform>удаление %n файла</numerusform>
            <numerusform>удаление %n файлов</numerusform>
            <numerusform>удаление %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>copy of %1</source>
        <translation>копирование %1</translation>
    </message>
    <message>
        <source>move of %1</source>
        <translation>перемещение %1</translation>
    </message>
    <message>
        <source>install of 1 addon</source>
        <translation type="vanished">установка 1 аддона</translation>
    </message>
    <message numerus="yes">
        <source>install of %n addons</source>
        <translation type="vanished">
            <numerusform>установка %n аддона</numerusform>
            <numerusform>установка %n аддонов</numerusform>
            <numerusform>установка %n аддонов</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2). Nothing was changed on its word.</source>
        <translation>Не удалось прочитать файл журнала %1 (%2). По нему ничего не изменено.</translation>
    </message>
    <message>
        <source>The journal file %1 could not be read (%2); it was kept as %3. Nothing was changed on its word.</source>
        <translation>Не удалось прочитать файл журнала %1 (%2); он сохранён как %3. По нему ничего не изменено.</translation>
    </message>
    <message>
        <source>1 addon</source>
        <translation>1 аддона</translation>
    </message>
    <message numerus="yes">
        <source>%n addons</source>
        <translation>
            <numerusform>%n аддона</numerusform>
            <numerusform>%n аддонов</numerusform>
            <numerusform>%n аддонов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mod folder</source>
        <translation>1 папки мода</translation>
    </message>
    <message numerus="yes">
        <source>%n mod folders</source>
        <translation>
            <numerusform>%n папки мода</numerusform>
            <numerusform>%n папок модов</numerusform>
            <numerusform>%n папок модов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mission</source>
        <translation>1 миссии</translation>
    </message>
    <message numerus="yes">
        <source>%n missions</source>
        <translation>
            <numerusform>%n миссии</numerusform>
            <numerusform>%n миссий</numerusform>
            <numerusform>%n миссий</numerusform>
        </translation>
    </message>
    <message>
        <source>installing %1 into %2</source>
        <translation>установки %1 в %2</translation>
    </message>
    <message>
        <source>install of %1</source>
        <translation>установка %1</translation>
    </message>
    <message>
        <source>not a journal file</source>
        <translation>это не файл журнала</translation>
    </message>
    <message>
        <source>a damaged header at byte %1</source>
        <translation>повреждённый заголовок на байте %1</translation>
    </message>
    <message>
        <source>a damaged time at byte %1</source>
        <translation>повреждённое время на байте %1</translation>
    </message>
    <message>
        <source>an unknown step at byte %1</source>
        <translation>неизвестный шаг на байте %1</translation>
    </message>
    <message>
        <source>a damaged step at byte %1</source>
        <translation>повреждённый шаг на байте %1</translation>
    </message>
    <message>
        <source>a plan cut short at byte %1</source>
        <translation>обрезанный план на байте %1</translation>
    </message>
    <message>
        <source>a plan whose bytes changed at byte %1</source>
        <translation>план, байты которого изменились, на байте %1</translation>
    </message>
    <message>
        <source>bytes after the end mark at byte %1</source>
        <translation>байты после метки конца, на байте %1</translation>
    </message>
    <message>
        <source>a step put back that was not done at byte %1</source>
        <translation>отменённый шаг, который не был выполнен, на байте %1</translation>
    </message>
    <message>
        <source>more marks than steps at byte %1</source>
        <translation>меток больше, чем шагов, на байте %1</translation>
    </message>
    <message>
        <source>a damaged mark at byte %1</source>
        <translation>повреждённая метка на байте %1</translation>
    </message>
    <message>
        <source>an unknown mark at byte %1</source>
        <translation>неизвестная метка на байте %1</translation>
    </message>
</context>
<context>
    <name>ui::LaunchWording</name>
    <message>
        <source>a mod name is empty</source>
        <translation>имя мода пустое</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a &quot;;&quot;, which the game&apos;s line takes for the end of a mod</source>
        <translation>имя мода «%1» содержит «;», которую командная строка игры принимает за конец мода</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>имя мода «%1» начинается с «-», и игра приняла бы его за параметр</translation>
    </message>
    <message>
        <source>the mod name &quot;%1&quot; holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>имя мода «%1» содержит кавычку, перевод строки или другой управляющий символ, которые командная строка игры не передаст</translation>
    </message>
    <message>
        <source>the server&apos;s host is empty</source>
        <translation>хост сервера пуст</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; begins with &quot;-&quot;, which the game would read as an option</source>
        <translation>хост «%1» начинается с «-», и игра приняла бы его за параметр</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a blank, a double quote, a line break or another control character, which no host has</source>
        <translation>хост «%1» содержит пробел, кавычку, перевод строки или другой управляющий символ, которых не бывает в имени хоста</translation>
    </message>
    <message>
        <source>the port %1 is outside 1-65535</source>
        <translation>порт %1 вне диапазона 1-65535</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>порт «%1» — не число</translation>
    </message>
    <message>
        <source>the password holds a double quote, a line break or another control character, which the game&apos;s line cannot carry</source>
        <translation>пароль содержит кавычку, перевод строки или другой управляющий символ, которые командная строка игры не передаст</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; opens a &quot;[&quot; that it does not close</source>
        <translation>адрес «%1» открывает скобку «[», но не закрывает её</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; has text after its &quot;]&quot; that is not a port</source>
        <translation>в адресе «%1» после «]» стоит текст, который не является портом</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; ends with &quot;:&quot; and no port</source>
        <translation>адрес «%1» заканчивается на «:» без порта</translation>
    </message>
    <message>
        <source>the arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>в аргументах «%1» открыта кавычка, которая не закрыта</translation>
    </message>
    <message>
        <source>the Game program&apos;s arguments &quot;%1&quot; open a quote that they do not close</source>
        <translation>в аргументах «%1» из настройки «Программа игры» открыта кавычка, которая не закрыта</translation>
    </message>
    <message>
        <source>Steam was not found: neither steam nor flatpak is on the search path (PATH)</source>
        <translation>Steam не найден: ни steam, ни flatpak нет в пути поиска (PATH)</translation>
    </message>
    <message>
        <source>Wine is not installed: wine is not on the search path (PATH)</source>
        <translation>Wine не установлен: wine нет в пути поиска (PATH)</translation>
    </message>
    <message>
        <source>the program was not found: %1</source>
        <translation>программа не найдена: %1</translation>
    </message>
    <message>
        <source>the game&apos;s program cannot be started: %1</source>
        <translation>программу игры нельзя запустить: %1</translation>
    </message>
    <message>
        <source>no way to start this install is known</source>
        <translation>неизвестно, как запустить эту установку</translation>
    </message>
    <message>
        <source>the game folder was not found: %1</source>
        <translation>папка игры не найдена: %1</translation>
    </message>
    <message>
        <source>the mod %1 is not in the game folder %2 nor in the remaster&apos;s Mods, and the game would stop at its start</source>
        <translation>мода %1 нет ни в папке игры %2, ни в папке Mods ремастера, и игра остановится при запуске</translation>
    </message>
    <message>
        <source>the game was not found; name its program in Options &gt; Game program...</source>
        <translation>игра не найдена; укажите её программу в Настройки &gt; Программа игры...</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) in %1</source>
        <translation>в %1 нет программы игры (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe или flashpoint.exe)</translation>
    </message>
    <message>
        <source>A mod name is empty.</source>
        <translation>Имя мода пустое.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a &quot;;&quot;, where the game splits its mod line.</source>
        <translation>Имя мода «%1» содержит «;», по которой игра делит строку -mod.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds a control character.</source>
        <translation>Имя мода «%1» содержит управляющий символ.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; names a drive: a mod is a folder of the game or of its mods folders.</source>
        <translation>Имя мода «%1» указывает диск: мод — это папка игры или её папок модов.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; holds &quot;%2&quot;, which Windows does not allow in a folder name.</source>
        <translation>Имя мода «%1» содержит «%2», а Windows не допускает этот знак в имени папки.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; begins or ends with a blank, which the game would take as part of the name.</source>
        <translation>Имя мода «%1» начинается или заканчивается пробелом, который игра сочла бы частью имени.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; is an absolute path: a mod is a folder of the game or of its mods folders.</source>
        <translation>Имя мода «%1» — абсолютный путь: мод — это папка игры или её папок модов.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has an empty part between separators.</source>
        <translation>В имени мода «%1» есть пустая часть между разделителями.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; leads out of the folder it is looked up in.</source>
        <translation>Имя мода «%1» ведёт за пределы папки, в которой его ищут.</translation>
    </message>
    <message>
        <source>The mod name &quot;%1&quot; has a part that ends with a dot or a blank, which Windows drops.</source>
        <translation>В имени мода «%1» есть часть, которая заканчивается точкой или пробелом, а Windows их отбрасывает.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is loaded first by the Resistance edition itself.</source>
        <translation>Мод «%1» первым загружает само издание Resistance.</translation>
    </message>
    <message>
        <source>The mod &quot;%1&quot; is named twice.</source>
        <translation>Мод «%1» указан дважды.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a mod set: %2</source>
        <translation>%1 не удаётся прочитать как набор модов: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 не удаётся записать: %2</translation>
    </message>
    <message>
        <source>it is not a text file (line %1 holds a NUL byte)</source>
        <translation>это не текстовый файл (строка %1 содержит байт NUL)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1)</source>
        <translation>это не текст в UTF-8 (строка %1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>it names no mod</source>
        <translation>в нём не указан ни один мод</translation>
    </message>
    <message>
        <source>%1 is not a mod set: %2</source>
        <translation>%1 — не набор модов: %2</translation>
    </message>
    <message>
        <source>A mod set needs a name.</source>
        <translation>У набора модов должно быть имя.</translation>
    </message>
    <message numerus="yes">
        <source>A mod set&apos;s name is at most %n bytes long.</source>
        <translation>
            <numerusform>Имя набора модов — не более %n байта.</numerusform>
            <numerusform>Имя набора модов — не более %n байт.</numerusform>
            <numerusform>Имя набора модов — не более %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; holds &quot;|&quot;, &quot;=&quot; or a control character.</source>
        <translation>Имя набора модов «%1» содержит «|», «=» или управляющий символ.</translation>
    </message>
    <message>
        <source>The mod set name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Имя набора модов «%1» начинается или заканчивается пробелом.</translation>
    </message>
    <message>
        <source>No mod set is named &quot;%1&quot;.</source>
        <translation>Нет набора модов с именем «%1».</translation>
    </message>
</context>
<context>
    <name>ui::LoadWording</name>
    <message>
        <source>The mod %1 is in none of the game folder, the Mods folder and the Workshop folder. The game stops at its start.</source>
        <translation>Мода %1 нет ни в папке игры, ни в папке Mods, ни в папке Workshop. Игра остановится при запуске.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so nothing of it is loaded: %2</source>
        <translation>Не удаётся прочитать %1, поэтому из неё ничего не загружается: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>Не удаётся прочитать %1 целиком: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mod line is %n bytes long; the game&apos;s servers compare only its first %1, so mods past them are not told apart.</source>
        <translation>
            <numerusform>Строка -mod длиной %n байт; серверы игры сравнивают только первые %1, так что моды дальше не различаются.</numerusform>
            <numerusform>Строка -mod длиной %n байта; серверы игры сравнивают только первые %1, так что моды дальше не различаются.</numerusform>
            <numerusform>Строка -mod длиной %n байт; серверы игры сравнивают только первые %1, так что моды дальше не различаются.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the game folder (to %2), so it is not used.</source>
        <translation>Папка мода %1 ведёт за пределы папки игры (в %2), поэтому не используется.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Mods folder (to %2), so it is not used.</source>
        <translation>Папка мода %1 ведёт за пределы папки Mods (в %2), поэтому не используется.</translation>
    </message>
    <message>
        <source>The mod folder %1 leads outside the Workshop folder (to %2), so it is not used.</source>
        <translation>Папка мода %1 ведёт за пределы папки Workshop (в %2), поэтому не используется.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать папку игры %1: %2</translation>
    </message>
    <message>
        <source>The Mods folder %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать папку Mods %1: %2</translation>
    </message>
    <message>
        <source>The Workshop folder %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать папку Workshop %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::Messages</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>source and target are the same file</source>
        <translation>источник и цель — один и тот же файл</translation>
    </message>
    <message>
        <source>no target path was given</source>
        <translation>не указан путь назначения</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>Cannot read folder %1: %2</source>
        <translation>Не удаётся прочитать папку %1: %2</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>его здесь больше нет</translation>
    </message>
    <message>
        <source>The game would miss 1 addon:</source>
        <translation>Игре не хватило бы 1 аддона:</translation>
    </message>
    <message numerus="yes">
        <source>The game would miss %Ln addons:</source>
        <translation>
            <numerusform>Игре не хватило бы %Ln аддона:</numerusform>
            <numerusform>Игре не хватило бы %Ln аддонов:</numerusform>
            <numerusform>Игре не хватило бы %Ln аддонов:</numerusform>
        </translation>
    </message>
    <message>
        <source>Brimvale can provide none of them. Play all the same?</source>
        <translation>Brimvale не может предоставить ни одного из них. Всё равно играть?</translation>
    </message>
    <message>
        <source>Unhide the one that Brimvale can provide, and play?</source>
        <translation>Включить тот, который может предоставить Brimvale, и играть?</translation>
    </message>
    <message numerus="yes">
        <source>Unhide the %Ln that Brimvale can provide, and play?</source>
        <translation>
            <numerusform>Включить %Ln, который может предоставить Brimvale, и играть?</numerusform>
            <numerusform>Включить %Ln, которые может предоставить Brimvale, и играть?</numerusform>
            <numerusform>Включить %Ln, которые может предоставить Brimvale, и играть?</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache folder cannot be made: %2</source>
        <translation>Индекс %1 не сохранится на следующий раз: не удаётся создать папку его кэша: %2</translation>
    </message>
    <message>
        <source>The index of %1 is not kept for next time: its cache cannot be written: %2</source>
        <translation>Индекс %1 не сохранится на следующий раз: не удаётся записать его кэш: %2</translation>
    </message>
    <message>
        <source>it was deleted for good, as its volume has no trash</source>
        <translation>он удалён навсегда: на его томе нет корзины</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Не удаётся заблокировать файл %1</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the damaged file %1</source>
        <translation>Не удаётся сохранить копию повреждённого файла %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неверный тип данных значения &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::MissionScanWorker</name>
    <message>
        <source>The scan of the missions failed.</source>
        <translation>Проверка миссий не удалась.</translation>
    </message>
</context>
<context>
    <name>ui::MissionTableModel</name>
    <message>
        <source>playable</source>
        <translation>играбельна</translation>
    </message>
    <message>
        <source>needs hidden addons</source>
        <translation>нужны скрытые аддоны</translation>
    </message>
    <message>
        <source>needs classes found nowhere</source>
        <translation>нет нужных классов</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1 (unhide %2)</source>
        <translation>%1 (включить %2)</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Миссия</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Остров</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Не хватает</translation>
    </message>
    <message>
        <source>%1 (not known: the game&apos;s own config was not found)</source>
        <translation>%1 (неизвестны: собственный конфиг игры не найден)</translation>
    </message>
    <message>
        <source>user data/%1</source>
        <translation>данные пользователя/%1</translation>
    </message>
</context>
<context>
    <name>ui::MissionWording</name>
    <message>
        <source>not a mission: it has no class Mission</source>
        <translation>это не миссия: в ней нет class Mission</translation>
    </message>
    <message>
        <source>no mission.sqm in the folder</source>
        <translation>в папке нет mission.sqm</translation>
    </message>
    <message>
        <source>no mission.sqm in the archive</source>
        <translation>в архиве нет mission.sqm</translation>
    </message>
    <message>
        <source>mission.sqm is encrypted</source>
        <translation>mission.sqm зашифрован</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>the mission folder cannot be read: %1</source>
        <translation>не удаётся прочитать папку миссии: %1</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: %1</source>
        <translation>не удаётся прочитать mission.sqm: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: %1</source>
        <translation>не удаётся прочитать архив: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read: it is not a PBO archive, or its table of members is cut short</source>
        <translation>не удаётся прочитать архив: это не архив PBO, или его список файлов обрезан</translation>
    </message>
    <message>
        <source>the archive is cut short: its members&apos; data run past the end of the file</source>
        <translation>архив обрезан: данные его файлов выходят за конец файла</translation>
    </message>
    <message>
        <source>at the end of the text</source>
        <translation>в конце текста</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data end early</source>
        <translation type="vanished">mission.sqm: его сжатые данные обрываются раньше времени</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data do not match their checksum</source>
        <translation type="vanished">mission.sqm: его сжатые данные не совпадают с контрольной суммой</translation>
    </message>
    <message>
        <source>mission.sqm: its packed data refer to bytes before their start</source>
        <translation type="vanished">mission.sqm: его сжатые данные ссылаются на байты до своего начала</translation>
    </message>
    <message>
        <source>mission.sqm: its sizes in the archive&apos;s table cannot be right</source>
        <translation type="vanished">mission.sqm: его размеры в списке файлов архива не могут быть верными</translation>
    </message>
    <message>
        <source>mission.sqm: a size in the archive&apos;s table is below 0</source>
        <translation type="vanished">mission.sqm: размер в списке файлов архива меньше 0</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside a class (%1)</source>
        <translation>mission.sqm: текст обрывается внутри класса (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: a &apos;}&apos; closes no class (%1)</source>
        <translation>mission.sqm: &apos;}&apos; не закрывает никакой класс (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array has no &apos;{&apos; (%1)</source>
        <translation>mission.sqm: у массива addons нет &apos;{&apos; (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: the text ends inside an addons array (%1)</source>
        <translation>mission.sqm: текст обрывается внутри массива addons (%1)</translation>
    </message>
    <message>
        <source>mission.sqm: an addons array is not closed (%1)</source>
        <translation>mission.sqm: массив addons не закрыт (%1)</translation>
    </message>
    <message numerus="yes">
        <source>mission.sqm: more than %n addons are named (%1)</source>
        <translation>
            <numerusform>mission.sqm: названо больше %n аддона (%1)</numerusform>
            <numerusform>mission.sqm: названо больше %n аддонов (%1)</numerusform>
            <numerusform>mission.sqm: названо больше %n аддонов (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>mission.sqm: it is binarized in a format that Brimvale does not read</source>
        <translation>mission.sqm: бинаризован в формате, который Brimvale не читает</translation>
    </message>
    <message>
        <source>mission.sqm: the binarized config is damaged (%1)</source>
        <translation>mission.sqm: бинаризованный конфиг повреждён (%1)</translation>
    </message>
    <message>
        <source>mission.sqm cannot be read: the file is larger than %1 MB</source>
        <translation>не удаётся прочитать mission.sqm: файл больше %1 МБ</translation>
    </message>
    <message>
        <source>the archive cannot be opened</source>
        <translation>не удаётся открыть архив</translation>
    </message>
</context>
<context>
    <name>ui::QtPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>ui::ReaderWording</name>
    <message>
        <source>not a format that Brimvale reads</source>
        <translation>это не формат, который читает Brimvale</translation>
    </message>
    <message>
        <source>version %1, which has no known layout</source>
        <translation>версия %1, у которой нет известной разметки</translation>
    </message>
    <message>
        <source>cut short at byte %1</source>
        <translation>обрезан на байте %1</translation>
    </message>
    <message>
        <source>cut short in a string at byte %1</source>
        <translation>обрезан внутри строки на байте %1</translation>
    </message>
    <message>
        <source>a number at byte %1 runs over five bytes</source>
        <translation>число на байте %1 длиннее пяти байтов</translation>
    </message>
    <message numerus="yes">
        <source>its text would be over %n times its size</source>
        <translation>
            <numerusform>его текст был бы больше файла более чем в %n раз</numerusform>
            <numerusform>его текст был бы больше файла более чем в %n раза</numerusform>
            <numerusform>его текст был бы больше файла более чем в %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>string index %1 at byte %2 is past the %n strings read</source>
        <translation>
            <numerusform>индекс строки %1 на байте %2 выходит за %n прочитанную строку</numerusform>
            <numerusform>индекс строки %1 на байте %2 выходит за %n прочитанные строки</numerusform>
            <numerusform>индекс строки %1 на байте %2 выходит за %n прочитанных строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 at byte %2 is larger than the %n bytes left</source>
        <translation>
            <numerusform>количество %1 на байте %2 больше, чем осталось байтов (%n)</numerusform>
            <numerusform>количество %1 на байте %2 больше, чем осталось байтов (%n)</numerusform>
            <numerusform>количество %1 на байте %2 больше, чем осталось байтов (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown entry type %1 at byte %2</source>
        <translation>неизвестный тип записи %1 на байте %2</translation>
    </message>
    <message>
        <source>unknown array flag %1 at byte %2</source>
        <translation>неизвестный флаг массива %1 на байте %2</translation>
    </message>
    <message>
        <source>unknown value type %1 at byte %2</source>
        <translation>неизвестный тип значения %1 на байте %2</translation>
    </message>
    <message>
        <source>unknown element type %1 at byte %2</source>
        <translation>неизвестный тип элемента %1 на байте %2</translation>
    </message>
    <message>
        <source>the class offset %1 at byte %2 is outside the file</source>
        <translation>смещение класса %1 на байте %2 указывает за пределы файла</translation>
    </message>
    <message>
        <source>the class body at byte %1 is reached twice</source>
        <translation>тело класса на байте %1 встречается дважды</translation>
    </message>
    <message numerus="yes">
        <source>classes nested over %n deep</source>
        <translation>
            <numerusform>классы вложены глубже %n уровня</numerusform>
            <numerusform>классы вложены глубже %n уровней</numerusform>
            <numerusform>классы вложены глубже %n уровней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>arrays nested over %n deep</source>
        <translation>
            <numerusform>массивы вложены глубже %n уровня</numerusform>
            <numerusform>массивы вложены глубже %n уровней</numerusform>
            <numerusform>массивы вложены глубже %n уровней</numerusform>
        </translation>
    </message>
    <message>
        <source>the enum offset %1 is outside the file</source>
        <translation>смещение enum %1 указывает за пределы файла</translation>
    </message>
    <message>
        <source>the enum count %1 at byte %2 is larger than the bytes left</source>
        <translation>количество enum %1 на байте %2 больше, чем осталось байтов</translation>
    </message>
    <message>
        <source>%1: its header has the pboVersion &quot;%2&quot; of an archive packed for a later game, so the game skips it</source>
        <translation>%1: в его заголовке указана pboVersion «%2» архива, упакованного для более поздней игры, поэтому игра его пропускает</translation>
    </message>
    <message>
        <source>%1: its header names the product &quot;%2&quot;, not this game, so the game skips it</source>
        <translation>%1: в его заголовке указан продукт «%2», а не эта игра, поэтому игра его пропускает</translation>
    </message>
</context>
<context>
    <name>ui::SettingWording</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удаётся сохранить настройку &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ui::TCheckReportForm</name>
    <message>
        <source>Missing</source>
        <translation>Отсутствуют</translation>
    </message>
    <message>
        <source>Not found anywhere</source>
        <translation>Нигде не найдены</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Неизвестны</translation>
    </message>
    <message>
        <source>Too new</source>
        <translation>Слишком новые</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Конфликты</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Нечитаемые</translation>
    </message>
    <message>
        <source>Nothing is known to be missing.</source>
        <translation>Неизвестно, чтобы чего-то не хватало.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Всё на месте.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Прочитано архивов: %v из %m</translation>
    </message>
    <message>
        <source>Unhide the addons that are needed</source>
        <translation>Включить нужные аддоны</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Копировать отчёт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Check of the mission %1</source>
        <translation>Проверка миссии %1</translation>
    </message>
    <message>
        <source>Check of the addons</source>
        <translation>Проверка аддонов</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Чтение аддонов...</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Чтение аддонов: %L1 из %L2</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Индекс не сохранится до следующего раза: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Проверка не удалась: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>The mission could not be read whole: %1</source>
        <translation>Миссию не удалось прочитать целиком: %1</translation>
    </message>
    <message>
        <source>The mission cannot be checked: %1</source>
        <translation>Миссию нельзя проверить: %1</translation>
    </message>
    <message>
        <source>%1 (%2) needs %3</source>
        <translation>%1 (%2) требует %3</translation>
    </message>
    <message>
        <source>the mission needs %1</source>
        <translation>миссии нужен %1</translation>
    </message>
    <message>
        <source>%1, which is not known (the game&apos;s own config was not found)</source>
        <translation>%1, а он неизвестен (собственный конфиг игры не найден)</translation>
    </message>
    <message>
        <source>%1, which no addon of the folder provides</source>
        <translation>%1, которого нет ни в одном аддоне папки</translation>
    </message>
    <message>
        <source>%1, which the hidden addon %2 provides</source>
        <translation>%1, который есть в скрытом аддоне %2</translation>
    </message>
    <message>
        <source>%1, which the hidden addons %2 provide</source>
        <translation>%1, который есть в скрытых аддонах %2</translation>
    </message>
    <message>
        <source>%1 (%2) requires version %3 or higher; the game is %4</source>
        <translation>%1 (%2) требует версию %3 или выше; у игры %4</translation>
    </message>
    <message>
        <source>%1 is declared by %2</source>
        <translation>%1 объявлен в %2</translation>
    </message>
    <message>
        <source>circular requirement of %1 (%2)</source>
        <translation>циклическая зависимость %1 (%2)</translation>
    </message>
    <message>
        <source>The addon folder changed while it was read: check again.</source>
        <translation>Папка аддонов изменилась во время чтения: проверьте ещё раз.</translation>
    </message>
    <message>
        <source>Unhiding these addons provides what is missing: %1</source>
        <translation>Если включить эти аддоны, недостающее появится: %1</translation>
    </message>
    <message>
        <source>%1, which nothing that the game loads provides</source>
        <translation>%1, которого нет ни в чём, что загружает игра</translation>
    </message>
    <message>
        <source>Checked 1 archive</source>
        <translation>Проверен 1 архив</translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln archives</source>
        <translation>
            <numerusform>Проверен %Ln архив</numerusform>
            <numerusform>Проверено %Ln архива</numerusform>
            <numerusform>Проверено %Ln архивов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>%1; &quot;Too new&quot; is left out: %2.</source>
        <translation>%1; «Слишком новые» пропущены: %2.</translation>
    </message>
    <message>
        <source>%1; the game is version %2.</source>
        <translation>%1; версия игры %2.</translation>
    </message>
    <message>
        <source>Refused by their header</source>
        <translation>Отклонены из-за заголовка</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Обрезанные</translation>
    </message>
    <message>
        <source>Copies under two names</source>
        <translation>Копии под двумя именами</translation>
    </message>
    <message>
        <source>Renamed archives</source>
        <translation>Переименованные архивы</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 are the same archive under two names: the game loads each, and each declares the same classes again</source>
        <translation>%1 — один и тот же архив под двумя именами: игра загружает каждый, и каждый заново объявляет те же классы</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same archive under %Ln names: the game loads each, and each declares the same classes again</source>
        <translation>
            <numerusform>%1 — один и тот же архив под %Ln именем: игра загружает каждый, и каждый заново объявляет те же классы</numerusform>
            <numerusform>%1 — один и тот же архив под %Ln именами: игра загружает каждый, и каждый заново объявляет те же классы</numerusform>
            <numerusform>%1 — один и тот же архив под %Ln именами: игра загружает каждый, и каждый заново объявляет те же классы</numerusform>
        </translation>
    </message>
    <message>
        <source>Part of the game&apos;s own config could not be read (%1).</source>
        <translation>Часть собственного конфига игры не удалось прочитать (%1).</translation>
    </message>
    <message>
        <source>The game&apos;s own config could not be read (%1), so what no addon declares is not known.</source>
        <translation>Собственный конфиг игры не удалось прочитать (%1), поэтому неизвестно то, чего не объявляет ни один аддон.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found, so what no addon declares is not known.</source>
        <translation>Собственный конфиг игры не найден, поэтому неизвестно то, чего не объявляет ни один аддон.</translation>
    </message>
    <message>
        <source>The game&apos;s own config was not found in %1, so what no addon declares is not known.</source>
        <translation>Собственный конфиг игры не найден в %1, поэтому неизвестно то, чего не объявляет ни один аддон.</translation>
    </message>
    <message>
        <source>no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder</source>
        <translation>рядом с папкой аддонов не найдена программа игры (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe или flashpoint.exe)</translation>
    </message>
    <message>
        <source>%1: %2, so the game skips it</source>
        <translation type="vanished">%1: %2, поэтому игра его пропускает</translation>
    </message>
    <message>
        <source>%1: its members&apos; data run past the end of the file, so the game says &quot;Data file too short&quot; as it loads it and cannot read what is cut off; it was not downloaded or copied whole</source>
        <translation>%1: данные его файлов выходят за конец архива, поэтому игра при загрузке пишет «Data file too short» и не может прочитать обрезанное; он был скачан или скопирован не целиком</translation>
    </message>
    <message>
        <source>%1: its config names it %2 (its CfgPatches class and its paths \%2\...), so the game looks for its models and textures in %2.pbo; it was renamed from that name</source>
        <translation>%1: его конфиг называет его %2 (его класс CfgPatches и пути \%2\...), поэтому игра ищет его модели и текстуры в %2.pbo; его переименовали из этого имени</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Hide</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>UnHide</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Save configuration...</source>
        <translation>Сохранить конфигурацию...</translation>
    </message>
    <message>
        <source>Load configuration...</source>
        <translation>Загрузить конфигурацию...</translation>
    </message>
    <message>
        <source>Install PBO...</source>
        <translation>Установить PBO...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>DKM-Mod style comments (comments.txt)</source>
        <translation>Комментарии в стиле DKM-Mod (comments.txt)</translation>
    </message>
    <message>
        <source>Brimvale style comments (comments.dat)</source>
        <translation>Комментарии в стиле Brimvale (comments.dat)</translation>
    </message>
    <message>
        <source>Game version...</source>
        <translation>Версия игры...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Check addons...</source>
        <translation>Проверить аддоны...</translation>
    </message>
    <message>
        <source>Check a mission...</source>
        <translation>Проверить миссию...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Копировать...</translation>
    </message>
    <message>
        <source>Rename / move...</source>
        <translation>Переименовать / переместить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Инфо...</translation>
    </message>
    <message>
        <source>Unhide this addon?</source>
        <translation>Включить этот аддон?</translation>
    </message>
    <message>
        <source>Unhide these addons?</source>
        <translation>Включить эти аддоны?</translation>
    </message>
    <message>
        <source>Missions (mission.sqm *.pbo)</source>
        <translation>Миссии (mission.sqm *.pbo)</translation>
    </message>
    <message>
        <source>The game&apos;s version, for a check where its program states none (such as 1.96; empty for none):</source>
        <translation>Версия игры для проверки, если программа игры её не указывает (например, 1.96; пусто — без версии):</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: %1.</source>
        <translation type="vanished">Версия игры не изменена: %1.</translation>
    </message>
    <message>
        <source>%1 is in neither list; it may have been renamed since the check.</source>
        <translation>%1 нет ни в одном из списков; возможно, его переименовали после проверки.</translation>
    </message>
    <message>
        <source>This comment would be read as the comment of %1. Save it anyway?</source>
        <translation>Этот комментарий будет прочитан как комментарий к %1. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Another program changed the comment of %1 after it was shown here. Overwrite it with this one?</source>
        <translation>Другая программа изменила комментарий к %1 после того, как он был показан здесь. Заменить его этим?</translation>
    </message>
    <message>
        <source>The comment file could not be read to its end, so its old content is kept in %1.</source>
        <translation>Файл комментариев не удалось прочитать до конца, поэтому его прежнее содержимое сохранено в %1.</translation>
    </message>
    <message>
        <source>The comment holds characters that code page %1 cannot store. Save it with them replaced by &quot;?&quot;?</source>
        <translation>В комментарии есть символы, которые кодовая страница %1 не может сохранить. Сохранить его, заменив их на «?»?</translation>
    </message>
    <message>
        <source>The DKM-Mod comment file cannot hold // inside a comment; it would be split there. Save it with &quot;/ /&quot; instead?</source>
        <translation>Файл комментариев DKM-Mod не может содержать // внутри комментария; комментарий разделится в этом месте. Сохранить его с «/ /» вместо этого?</translation>
    </message>
    <message>
        <source>Configuration files (*.fac)</source>
        <translation>Файлы конфигурации (*.fac)</translation>
    </message>
    <message>
        <source>Error:invalid file format</source>
        <translation>Ошибка: неверный формат файла</translation>
    </message>
    <message>
        <source>File %1 not found in this folder!</source>
        <translation>Файла %1 нет в этой папке!</translation>
    </message>
    <message>
        <source>These files were not found in this folder:</source>
        <translation>Этих файлов нет в этой папке:</translation>
    </message>
    <message>
        <source>These files were not renamed:</source>
        <translation>Эти файлы не переименованы:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Rename/move</source>
        <translation>Переименовать/переместить</translation>
    </message>
    <message>
        <source>Copy %1 to</source>
        <translation>Копировать %1 в</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Переименовать %1 в</translation>
    </message>
    <message>
        <source>This file was not copied:</source>
        <translation>Этот файл не скопирован:</translation>
    </message>
    <message>
        <source>This file was not renamed:</source>
        <translation>Этот файл не переименован:</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Перемещение %1</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <translation>Удалить файл %1?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n files?</source>
        <translation>
            <numerusform>Удалить %n файл?</numerusform>
            <numerusform>Удалить %n файла?</numerusform>
            <numerusform>Удалить %n файлов?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were not deleted:</source>
        <translation>Эти файлы не удалены:</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>Эти файлы не установлены:</translation>
    </message>
    <message>
        <source>File %1 exists. Overwrite?</source>
        <translation type="vanished">Файл %1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>%1 is installed and hidden. Replace the hidden copy?</source>
        <translation type="vanished">%1 установлен и скрыт. Заменить скрытую копию?</translation>
    </message>
    <message>
        <source>PBO Files (*.pbo)</source>
        <translation type="vanished">Файлы PBO (*.pbo)</translation>
    </message>
    <message numerus="yes">
        <source>Active: %1 of %Ln files</source>
        <translation>
            <numerusform>Активные: %1 из %Ln</numerusform>
            <numerusform>Активные: %1 из %Ln</numerusform>
            <numerusform>Активные: %1 из %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %1 of %Ln files</source>
        <translation>
            <numerusform>Скрытые: %1 из %Ln</numerusform>
            <numerusform>Скрытые: %1 из %Ln</numerusform>
            <numerusform>Скрытые: %1 из %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Active: %Ln files</source>
        <translation>
            <numerusform>Активные: %Ln</numerusform>
            <numerusform>Активные: %Ln</numerusform>
            <numerusform>Активные: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden: %Ln files</source>
        <translation>
            <numerusform>Скрытые: %Ln</numerusform>
            <numerusform>Скрытые: %Ln</numerusform>
            <numerusform>Скрытые: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The language changes when Brimvale starts again.</source>
        <translation>Язык сменится при следующем запуске Brimvale.</translation>
    </message>
    <message>
        <source>Another operation is under way; wait for it to end.</source>
        <translation>Выполняется другая операция; дождитесь её окончания.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Операция не удалась.</translation>
    </message>
    <message>
        <source>Select addons folder</source>
        <translation>Выберите папку с аддонами</translation>
    </message>
    <message>
        <source>No game was found. Choose its addon folder with Other.</source>
        <translation>Игра не найдена. Выберите её папку с аддонами пунктом «Другая».</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>button</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>UnHide</source>
        <comment>button</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Mod folders...</source>
        <translation>Папки модов...</translation>
    </message>
    <message>
        <source>The chosen mods are left out of the check: %1</source>
        <translation>Выбранные моды не вошли в проверку: %1</translation>
    </message>
    <message>
        <source>Move 1 file to the trash?</source>
        <translation>Переместить 1 файл в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n files to the trash?</source>
        <translation>
            <numerusform>Переместить %n файл в корзину?</numerusform>
            <numerusform>Переместить %n файла в корзину?</numerusform>
            <numerusform>Переместить %n файлов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Эти файлы остались как были:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Finish it</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Undo what was done</source>
        <translation>Отменить сделанное</translation>
    </message>
    <message>
        <source>Leave it</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Check missions...</source>
        <translation>Проверить миссии...</translation>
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
        <translation>Установить</translation>
    </message>
    <message>
        <source>Keep the download&apos;s name as the comment</source>
        <translation>Сохранить имя загрузки как комментарий</translation>
    </message>
    <message>
        <source>PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)</source>
        <translation>Файлы PBO и загрузки аддонов (*.pbo *.zip *.rar *.7z);;Файлы PBO (*.pbo);;Загрузки аддонов (*.zip *.rar *.7z)</translation>
    </message>
    <message>
        <source>the chosen mods: %1</source>
        <translation>выбранные моды: %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Join server...</source>
        <translation>Подключиться к серверу...</translation>
    </message>
    <message>
        <source>Show the command line</source>
        <translation>Показать командную строку</translation>
    </message>
    <message>
        <source>Game program...</source>
        <translation>Программа игры...</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Не удаётся запустить игру: %1</translation>
    </message>
    <message>
        <source>Checking what the game would load...</source>
        <translation>Проверка того, что загрузит игра...</translation>
    </message>
    <message>
        <source>Some addons could not be unhidden:</source>
        <translation>Некоторые аддоны не удалось включить:</translation>
    </message>
    <message>
        <source>Cannot join the server: %1</source>
        <translation>Не удаётся подключиться к серверу: %1</translation>
    </message>
    <message>
        <source>Play runs this (copied to the clipboard):</source>
        <translation>«Играть» запускает это (скопировано в буфер обмена):</translation>
    </message>
    <message>
        <source>The program that starts the game in place of the one Brimvale finds (empty for that one):</source>
        <translation>Программа, которая запускает игру вместо найденной Brimvale (пусто — найденная):</translation>
    </message>
    <message>
        <source>The program was not found: %1</source>
        <translation>Программа не найдена: %1</translation>
    </message>
    <message>
        <source>Extra arguments for the game, written as Steam&apos;s launch options are (&quot;-nosplash -maxmem=512&quot;):</source>
        <translation>Дополнительные аргументы игры в виде параметров запуска Steam («-nosplash -maxmem=512»):</translation>
    </message>
    <message>
        <source>Cannot take these arguments: %1</source>
        <translation>Эти аргументы нельзя принять: %1</translation>
    </message>
    <message>
        <source>Download limit...</source>
        <translation>Предел загрузки...</translation>
    </message>
    <message>
        <source>The most that one download may unpack to, in MB (a whole number of at least 1; 4096 is 4 GiB):</source>
        <translation>Сколько самое большее может распаковать одна загрузка, в МБ (целое число не меньше 1; 4096 — это 4 ГиБ):</translation>
    </message>
    <message>
        <source>The download limit was not changed: &quot;%1&quot; is not a whole number of MB of at least 1.</source>
        <translation>Предел загрузки не изменён: «%1» — не целое число МБ не меньше 1.</translation>
    </message>
    <message>
        <source>The game&apos;s version was not changed: &quot;%1&quot; is not a number such as 1.96.</source>
        <translation>Версия игры не изменена: «%1» — не число вида 1.96.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>префикс Wine %1</translation>
    </message>
    <message>
        <source>Proton prefix %1</source>
        <translation>префикс Proton %1</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>реестр</translation>
    </message>
    <message>
        <source>Steam library %1</source>
        <translation>библиотека Steam %1</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ui::TInfoForm</name>
    <message>
        <source>Addon Info</source>
        <translation>Сведения об аддоне</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Required version</source>
        <translation>Нужная версия</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфиг</translation>
    </message>
</context>
<context>
    <name>ui::TJoinServerForm</name>
    <message>
        <source>Join server</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>none</source>
        <comment>password</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Хост:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Порт:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>П&amp;ароль:</translation>
    </message>
</context>
<context>
    <name>ui::TMissionsForm</name>
    <message>
        <source>Check missions</source>
        <translation>Проверка миссий</translation>
    </message>
    <message>
        <source>Filter the missions</source>
        <translation>Фильтр миссий</translation>
    </message>
    <message>
        <source>Unhide for this mission</source>
        <translation>Включить для этой миссии</translation>
    </message>
    <message>
        <source>Unhide for all selected</source>
        <translation>Включить для выбранных</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reading the addons...</source>
        <translation>Чтение аддонов...</translation>
    </message>
    <message>
        <source>%v of %m archives read</source>
        <translation>Прочитано архивов: %v из %m</translation>
    </message>
    <message>
        <source>Reading the addons: %L1 of %L2</source>
        <translation>Чтение аддонов: %L1 из %L2</translation>
    </message>
    <message>
        <source>%v of %m missions checked</source>
        <translation>Проверено %v из %m миссий</translation>
    </message>
    <message>
        <source>No missions were found where the game lists them.</source>
        <translation>Там, где игра их ищет, миссий не найдено.</translation>
    </message>
    <message>
        <source>The index is not kept for next time: %1</source>
        <translation type="vanished">Индекс не сохранится до следующего раза: %1</translation>
    </message>
    <message>
        <source>The check of the missions failed: %1</source>
        <translation>Проверка миссий не удалась: %1</translation>
    </message>
    <message numerus="yes">
        <source>Checked %1 of %Ln missions</source>
        <translation>
            <numerusform>Проверено %1 из %Ln миссии</numerusform>
            <numerusform>Проверено %1 из %Ln миссий</numerusform>
            <numerusform>Проверено %1 из %Ln миссий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %Ln missions</source>
        <translation>
            <numerusform>Проверена %Ln миссия</numerusform>
            <numerusform>Проверены %Ln миссии</numerusform>
            <numerusform>Проверено %Ln миссий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln playable</source>
        <translation>
            <numerusform>%Ln играбельна</numerusform>
            <numerusform>%Ln играбельны</numerusform>
            <numerusform>%Ln играбельны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need hidden addons</source>
        <translation>
            <numerusform>%Ln требует скрытых аддонов</numerusform>
            <numerusform>%Ln требуют скрытых аддонов</numerusform>
            <numerusform>%Ln требуют скрытых аддонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need classes found nowhere</source>
        <translation>
            <numerusform>%Ln требует классов, которых нигде нет</numerusform>
            <numerusform>%Ln требуют классов, которых нигде нет</numerusform>
            <numerusform>%Ln требуют классов, которых нигде нет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read</source>
        <translation>
            <numerusform>%Ln не читается</numerusform>
            <numerusform>%Ln не читаются</numerusform>
            <numerusform>%Ln не читаются</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Shown: %L1.</source>
        <translation>Показано: %L1.</translation>
    </message>
</context>
<context>
    <name>ui::TModFoldersForm</name>
    <message>
        <source>Mod folders</source>
        <translation>Папки модов</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>What the game will load...</source>
        <translation>Что загрузит игра...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Mod set:</source>
        <translation>Набор модов:</translation>
    </message>
    <message>
        <source>Mods to load, in the order of the mod line: the last one&apos;s archives win (drag to reorder):</source>
        <translation>Моды для загрузки в порядке строки -mod: побеждают архивы последнего (перетащите, чтобы изменить порядок):</translation>
    </message>
    <message>
        <source>Mod line as the game gets it:</source>
        <translation>Строка -mod, как её получит игра:</translation>
    </message>
    <message>
        <source>  (%1, %L2 active, %L3 hidden)</source>
        <translation>  (%1, активных: %L2, скрытых: %L3)</translation>
    </message>
    <message>
        <source>  (not found)</source>
        <translation>  (не найден)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>(no mods)</source>
        <translation>(без модов)</translation>
    </message>
    <message>
        <source>%1 has no addons folder.</source>
        <translation>У %1 нет папки аддонов.</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; is damaged: %2</source>
        <translation>Набор модов «%1» повреждён: %2</translation>
    </message>
    <message>
        <source>The mod set &quot;%1&quot; names mods that are not there: %2.</source>
        <translation>В наборе модов «%1» есть моды, которых здесь нет: %2.</translation>
    </message>
    <message>
        <source>The name of the mod set:</source>
        <translation>Название набора модов:</translation>
    </message>
    <message>
        <source>Delete the mod set &quot;%1&quot;?</source>
        <translation>Удалить набор модов «%1»?</translation>
    </message>
    <message>
        <source>Mod sets (*.modset)</source>
        <translation>Наборы модов (*.modset)</translation>
    </message>
    <message>
        <source>The name of the imported mod set:</source>
        <translation>Название импортированного набора модов:</translation>
    </message>
    <message>
        <source>What the game will load</source>
        <translation>Что загрузит игра</translation>
    </message>
    <message>
        <source>game folder</source>
        <translation>папка игры</translation>
    </message>
    <message>
        <source>Mods folder</source>
        <translation>папка Mods</translation>
    </message>
    <message>
        <source>Workshop folder</source>
        <translation>папка Workshop</translation>
    </message>
    <message>
        <source>%1 is not loaded: it loses to %2, as every dta folder loads before the addons.</source>
        <translation>%1 не загружается: его перекрывает %2, так как все папки dta загружаются раньше аддонов.</translation>
    </message>
    <message>
        <source>%1 is not loaded: %2 has the same name and loads first.</source>
        <translation>%1 не загружается: у %2 то же имя, и он загружается первым.</translation>
    </message>
    <message>
        <source>No mods: the game loads its own folders only.</source>
        <translation>Без модов: игра загружает только свои папки.</translation>
    </message>
    <message>
        <source>Mod line: -mod=%1</source>
        <translation>Строка -mod: -mod=%1</translation>
    </message>
    <message>
        <source>Not loaded (%L1)</source>
        <translation>Не загружаются (%L1)</translation>
    </message>
    <message>
        <source>Loaded, in order (%L1)</source>
        <translation>Загружаются, по порядку (%L1)</translation>
    </message>
</context>
<context>
    <name>ui::WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
