<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>a11y</name>
    <message>
        <source>Карта колонии</source>
        <translation>Colony map</translation>
    </message>
    <message>
        <source>Журнал колонии</source>
        <translation>Colony log</translation>
    </message>
</context>
<context>
    <name>adviser</name>
    <message numerus="yes">
        <source>%n лет</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 дерева</source>
        <translation>%1 wood</translation>
    </message>
    <message>
        <source>%1 камня</source>
        <translation>%1 stone</translation>
    </message>
    <message numerus="yes">
        <source>%n шкур</source>
        <translation>
            <numerusform>%n hide</numerusform>
            <numerusform>%n hides</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 еды</source>
        <translation>%1 food</translation>
    </message>
    <message>
        <source>дерева</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>Дерева</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>камня</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>Камня</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>шкур</source>
        <translation>hides</translation>
    </message>
    <message>
        <source>Шкур</source>
        <translation>hides</translation>
    </message>
    <message>
        <source>еды</source>
        <translation>food</translation>
    </message>
    <message>
        <source>Еды</source>
        <translation>food</translation>
    </message>
    <message>
        <source>дом</source>
        <translation>a House</translation>
    </message>
    <message>
        <source>Дом %1 развалится через %2</source>
        <translation>The House %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся дома: %1</source>
        <translation>Houses will fall: %1</translation>
    </message>
    <message>
        <source>; это последний дом</source>
        <translation>; it is the last House</translation>
    </message>
    <message>
        <source>; других домов нет</source>
        <translation>; there are no other Houses</translation>
    </message>
    <message>
        <source>дом %1</source>
        <translation>the House %1</translation>
    </message>
    <message>
        <source>закрома</source>
        <translation>a Granary</translation>
    </message>
    <message>
        <source>Закрома %1 развалятся через %2</source>
        <translation>The Granary %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся закрома: %1</source>
        <translation>Granaries will fall: %1</translation>
    </message>
    <message>
        <source>; это последние закрома</source>
        <translation>; it is the last Granary</translation>
    </message>
    <message>
        <source>; других закромов нет</source>
        <translation>; there are no other Granaries</translation>
    </message>
    <message>
        <source>закрома %1</source>
        <translation>the Granary %1</translation>
    </message>
    <message>
        <source>поле</source>
        <translation>a Field</translation>
    </message>
    <message>
        <source>Поле %1 развалится через %2</source>
        <translation>The Field %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся поля: %1</source>
        <translation>Fields will fall: %1</translation>
    </message>
    <message>
        <source>; это последнее поле</source>
        <translation>; it is the last Field</translation>
    </message>
    <message>
        <source>; других полей нет</source>
        <translation>; there are no other Fields</translation>
    </message>
    <message>
        <source>поле %1</source>
        <translation>the Field %1</translation>
    </message>
    <message>
        <source>сторожку</source>
        <translation>a Lodge</translation>
    </message>
    <message>
        <source>Сторожка %1 развалится через %2</source>
        <translation>The Lodge %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся сторожки: %1</source>
        <translation>Lodges will fall: %1</translation>
    </message>
    <message>
        <source>; это последняя сторожка</source>
        <translation>; it is the last Lodge</translation>
    </message>
    <message>
        <source>; других сторожек нет</source>
        <translation>; there are no other Lodges</translation>
    </message>
    <message>
        <source>сторожка %1</source>
        <translation>the Lodge %1</translation>
    </message>
    <message>
        <source>лесопилку</source>
        <translation>a Sawmill</translation>
    </message>
    <message>
        <source>Лесопилка %1 развалится через %2</source>
        <translation>The Sawmill %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся лесопилки: %1</source>
        <translation>Sawmills will fall: %1</translation>
    </message>
    <message>
        <source>; это последняя лесопилка</source>
        <translation>; it is the last Sawmill</translation>
    </message>
    <message>
        <source>; других лесопилок нет</source>
        <translation>; there are no other Sawmills</translation>
    </message>
    <message>
        <source>лесопилка %1</source>
        <translation>the Sawmill %1</translation>
    </message>
    <message>
        <source>каменоломню</source>
        <translation>a Quarry</translation>
    </message>
    <message>
        <source>Каменоломня %1 развалится через %2</source>
        <translation>The Quarry %1 will fall in %2</translation>
    </message>
    <message>
        <source>Развалятся каменоломни: %1</source>
        <translation>Quarries will fall: %1</translation>
    </message>
    <message>
        <source>; это последняя каменоломня</source>
        <translation>; it is the last Quarry</translation>
    </message>
    <message>
        <source>; других каменоломен нет</source>
        <translation>; there are no other Quarries</translation>
    </message>
    <message>
        <source>каменоломня %1</source>
        <translation>the Quarry %1</translation>
    </message>
    <message>
        <source>в столбце %1, ряду %2</source>
        <translation>in column %1, row %2</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>на %1 нужно %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>на %1 — %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 сейчас ничто не даёт: в запасе %2, а %3. Постройте сначала %4, а потом уже тратьте запас на другое.</source>
        <translation>Nothing makes %1 now: you have %2, and %3. Build %4 first, and only then spend the rest on anything else.</translation>
    </message>
    <message>
        <source>Больше нельзя построить ничего: на каждую постройку не хватает того, что уже ничто не даёт.</source>
        <translation>Nothing can be built any more: every building needs something that nothing makes now.</translation>
    </message>
    <message>
        <source>%1 (нужно %2)</source>
        <translation>%1 (needs %2)</translation>
    </message>
    <message>
        <source>%1 больше ничто не даёт, а в запасе осталось %2: уже никогда не построить %3.</source>
        <translation>Nothing makes %1 any more, and the stores hold only %2: you can never build %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1–%n лет</source>
        <translation>
            <numerusform>%1–%n year</numerusform>
            <numerusform>%1–%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>поля и сторожки дадут %1</source>
        <translation>fields and lodges will give %1</translation>
    </message>
    <message>
        <source>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останется 1 житель, и он проживёт на %4 меньше.</source>
        <translation>Food runs short this very year: %1, the stores hold %2 and the colony will eat %3; 1 colonist will go unfed and will live %4 less.</translation>
    </message>
    <message numerus="yes">
        <source>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останутся %n жителей, и каждый проживёт на %4 меньше.</source>
        <translation>
            <numerusform>Food runs short this very year: %1, the stores hold %2 and the colony will eat %3; %n colonist will go unfed and will live %4 less.</numerusform>
            <numerusform>Food runs short this very year: %1, the stores hold %2 and the colony will eat %3; %n colonists will go unfed, and each will live %4 less.</numerusform>
        </translation>
    </message>
    <message>
        <source>Еды добывается меньше, чем съедается: за год %1, а колония съест %2, и БОМЖи украдут ещё %3; еды хватит на %4, смотря сколько украдут, если едоков не станет больше.</source>
        <translation>Less food is made than eaten: in a year %1, the colony will eat %2 and the homeless will steal another %3; the food will last %4, depending on what they steal, if there are no more mouths to feed.</translation>
    </message>
    <message>
        <source>Еды добывается меньше, чем съедается: за год %1, а колония съест %2; еды хватит на %3, если едоков не станет больше.</source>
        <translation>Less food is made than eaten: in a year %1, and the colony will eat %2; the food will last %3 if there are no more mouths to feed.</translation>
    </message>
    <message>
        <source>Закромов нет: вся еда, что останется после этого года, пропадёт, а это %1.</source>
        <translation>There is no Granary: all the food left after this year will spoil, and that is %1.</translation>
    </message>
    <message>
        <source>Закромов нет: вся еда, что останется после этого года, пропадёт, а это до %1.</source>
        <translation>There is no Granary: all the food left after this year will spoil, and that is up to %1.</translation>
    </message>
    <message>
        <source>%1 пропадёт</source>
        <translation>%1 will spoil</translation>
    </message>
    <message>
        <source>может пропасть до %1</source>
        <translation>up to %1 may spoil</translation>
    </message>
    <message>
        <source>пропадёт от %1 до %2</source>
        <translation>%1 to %2 will spoil</translation>
    </message>
    <message>
        <source>от %1 до %2 (смотря сколько украдут БОМЖи)</source>
        <translation>between %1 and %2 (depending on what the homeless steal)</translation>
    </message>
    <message>
        <source>Закрома вмещают %1, а после этого года еды будет %2: %3.</source>
        <translation>The granaries hold %1, but after this year the food will come to %2: %3.</translation>
    </message>
    <message>
        <source>, и без домов каждый новорождённый станет БОМЖом</source>
        <translation>, and without houses every newborn will be homeless</translation>
    </message>
    <message>
        <source>, и без закромов вся еда, что останется после года, будет пропадать</source>
        <translation>, and without granaries all the food left after a year will spoil</translation>
    </message>
    <message>
        <source>, и тогда %1 больше ничто не даст</source>
        <translation>, and then nothing will make %1</translation>
    </message>
    <message>
        <source>, и тогда %1 больше ничто не даст, а чтобы построить %2 снова, нужно %3 (в запасе %4)</source>
        <translation>, and then nothing will make %1; building %2 again takes %3 (you have %4)</translation>
    </message>
    <message>
        <source>%1 через %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>; тогда закрома будут вмещать %1</source>
        <translation>; the granaries will then hold %1</translation>
    </message>
    <message>
        <source>Никто не родится: после этого года в колонии не будет ни одного взрослого мужчины.</source>
        <translation>Nobody will be born: after this year the colony will have no grown man.</translation>
    </message>
    <message numerus="yes">
        <source>Никто не родится: свободных взрослых женщин после этого года будет %n, а нужно хотя бы %1; работающая женщина не рожает.</source>
        <translation>
            <numerusform>Nobody will be born: after this year there will be %n free grown woman, and at least %1 are needed; a working woman bears no children.</numerusform>
            <numerusform>Nobody will be born: after this year there will be %n free grown women, and at least %1 are needed; a working woman bears no children.</numerusform>
        </translation>
    </message>
    <message>
        <source>В домах не останется свободных мест: после этого года мест в них будет %1, а жильцов — %2. Каждый новорождённый станет БОМЖом на всю жизнь.</source>
        <translation>The houses will have no room left: after this year they will have room for %1, and %2 will live in them. Every newborn will be homeless for life.</translation>
    </message>
    <message>
        <source>В домах свободно %1, а родиться в этот год может до %2: кому места не хватит, станет БОМЖом на всю жизнь.</source>
        <translation>The houses have %1 free, and up to %2 may be born this year: whoever finds no place will be homeless for life.</translation>
    </message>
    <message numerus="yes">
        <source>%n мест</source>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n детей</source>
        <translation>
            <numerusform>%n child</numerusform>
            <numerusform>%n children</numerusform>
        </translation>
    </message>
    <message>
        <source>БОМЖей %1: за год они съедят %2, работать не могут и дома не получат никогда, а раз их больше %3, каждый год крадут ещё %4.</source>
        <translation>Homeless: %1. In a year they will eat %2; they cannot work and will never get a home, and as there are more than %3 of them, they steal another %4 every year.</translation>
    </message>
    <message>
        <source>БОМЖей %1: за год они съедят %2, работать не могут и дома не получат никогда; когда их станет больше %3, начнут красть %4 в год.</source>
        <translation>Homeless: %1. In a year they will eat %2; they cannot work and will never get a home; once there are more than %3 of them, they will steal %4 a year.</translation>
    </message>
    <message>
        <source>Колония вымерла в году %1: в ней не осталось ни одного жителя, и родиться больше некому, сколько ни пропускай ходов. Её годы остаются в летописи, а заново начать можно командой %2.</source>
        <translation>The colony died out in year %1: nobody is left in it, and nobody can be born any more, however many turns pass. Its years stay in the chronicle; start again with %2.</translation>
    </message>
    <message>
        <source>%1: нужно %2, есть %3</source>
        <translation>%1: need %2, have %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>На %1 не хватает %2.</source>
        <translation>Not enough for %1: %2.</translation>
    </message>
    <message>
        <source>Родилось: %1, умерло: %2 (от старости — %3, от голода — %4).</source>
        <translation>Born: %1, died: %2 (of old age: %3, of hunger: %4).</translation>
    </message>
    <message>
        <source>Родилось: %1, умерло: %2.</source>
        <translation>Born: %1, died: %2.</translation>
    </message>
    <message>
        <source>Итоги прошлого хода по летописи (сейчас год %1):</source>
        <translation>The last turn, from the chronicle (now year %1):</translation>
    </message>
    <message>
        <source>Урожай, съеденное и развалившиеся постройки летопись не хранит: они будут видны после следующего хода.</source>
        <translation>The chronicle keeps no harvest, food eaten or fallen buildings: they will show after the next turn.</translation>
    </message>
    <message>
        <source>Итоги прошлого хода (сейчас год %1):</source>
        <translation>The last turn (now year %1):</translation>
    </message>
    <message>
        <source>Урожай с полей — %1, охота — %2 и %3; лесопилки дали %4, каменоломни — %5.</source>
        <translation>Fields gave %1, hunting %2 and %3; sawmills gave %4, quarries %5.</translation>
    </message>
    <message>
        <source>Съедено %1, украдено %2, пропало в переполненных закромах %3.</source>
        <translation>Eaten: %1, stolen: %2, spoiled in full granaries: %3.</translation>
    </message>
    <message>
        <source>Ни одна постройка не развалилась.</source>
        <translation>No building fell.</translation>
    </message>
    <message>
        <source>Развалилась постройка: %1.</source>
        <translation>A building fell: %1.</translation>
    </message>
    <message>
        <source>Развалились постройки: %1.</source>
        <translation>Buildings fell: %1.</translation>
    </message>
    <message>
        <source>Колонии ещё нет: её основывает команда %1.</source>
        <translation>There is no colony yet: found one with %1.</translation>
    </message>
    <message>
        <source>Сейчас колонии ничто не грозит.</source>
        <translation>Nothing threatens the colony now.</translation>
    </message>
    <message numerus="yes">
        <source>Советник даёт %n советов:</source>
        <translation>
            <numerusform>The adviser has %n warning:</numerusform>
            <numerusform>The adviser has %n warnings:</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1» → «%2»</source>
        <translation>&quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
