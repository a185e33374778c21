<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>buildings</name>
    <message>
        <source>Дом</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Закрома</source>
        <translation>Granary</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Сторожка</source>
        <translation>Lodge</translation>
    </message>
    <message>
        <source>Лесопилка</source>
        <translation>Sawmill</translation>
    </message>
    <message>
        <source>Каменоломня</source>
        <translation>Quarry</translation>
    </message>
</context>
<context>
    <name>census</name>
    <message>
        <source>нахлебник</source>
        <translation>idler</translation>
    </message>
    <message>
        <source>Пахарь</source>
        <translation>Ploughman</translation>
    </message>
    <message>
        <source>Охотник</source>
        <translation>Hunter</translation>
    </message>
    <message>
        <source>Лесоруб</source>
        <translation>Woodcutter</translation>
    </message>
    <message>
        <source>Камнетес</source>
        <translation>Stonecutter</translation>
    </message>
    <message>
        <source>ребёнок</source>
        <translation>child</translation>
    </message>
    <message>
        <source>мертвец</source>
        <translation>dead man</translation>
    </message>
    <message>
        <source>Возраст новорожденный</source>
        <translation>Age: newborn</translation>
    </message>
    <message>
        <source>живой человек</source>
        <translation>alive</translation>
    </message>
    <message>
        <source>мертвый человек</source>
        <translation>dead</translation>
    </message>
    <message>
        <source>У меня есть дом! :)</source>
        <translation>I have a home! :)</translation>
    </message>
    <message>
        <source>Увы, я БОМЖ... :(</source>
        <translation>Alas, I am homeless... :(</translation>
    </message>
    <message>
        <source>похоронен в </source>
        <translation>buried in </translation>
    </message>
    <message numerus="yes">
        <source>Возраст %n лет</source>
        <translation>
            <numerusform>Age: %n year</numerusform>
            <numerusform>Age: %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>olmara: неизвестный параметр «%1»; см. olmara --help</source>
        <translation>olmara: unknown option &apos;%1&apos;; see olmara --help</translation>
    </message>
    <message>
        <source>olmara: после --seed нужно число; см. olmara --help</source>
        <translation>olmara: --seed needs a number; see olmara --help</translation>
    </message>
    <message>
        <source>olmara: зерно — целое число от 0 до %1, а не «%2»</source>
        <translation>olmara: the seed must be a whole number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>olmara: после --game нужен файл; см. olmara --help</source>
        <translation>olmara: --game needs a file; see olmara --help</translation>
    </message>
    <message>
        <source>olmara: --game и --continue называют два файла; укажите один</source>
        <translation>olmara: --game and --continue name two files; give one of them</translation>
    </message>
    <message>
        <source>olmara: нет экрана для окна (DISPLAY не задан); запустите игру в сеансе рабочего стола</source>
        <translation>olmara: no display to open the window on (DISPLAY is not set); run it in a desktop session</translation>
    </message>
    <message>
        <source>нет перевода Qt на русский %1.qm в папке %2 (qt6-translations-l10n)</source>
        <translation>Qt&apos;s Russian translation %1.qm is not in %2 (qt6-translations-l10n)</translation>
    </message>
</context>
<context>
    <name>counters</name>
    <message>
        <source>прошло лет...</source>
        <translation>years passed...</translation>
    </message>
    <message>
        <source> год со дня основания колонии</source>
        <translation> — years since the colony was founded</translation>
    </message>
    <message>
        <source>свободных человек = </source>
        <translation>free people = </translation>
    </message>
    <message>
        <source>количество БОМЖей = </source>
        <translation>homeless = </translation>
    </message>
    <message>
        <source>детей в колонии = </source>
        <translation>children = </translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>файл больше разрешённого размера</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>an input/output error on the disk</translation>
    </message>
    <message>
        <source>файла или папки нет</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>на месте файла папка</source>
        <translation>a folder stands in the file&apos;s place</translation>
    </message>
    <message>
        <source>символьные ссылки ведут по кругу</source>
        <translation>the symbolic links go round in a circle</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>нет прав на запись в папку</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>системная ошибка номер %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>на месте файла не обычный файл</source>
        <translation>something other than a plain file stands in the file&apos;s place</translation>
    </message>
    <message>
        <source>нет прав на запись в файл</source>
        <translation>no permission to write the file</translation>
    </message>
    <message>
        <source>временный файл не создаётся</source>
        <translation>the temporary file cannot be made</translation>
    </message>
    <message>
        <source>запись не удалась</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место прежнего</source>
        <translation>the new file could not take the old one&apos;s place</translation>
    </message>
    <message>
        <source>прежний нечитаемый файл не удалось переименовать</source>
        <translation>the old unreadable file could not be renamed</translation>
    </message>
    <message>
        <source>Игра идёт дальше, последний сохранённый файл цел</source>
        <translation>The game goes on, the last saved file is whole</translation>
    </message>
    <message>
        <source>Игра идёт дальше, но сохранённого файла колонии нет</source>
        <translation>The game goes on, but there is no saved file of the colony</translation>
    </message>
    <message>
        <source>Не удалось сохранить колонию в файл %1: %2. %3; сохранение будет повторено.</source>
        <translation>Could not save the colony to the file %1: %2. %3; the save will be tried again.</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал или устройство</source>
        <translation>it is not a plain file but a pipe or a device</translation>
    </message>
    <message>
        <source>Колония в файле %1 уже открыта в другой игре.</source>
        <translation>The colony in the file %1 is already open in another game.</translation>
    </message>
    <message>
        <source>он появляется снова</source>
        <translation>it keeps coming back</translation>
    </message>
    <message>
        <source>Колония в файле %1 уже открыта в игре на компьютере %2. Закройте игру там; если там она не запущена, удалите файл замка %3 и запустите игру снова.</source>
        <translation>The colony in the file %1 is already open in a game on the computer %2. Close the game there; if it is not running there, delete the lock file %3 and start the game again.</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Файл замка %1 не похож на замок игры, а убрать его не удалось: %2. Удалите его и запустите игру снова.</source>
        <translation>The lock file %1 does not look like the game&apos;s lock, and it could not be removed: %2. Delete it and start the game again.</translation>
    </message>
    <message>
        <source>, строка %1</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать колонию из файла %1%2: %3</source>
        <translation>Could not read the colony from the file %1%2: %3</translation>
    </message>
    <message>
        <source>Игра начинается без него.</source>
        <translation>The game starts without it.</translation>
    </message>
    <message>
        <source>Файл переименован в %1, игра начинается без него.</source>
        <translation>The file was renamed to %1; the game starts without it.</translation>
    </message>
    <message>
        <source>Его не удалось переименовать, и он не будет перезаписан; игра начинается без него.</source>
        <translation>It could not be renamed, and it will not be written over; the game starts without it.</translation>
    </message>
    <message>
        <source>нет свободного имени файла</source>
        <translation>no free file name is left</translation>
    </message>
    <message>
        <source>не указан размер сжатых строк картинки</source>
        <translation>the size of the picture&apos;s compressed rows is not given</translation>
    </message>
    <message>
        <source>файл обрезан, в нём не все строки картинки</source>
        <translation>the file is cut short: some rows of the picture are missing</translation>
    </message>
    <message>
        <source>все маски цветов нулевые</source>
        <translation>every colour mask is zero</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>это не картинка BMP</source>
        <translation>it is not a BMP picture</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a plain file</translation>
    </message>
    <message>
        <source>%1 в папке %2: %3</source>
        <translation>%1 in the folder %2: %3</translation>
    </message>
    <message>
        <source>Не удалось прочитать картинку %1.</source>
        <translation>Could not read the picture %1.</translation>
    </message>
    <message>
        <source>Не удалось прочитать картинки %1 в папке %2: %3.</source>
        <translation>Could not read the pictures %1 in the folder %2: %3.</translation>
    </message>
    <message>
        <source>Не удалось прочитать картинки:
%1.</source>
        <translation>Could not read the pictures:
%1.</translation>
    </message>
    <message>
        <source>этой папки нет, и в папке %1 нет папки Image</source>
        <translation>there is no such folder, and the folder %1 has no Image folder</translation>
    </message>
    <message>
        <source>этой папки нет, и нет папки Image ни в папке %1, ни в папке программы %2</source>
        <translation>there is no such folder, and there is no Image folder in the folder %1 nor in the program&apos;s folder %2</translation>
    </message>
    <message>
        <source>файл больше 256 МиБ</source>
        <translation>the file is larger than 256 MiB</translation>
    </message>
    <message>
        <source>файл обрезан: последняя строка не закончена</source>
        <translation>the file is cut short: its last line is not finished</translation>
    </message>
    <message>
        <source>файл обрезан или испорчен: в конце нет контрольной суммы</source>
        <translation>the file is cut short or damaged: there is no checksum at its end</translation>
    </message>
    <message>
        <source>контрольная сумма не сходится: файл изменён или повреждён</source>
        <translation>the checksum does not match: the file was changed or damaged</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>нарушено правило игры: %1</source>
        <translation>a rule of the game is broken: %1</translation>
    </message>
    <message>
        <source>запись %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>окно постройки на клетке %1,%2</source>
        <translation>the building window on the cell %1,%2</translation>
    </message>
    <message>
        <source>клетка %1,%2</source>
        <translation>cell %1,%2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: умерший не похоронен как мертвец</source>
        <translation>%1: dead, but not buried as a dead man</translation>
    </message>
    <message>
        <source>%1: живой, но с годом похорон</source>
        <translation>%1: alive, but with a year of burial</translation>
    </message>
    <message>
        <source>%1: ребёнок по занятию или по возрасту, но не по обоим</source>
        <translation>%1: a child by job or by age, but not by both</translation>
    </message>
    <message>
        <source>%1: работает, не будучи взрослым с домом</source>
        <translation>%1: works without being an adult with a home</translation>
    </message>
    <message>
        <source>свободных человек %1, а взрослых нахлебников с домом %2</source>
        <translation>%1 free people, but %2 adult idlers with a home</translation>
    </message>
    <message>
        <source>численность населения %1, а живых %2</source>
        <translation>a population of %1, but %2 alive</translation>
    </message>
    <message>
        <source>детей в колонии %1, а живых детей %2</source>
        <translation>%1 children in the colony, but %2 children alive</translation>
    </message>
    <message>
        <source>БОМЖей %1, а живых без дома %2</source>
        <translation>%1 homeless, but %2 alive without a home</translation>
    </message>
    <message>
        <source>живущих в домах %1, а живых с домом %2</source>
        <translation>%1 living in houses, but %2 alive with a home</translation>
    </message>
    <message>
        <source>%1: вид постройки %2</source>
        <translation>%1: building kind %2</translation>
    </message>
    <message>
        <source>%1: занято %2 мест в постройке без рабочих мест</source>
        <translation>%1: %2 places taken in a building without workplaces</translation>
    </message>
    <message>
        <source>%1: занято %2 из %3 мест</source>
        <translation>%1: %2 of %3 places taken</translation>
    </message>
    <message>
        <source>%1: доход %2, а не %3</source>
        <translation>%1: income %2, not %3</translation>
    </message>
    <message>
        <source>построек %1 по счётчику %2, а на карте %3</source>
        <translation>%2 buildings %1 by the counter, but %3 on the map</translation>
    </message>
    <message>
        <source>в постройках %1 занято мест %2, а работников %3 %4</source>
        <translation>%2 places taken in the buildings %1, but %4 workers %3</translation>
    </message>
    <message>
        <source>мест в домах %1, а по числу домов %2</source>
        <translation>%1 places in houses, but %2 by the number of houses</translation>
    </message>
    <message>
        <source>правило %1</source>
        <translation>rule %1</translation>
    </message>
    <message>
        <source>колония разрослась: её файл был бы больше 256 МиБ, а больший игра не прочитает</source>
        <translation>the colony has grown too large: its file would be over 256 MiB, and the game reads none larger</translation>
    </message>
    <message>
        <source>это не файл колонии: первая строка не «%1 ВЕРСИЯ»</source>
        <translation>it is not a colony file: its first line is not &quot;%1 VERSION&quot;</translation>
    </message>
    <message>
        <source>непонятная версия формата «%1»</source>
        <translation>an unknown version of the format, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>файл записан более поздней версией игры (формат %1, эта игра читает до %2)</source>
        <translation>the file was written by a later version of the game (format %1, this game reads up to %2)</translation>
    </message>
</context>
<context>
    <name>kept</name>
    <message>
        <source>прежняя осталась в файле %1</source>
        <translation>the previous one stays in the file %1</translation>
    </message>
    <message>
        <source>прежняя игра идёт дальше, но в файле её нет</source>
        <translation>the previous game goes on, but it is not in the file</translation>
    </message>
    <message>
        <source>новая не начата</source>
        <translation>no new one was started</translation>
    </message>
    <message>
        <source>колония из файла %1 не открыта</source>
        <translation>the colony from the file %1 was not opened</translation>
    </message>
    <message>
        <source>Прежнюю колонию не удалось сохранить отдельно (%1), поэтому %2: %3.</source>
        <translation>The previous colony could not be put aside (%1), so %2: %3.</translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, сохранена в файле %1.

Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже или клавиша %3) или запустив игру так:
olmara --game %2</source>
        <translation>
            <numerusform>The previous colony, which lived %n year, is saved in the file %1.

You can go back to it in the &quot;Kept colonies&quot; window (the button below or the %3 key) or by starting the game so:
olmara --game %2</numerusform>
            <numerusform>The previous colony, which lived %n years, is saved in the file %1.

You can go back to it in the &quot;Kept colonies&quot; window (the button below or the %3 key) or by starting the game so:
olmara --game %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Сохранённые колонии…</source>
        <translation>Kept colonies…</translation>
    </message>
    <message>
        <source>%1. Колония в игре не изменилась.</source>
        <translation>%1. The colony in play has not changed.</translation>
    </message>
    <message>
        <source>Открыта колония из файла %1 (%2). Сохранить её в файл %3 пока не удалось, а файл %1 остался как был.</source>
        <translation>The colony from the file %1 is open (%2). It could not be saved to the file %3 yet, and the file %1 is as it was.</translation>
    </message>
    <message>
        <source>Открыта колония из файла %1 (%2). Теперь она сохраняется в файле %3, а файл %1 остался как был.</source>
        <translation>The colony from the file %1 is open (%2). It is now saved in the file %3, and the file %1 is as it was.</translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена в файл %1.</source>
        <translation>
            <numerusform>The previous colony, which lived %n year, is put aside in the file %1.</numerusform>
            <numerusform>The previous colony, which lived %n years, is put aside in the file %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Прежняя колония не прожила и года и не отложена.</source>
        <translation>The previous colony had not lived a year and was not put aside.</translation>
    </message>
    <message numerus="yes">
        <source>год %1, %n жителей</source>
        <translation>
            <numerusform>year %1, %n person</numerusform>
            <numerusform>year %1, %n people</numerusform>
        </translation>
    </message>
    <message>
        <source>Сохранённые колонии</source>
        <translation>Kept colonies</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Жителей</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Эта игра ничего не сохраняет, поэтому сохранённых колоний у неё нет. Колонии сохраняются и откладываются, когда игра запущена как «Ольмара» (olmara --continue) или с файлом (olmara --game ФАЙЛ), а не как «Игра без сохранения».</source>
        <translation>This game keeps nothing, so it has no kept colonies. Colonies are saved and put aside when the game is started as &quot;Olmara&quot; (olmara --continue) or with a file (olmara --game FILE), not as &quot;Game without saving&quot;.</translation>
    </message>
    <message>
        <source>Колония в игре сохраняется в файле %1, а прежние колонии откладываются рядом с ним, в папке %2.</source>
        <translation>The colony in play is saved in the file %1, and previous colonies are put aside next to it, in the folder %2.</translation>
    </message>
    <message>
        <source>файла ещё нет: он появится, когда колония будет основана</source>
        <translation>no file yet: it appears when the colony is founded</translation>
    </message>
    <message>
        <source>не читается%1: %2</source>
        <translation>cannot be read%1: %2</translation>
    </message>
    <message>
        <source>колонии в файле ещё нет</source>
        <translation>no colony in the file yet</translation>
    </message>
    <message>
        <source>в игре</source>
        <translation>in play</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Открыть %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Открытая колония займёт место той, что в игре, и будет сохраняться в её файле; та, если прожила хоть год, будет отложена в новый файл, а открытый файл останется как был.</source>
        <translation>The colony opened takes the place of the one in play and is saved in its file; the one in play, if it has lived a year, is put aside in a new file, and the file opened stays as it was.</translation>
    </message>
    <message>
        <source>Над картой открыто окно постройки или перепись: закройте его, чтобы открыть колонию.</source>
        <translation>A building window or the census is open over the map: close it to open a colony.</translation>
    </message>
    <message>
        <source>--seed %1 не действует: случайные числа идут дальше из файла %2</source>
        <translation>--seed %1 is not used: the random numbers go on from %2</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Сохранить колонию в файл</source>
        <translation>Save the colony to a file</translation>
    </message>
    <message>
        <source>Не удалось сохранить колонию в файл %1: %2. Файл не скачан, игра идёт дальше.</source>
        <translation>Could not save the colony to the file %1: %2. The file was not downloaded; the game goes on.</translation>
    </message>
    <message>
        <source>Открыть колонию из файла</source>
        <translation>Open a colony from a file</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Начать заново? Колония, сохранённая в браузере, будет удалена.</source>
        <translation>Start again? The colony kept in the browser will be deleted.</translation>
    </message>
    <message>
        <source>Эта колония уже открыта в другой вкладке. Здесь игра не сохраняется.</source>
        <translation>This colony is already open in another tab. The game is not kept here.</translation>
    </message>
    <message>
        <source>Колония открыта в другой вкладке: начать заново можно там.</source>
        <translation>The colony is open in another tab: start again there.</translation>
    </message>
    <message>
        <source>Хранилище браузера недоступно: %1. Игра идёт дальше, но колония не сохраняется; её можно сохранить в файл.</source>
        <translation>The browser&apos;s storage is not available: %1. The game goes on, but the colony is not kept; you can save it to a file.</translation>
    </message>
    <message>
        <source>Не удалось сохранить колонию в хранилище браузера: %1. Игра идёт дальше, последняя сохранённая колония цела; сохранение будет повторено.</source>
        <translation>Could not keep the colony in the browser&apos;s storage: %1. The game goes on, the colony kept last is whole; keeping will be tried again.</translation>
    </message>
    <message>
        <source>Не удалось прочитать колонию из файла %1, строка %2: %3. Сохранённая колония не изменилась.</source>
        <translation>Could not read the colony from the file %1, line %2: %3. The kept colony has not changed.</translation>
    </message>
    <message>
        <source>Не удалось прочитать отложенную колонию «%1», строка %2: %3. Колония в игре не изменилась.</source>
        <translation>Could not read the colony put aside as &quot;%1&quot;, line %2: %3. The colony in play has not changed.</translation>
    </message>
    <message>
        <source>Не удалось прочитать колонию, сохранённую в браузере, строка %1: %2. %3</source>
        <translation>Could not read the colony kept in the browser, line %1: %2. %3</translation>
    </message>
    <message>
        <source>Она отложена в хранилище браузера под именем «%1», игра начинается без неё.</source>
        <translation>It is put aside in the browser&apos;s storage as &quot;%1&quot;; the game starts without it.</translation>
    </message>
    <message>
        <source>Её не удалось отложить, и она не будет перезаписана; игра начинается без неё.</source>
        <translation>It could not be put aside, and it will not be written over; the game starts without it.</translation>
    </message>
    <message>
        <source>Колония, сохранённая в этом браузере, пропала из его хранилища: браузер удалил данные страницы (так бывает, когда на диске мало места) или их очистили. Игра начинается без неё.</source>
        <translation>The colony kept in this browser is gone from its storage: the browser deleted the page&apos;s data (this happens when the disk is short of space) or it was cleared. The game starts without it.</translation>
    </message>
    <message>
        <source>Отложенные колонии</source>
        <translation>Colonies put aside</translation>
    </message>
    <message>
        <source>ru-RU</source>
        <translation>en-GB</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to a file</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Колония открыта в другой вкладке: удалить отложенную можно там.</source>
        <translation>The colony is open in another tab: delete the colony put aside there.</translation>
    </message>
    <message>
        <source>колония открыта в другой вкладке</source>
        <translation>the colony is open in another tab</translation>
    </message>
    <message>
        <source>хранилище браузера недоступно</source>
        <translation>the browser&apos;s storage is not available</translation>
    </message>
    <message>
        <source>Прежнюю колонию не удалось отложить (%1), поэтому она не заменена и осталась в игре.</source>
        <translation>The previous colony could not be put aside (%1), so it was not replaced and stays in play.</translation>
    </message>
    <message>
        <source>Удалить отложенную колонию «%1»? Вернуть её будет нельзя.</source>
        <translation>Delete the colony put aside as &quot;%1&quot;? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Не удалось удалить отложенную колонию «%1»: %2. Она осталась в списке.</source>
        <translation>Could not delete the colony put aside as &quot;%1&quot;: %2. It stays in the list.</translation>
    </message>
    <message>
        <source>Колонии, которые не удалось прочитать</source>
        <translation>Colonies that could not be read</translation>
    </message>
    <message>
        <source>%1 — не прочитана</source>
        <translation>%1 - not read</translation>
    </message>
    <message>
        <source>%1 — не прочитана, строка %2: %3</source>
        <translation>%1 - not read, line %2: %3</translation>
    </message>
    <message>
        <source>Колония открыта в другой вкладке: удалить эту колонию можно там.</source>
        <translation>The colony is open in another tab: delete this colony there.</translation>
    </message>
    <message>
        <source>Удалить колонию «%1», которую не удалось прочитать? Вернуть её будет нельзя.</source>
        <translation>Delete the colony &quot;%1&quot;, which could not be read? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Не удалось удалить колонию «%1»: %2. Она осталась в списке.</source>
        <translation>Could not delete the colony &quot;%1&quot;: %2. It stays in the list.</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>ошибка страницы</source>
        <translation>a fault of the page</translation>
    </message>
    <message>
        <source>в хранилище нет места</source>
        <translation>the storage is full</translation>
    </message>
    <message>
        <source>браузер не даёт хранить данные этой странице</source>
        <translation>the browser does not let this page keep data</translation>
    </message>
    <message>
        <source>данные сайтов запрещены в настройках браузера, или его хранилище повреждено</source>
        <translation>site data is blocked in the browser&apos;s settings, or its storage is damaged</translation>
    </message>
    <message>
        <source>хранилище сделано более новой версией игры</source>
        <translation>the storage was made by a newer version of the game</translation>
    </message>
    <message>
        <source>запись прервана</source>
        <translation>the write was interrupted</translation>
    </message>
    <message>
        <source>хранилище ответило ошибкой</source>
        <translation>the storage answered with an error</translation>
    </message>
    <message>
        <source>Ольмара</source>
        <translation>Olmara</translation>
    </message>
    <message numerus="yes">
        <source>%1 — прожила %n лет, отложена %2</source>
        <translation>
            <numerusform>%1 - lived %n year, put aside %2</numerusform>
            <numerusform>%1 - lived %n years, put aside %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена в хранилище браузера под именем «%1»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</source>
        <translation>
            <numerusform>The previous colony, which lived %n year, is put aside in the browser&apos;s storage as &quot;%1&quot;: you can open it, save it to a file or delete it in the list &quot;Colonies put aside&quot; under the window.</numerusform>
            <numerusform>The previous colony, which lived %n years, is put aside in the browser&apos;s storage as &quot;%1&quot;: you can open it, save it to a file or delete it in the list &quot;Colonies put aside&quot; under the window.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена под именем «%1» только в этой вкладке: %2. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</source>
        <translation>
            <numerusform>The previous colony, which lived %n year, is put aside as &quot;%1&quot; in this tab only: %2. Once the tab is closed it is lost; save it to a file in the list &quot;Colonies put aside&quot; under the window.</numerusform>
            <numerusform>The previous colony, which lived %n years, is put aside as &quot;%1&quot; in this tab only: %2. Once the tab is closed it is lost; save it to a file in the list &quot;Colonies put aside&quot; under the window.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Стройка</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Уничтожить</source>
        <translation>Demolish</translation>
    </message>
    <message>
        <source>Отмена постройки</source>
        <translation>Cancel building</translation>
    </message>
    <message>
        <source>Перепись населения</source>
        <translation>Census</translation>
    </message>
    <message>
        <source>Х О Д</source>
        <translation>T U R N</translation>
    </message>
    <message>
        <source>Всего мест:</source>
        <translation>Places in all:</translation>
    </message>
    <message>
        <source>Занято:</source>
        <translation>Taken:</translation>
    </message>
    <message>
        <source>Доход:</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;</source>
        <translation>&lt;&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Ок!</source>
        <translation>Ok!</translation>
    </message>
    <message>
        <source>Все мертвые и живые</source>
        <translation>All the dead and the living</translation>
    </message>
    <message>
        <source>профессия</source>
        <translation>occupation</translation>
    </message>
    <message>
        <source>статус</source>
        <translation>status</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Справочник</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Советы старейшине</source>
        <translation>Advice to the elder</translation>
    </message>
    <message>
        <source>справочник</source>
        <translation>guide</translation>
    </message>
    <message>
        <source>летопись</source>
        <translation>chronicle</translation>
    </message>
    <message>
        <source>советы</source>
        <translation>advice</translation>
    </message>
    <message>
        <source>численность населения</source>
        <translation>population</translation>
    </message>
    <message>
        <source>еда</source>
        <translation>food</translation>
    </message>
    <message>
        <source>дерево</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>камень</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>шкуры</source>
        <translation>hides</translation>
    </message>
    <message>
        <source>количество домов</source>
        <translation>houses</translation>
    </message>
    <message>
        <source>закрома</source>
        <translation>granaries</translation>
    </message>
    <message>
        <source>количество полей</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>сторожки</source>
        <translation>lodges</translation>
    </message>
    <message>
        <source>количество лесопилок</source>
        <translation>sawmills</translation>
    </message>
    <message>
        <source>каменоломни</source>
        <translation>quarries</translation>
    </message>
    <message>
        <source>Привет!
Здесь Вы можете 
видеть различную
информацию и 
пояснения.
-----------------------------------</source>
        <translation>Hello!
Here you can
see all kinds
of news and
explanations.
-----------------------------------</translation>
    </message>
    <message>
        <source>Ничего не производит</source>
        <translation>Produces nothing</translation>
    </message>
    <message numerus="yes">
        <source>Прослужит %n лет</source>
        <translation>
            <numerusform>Lasts %n more year</numerusform>
            <numerusform>Lasts %n more years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ед. еды</source>
        <translation>
            <numerusform>%n food</numerusform>
            <numerusform>%n food</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шкур и %1 ед. еды</source>
        <translation>
            <numerusform>%n hide and %1 food</numerusform>
            <numerusform>%n hides and %1 food</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дерево</source>
        <translation>
            <numerusform>%n wood</numerusform>
            <numerusform>%n wood</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n камня</source>
        <translation>
            <numerusform>%n stone</numerusform>
            <numerusform>%n stone</numerusform>
        </translation>
    </message>
    <message>
        <source>Ольмара, версия %1 — колония на 12 x 12 клеток; подробности в README.md</source>
        <translation>Olmara, version %1: a colony of 12 x 12 cells; details in README.md</translation>
    </message>
    <message>
        <source>лет</source>
        <translation>years</translation>
    </message>
    <message>
        <source>ничего не производит</source>
        <translation>produces nothing</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Возраст: n лет</source>
        <translation>Age: n years</translation>
    </message>
    <message>
        <source>Ольмара - Версия %1</source>
        <translation>Olmara - Version %1</translation>
    </message>
</context>
</TS>