</context>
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
    <message>
        <source>Запуск: olmara [--seed N] [--game ФАЙЛ | --continue] [--chronicle] [--language ЯЗЫК]
Ольмара: пошаговая игра о колонии в одном окне.
Картинки игра читает из папки Image в рабочей папке; где её нет,
из папки Image рядом с программой, как её держит сборка; иначе
из установленных, %1 от папки программы
(/usr/share/olmara/Image для /usr/games/olmara).

  --seed N    начать случайные числа с N (от 0 до 18446744073709551615), чтобы
              игру можно было сыграть снова; без него зерно — время суток
              в миллисекундах от полуночи, UTC
  --game ФАЙЛ хранить колонию в ФАЙЛе: если он есть, игра идёт дальше ровно
              с того места, где сохранена, иначе ФАЙЛ (и его папка) создаётся
              при первом сохранении; игра сохраняется после каждого действия,
              кроме нажатий внутри открытой панели, и при закрытии окна;
              с уже существующим ФАЙЛом --seed не действует
  --continue  то же с файлом colony.olmara в папке данных игры
              (~/.local/share/olmara/ в Linux)
  --chronicle открыть летопись колонии рядом с игрой при запуске;
              F2 в окне игры открывает её в любое время
  --language ЯЗЫК  язык игры: ru (русский, по умолчанию, каким бы ни был язык
              системы) или en (английский); сохранённая колония открывается
              на любом
  --help      показать этот текст и выйти
  --version   показать версию и выйти

Зерно случайных чисел печатается в стандартный поток ошибок при запуске.
</source>
        <translation>Usage: olmara [--seed N] [--game FILE | --continue] [--chronicle] [--language LANG]
Ольмара: a turn-based colony game, played in one window.
Its pictures are read from the folder Image in the working folder; where there
is none, from the folder Image beside this program, as a build keeps it; else
from the installed ones, %1 from the folder of this
program (/usr/share/olmara/Image for /usr/games/olmara).

  --seed N    start the random numbers from N (0 to 18446744073709551615),
              so that a game can be played again; without it the seed is
              the time of day in milliseconds since midnight, UTC
  --game FILE keep the colony in FILE: if FILE exists the game goes on
              exactly where it was saved, else FILE (and its folder) is
              made at the first save; the game saves after every action
              but the presses inside an open panel, and when the window
              closes; with an existing FILE --seed is not used
  --continue  the same with the file colony.olmara in the game&apos;s data
              folder (~/.local/share/olmara/ on Linux)
  --chronicle open the chronicle of the colony beside the game at start-up;
              F2 in the game&apos;s window opens it at any time
  --language LANG  the language of the game: ru (Russian, the default,
              whatever the system&apos;s language) or en (English); a kept
              colony opens in either
  --help      show this text and exit
  --version   show the version and exit

The seed used is printed on standard error at start-up.
</translation>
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
</context>
<context>
    <name>keys</name>
    <message>
        <source>открыть меню</source>
        <translation>open the menus</translation>
    </message>
    <message>
        <source>выбрать клетку на карте</source>
        <translation>choose a cell of the map</translation>
    </message>
    <message>
        <source>нажать выбранную клетку</source>
        <translation>press the chosen cell</translation>
    </message>
    <message>
        <source>отменить выбранную команду</source>
        <translation>cancel the chosen command</translation>
    </message>
    <message>
        <source>прожить год (Х О Д)</source>
        <translation>pass the year (T U R N)</translation>
    </message>
    <message>
        <source>%1, когда карта в фокусе (до неё доходят клавишей Tab)</source>
        <translation>%1, while the map has the focus (Tab takes it there)</translation>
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
        <source>%1 — прожила %2, отложена %3</source>
        <translation>%1 - lived %2, put aside %3</translation>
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
        <source>Прежняя колония, прожившая %1, отложена в хранилище браузера под именем «%2»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</source>
        <translation>The previous colony, which lived %1, is put aside in the browser&apos;s storage as &quot;%2&quot;: you can open it, save it to a file or delete it in the list &quot;Colonies put aside&quot; under the window.</translation>
    </message>
    <message>
        <source>Прежняя колония, прожившая %1, отложена под именем «%2» только в этой вкладке: %3. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</source>
        <translation>The previous colony, which lived %1, is put aside as &quot;%2&quot; in this tab only: %3. Once the tab is closed it is lost; save it to a file in the list &quot;Colonies put aside&quot; under the window.</translation>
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
</context>
<context>
    <name>spoken</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, столбец %2, ряд %3</source>
        <translation>%1, column %2, row %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, ещё %n год</source>
        <translation>
            <numerusform>%1, %n year left</numerusform>
            <numerusform>%1, %n years left</numerusform>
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
