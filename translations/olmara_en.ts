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
    <name>chronicle</name>
    <message>
        <source>Летопись колонии не открывается: %1</source>
        <translation>The colony&apos;s chronicle will not open: %1</translation>
    </message>
    <message>
        <source>Летопись колонии</source>
        <translation>Colony chronicle</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Жители</source>
        <translation>Colonists</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>летопись.csv</source>
        <translation>chronicle.csv</translation>
    </message>
    <message>
        <source>Все годы</source>
        <translation>All years</translation>
    </message>
    <message>
        <source>год</source>
        <translation>year</translation>
    </message>
    <message>
        <source>Люди</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Запасы</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Рождения и смерти</source>
        <translation>Births and deaths</translation>
    </message>
    <message>
        <source>жители</source>
        <translation>population</translation>
    </message>
    <message>
        <source>дети</source>
        <translation>children</translation>
    </message>
    <message>
        <source>свободные</source>
        <translation>free</translation>
    </message>
    <message>
        <source>БОМЖи</source>
        <translation>homeless</translation>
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
        <source>родилось</source>
        <translation>born</translation>
    </message>
    <message>
        <source>умерло от старости</source>
        <translation>died of old age</translation>
    </message>
    <message>
        <source>умерло от голода</source>
        <translation>died of hunger</translation>
    </message>
    <message>
        <source>от голода</source>
        <translation>of hunger</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Живых</source>
        <translation>Living</translation>
    </message>
    <message>
        <source>Детей</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Свободных</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>БОМЖей</source>
        <translation>Homeless</translation>
    </message>
    <message>
        <source>Родилось</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Умерло</source>
        <translation>Died</translation>
    </message>
    <message>
        <source>Умерло
от старости</source>
        <translation>Died
of old age</translation>
    </message>
    <message>
        <source>Умерло
от голода</source>
        <translation>Died
of hunger</translation>
    </message>
    <message>
        <source>Еда</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Камень</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Шкуры</source>
        <translation>Hides</translation>
    </message>
    <message>
        <source>Дома</source>
        <translation>Houses</translation>
    </message>
    <message>
        <source>Закрома</source>
        <translation>Granaries</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Сторожки</source>
        <translation>Lodges</translation>
    </message>
    <message>
        <source>Лесопилки</source>
        <translation>Sawmills</translation>
    </message>
    <message>
        <source>Каменоломни</source>
        <translation>Quarries</translation>
    </message>
    <message>
        <source> — год %1: </source>
        <translation> — year %1: </translation>
    </message>
    <message>
        <source>Последние %1 лет</source>
        <translation>Last %1 years</translation>
    </message>
    <message>
        <source>В летописи пока нет ни одного года.</source>
        <translation>The chronicle has no years yet.</translation>
    </message>
    <message>
        <source>Годы %1 из %2</source>
        <translation>Years %1 of %2</translation>
    </message>
    <message>
        <source>Колесо мыши — масштаб, перетаскивание — сдвиг.</source>
        <translation>The mouse wheel zooms, a drag moves.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Пол</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Занятие</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Жив или похоронен</source>
        <translation>Alive or buried</translation>
    </message>
    <message>
        <source>женщина</source>
        <translation>woman</translation>
    </message>
    <message>
        <source>мужчина</source>
        <translation>man</translation>
    </message>
    <message>
        <source>есть</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>только живые</source>
        <translation>living only</translation>
    </message>
    <message>
        <source>только БОМЖи</source>
        <translation>homeless only</translation>
    </message>
    <message>
        <source>любое</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Занятие:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Всего жило: %1 · живых: %2 · из них БОМЖей: %3 · в списке: %4</source>
        <translation>Ever lived: %1 · living: %2 · homeless among them: %3 · listed: %4</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в файл %1: %2. Прежний файл с этим именем, если он был, не тронут.</source>
        <translation>Could not save the table to the file %1: %2. An earlier file of that name, if there was one, is untouched.</translation>
    </message>
    <message>
        <source>Вернуться в этот год</source>
        <translation>Return to this year</translation>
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
        <source>olmara: после --verify нужен файл колонии; см. olmara --help</source>
        <translation>olmara: --verify needs a colony&apos;s file; see olmara --help</translation>
    </message>
    <message>
        <source>Запуск: olmara [--seed N] [--game ФАЙЛ | --continue] [--chronicle] [--language ЯЗЫК]
        olmara --verify ФАЙЛ [--language ЯЗЫК]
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
  --verify ФАЙЛ  проверить сохранённую колонию без окна: сыграть её журнал
              команд заново от основания и сказать одной строкой, приходит ли
              он к сохранённой колонии (код выхода 0), с какой команды расходится
              (1) или почему файл не прочитать (2)
  --help      показать этот текст и выйти
  --version   показать версию и выйти

Зерно случайных чисел печатается в стандартный поток ошибок при запуске.
</source>
        <translation>Usage: olmara [--seed N] [--game FILE | --continue] [--chronicle] [--language LANG]
       olmara --verify FILE [--language LANG]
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
  --verify FILE  check a kept colony without a window: play its journal of
              commands again from the founding and say in one line whether
              it arrives at the kept colony (exit status 0), from which
              command it parts (1) or why the file cannot be read (2)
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
    <name>guide</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%n лет</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дерева</source>
        <translation>
            <numerusform>%n wood</numerusform>
            <numerusform>%n wood</numerusform>
        </translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Wood</translation>
    </message>
    <message numerus="yes">
        <source>%n камня</source>
        <translation>
            <numerusform>%n stone</numerusform>
            <numerusform>%n stone</numerusform>
        </translation>
    </message>
    <message>
        <source>Камень</source>
        <translation>Stone</translation>
    </message>
    <message numerus="yes">
        <source>%n шкур</source>
        <translation>
            <numerusform>%n hide</numerusform>
            <numerusform>%n hides</numerusform>
        </translation>
    </message>
    <message>
        <source>Шкуры</source>
        <translation>Hides</translation>
    </message>
    <message numerus="yes">
        <source>%n еды</source>
        <translation>
            <numerusform>%n food</numerusform>
            <numerusform>%n food</numerusform>
        </translation>
    </message>
    <message>
        <source>Еда</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>ничего</source>
        <translation>nothing</translation>
    </message>
    <message numerus="yes">
        <source>%1–%n лет</source>
        <translation>
            <numerusform>%1–%n year</numerusform>
            <numerusform>%1–%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Умерших за год: N чел</source>
        <translation>N people died this year</translation>
    </message>
    <message>
        <source>Родилось: N чел</source>
        <translation>N children were born</translation>
    </message>
    <message>
        <source>Прослужит N лет</source>
        <translation>Lasts N more years</translation>
    </message>
    <message>
        <source>Возраст N лет</source>
        <translation>Age: N years</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Постройки</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Год за годом</source>
        <translation>Year by year</translation>
    </message>
    <message>
        <source>Рождения</source>
        <translation>Births</translation>
    </message>
    <message>
        <source>Счётчики</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Окно постройки</source>
        <translation>The building window</translation>
    </message>
    <message>
        <source>Перепись</source>
        <translation>The census</translation>
    </message>
    <message>
        <source>Клавиши и советы</source>
        <translation>Keys and advice</translation>
    </message>
    <message>
        <source>Вы — староста колонии на карте %1 × %2 клеток. Колонию основывает команда %3; она же в любой день начинает всё заново.</source>
        <translation>You are the elder of a colony on a map of %1 × %2 cells. The command %3 founds the colony; on any day it also starts everything over.</translation>
    </message>
    <message>
        <source>Стройка идёт в два шага. Выберите постройку в меню %1: если всех её запасов хватает, журнал попросит указать место, и постройка встанет на пустую клетку, по которой вы щёлкнете. Если чего-то не хватает, журнал скажет %2 Какого запаса не хватило, видно по ценам в разделе %3. Цена проверяется, когда команда выбрана, а списывается, когда постройка встаёт на клетку: если между ними прошёл год, запас может уйти в минус.</source>
        <translation>Building takes two steps. Choose a building in the %1 menu: if there is enough of everything it costs, the log asks for a place, and the building goes up on the empty cell you click. If anything is short, the log says %2 Which store fell short shows in the prices in the section %3. The price is checked when the command is chosen and taken when the building goes on its cell: if a year passed in between, a store can go below zero.</translation>
    </message>
    <message>
        <source>%1 и щелчок по постройке сносят её: ничего не возвращается, а её работники становятся свободными. %2 отменяет выбранную команду. Команда, что ждёт щелчка по карте, пропадает без слов, если за год развалилась хоть одна постройка.</source>
        <translation>%1 and a click on a building pull it down: nothing comes back, and its workers become free. %2 cancels the chosen command. A command waiting for a click on the map is dropped without a word if any building fell apart during the year.</translation>
    </message>
    <message>
        <source>Щелчок по постройке, когда никакая команда не ждёт, открывает её окно (раздел %1). Там %2 ставит на работу свободного взрослого, а %3 снимает работника. Кого именно, решает случай: работник не привязан к постройке, постройка лишь считает, сколько её мест занято, а работники одного ремесла общие на всю колонию.</source>
        <translation>A click on a building while no command waits opens its window (section %1). There %2 puts a free adult to work, and %3 takes a worker off. Which one is up to chance: a worker is not tied to a building, a building only counts how many of its places are taken, and the workers of one trade are shared by the whole colony.</translation>
    </message>
    <message>
        <source>%1 проживает год (раздел %2). Пока открыто окно постройки или перепись, ход и меню недоступны. %3 показывает каждого, кто когда-либо жил в колонии, живых и мёртвых, по порядку рождения.</source>
        <translation>%1 lives through a year (section %2). While a building window or the census is open, the turn and the menus are unavailable. %3 shows everyone who ever lived in the colony, the living and the dead, in order of birth.</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. Даёт жильё %3: пока в домах есть свободное место, новорождённый получает дом. Работников в доме нет, его места — жилые. Когда дом разваливается или его сносят, жильцы остаются с домом, но мест для новорождённых становится на %4 меньше.</source>
        <translation>Price: %1. Lasts %2. Houses %3: while the houses have room, a newborn gets a home. A house has no workers; its places are for living in. When a house falls apart or is pulled down, its residents keep their homes, but there are %4 fewer places for newborns.</translation>
    </message>
    <message>
        <source>домов</source>
        <translation>houses</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. Хранят %3: в конце года еды остаётся не больше, чем вмещают все закрома вместе, остальное пропадает. Без закромов пропадает вся еда, что осталась после года. Закрома, которым остался последний год, ещё хранят урожай этого года. Работников в закромах нет.</source>
        <translation>Price: %1. Lasts %2. Holds %3: at the end of the year no more food is left than all the granaries hold together; the rest spoils. Without granaries, all the food left after the year spoils. A granary in its last year still holds that year&apos;s harvest. A granary has no workers.</translation>
    </message>
    <message>
        <source>закромов</source>
        <translation>granaries</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. %3 для пахарей (%4); каждый пахарь даёт %5 в год. Когда постройка разваливается или её сносят, столько пахарей, сколько мест было занято, становятся свободными.</source>
        <translation>Price: %1. Lasts %2. %3 for ploughmen (%4); each ploughman yields %5 a year. When the building falls apart or is pulled down, as many ploughmen as held its places become free.</translation>
    </message>
    <message>
        <source>полей</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>%1 работает на поле</source>
        <translation>%1 works in a field</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. %3 для охотников (%4); каждый охотник даёт %5 в год, а сама сторожка каждый год даёт %6, даже без охотников. Когда постройка разваливается или её сносят, столько охотников, сколько мест было занято, становятся свободными.</source>
        <translation>Price: %1. Lasts %2. %3 for hunters (%4); each hunter yields %5 a year, and the lodge itself gives %6 a year, even without hunters. When the building falls apart or is pulled down, as many hunters as held its places become free.</translation>
    </message>
    <message>
        <source>сторожек</source>
        <translation>lodges</translation>
    </message>
    <message>
        <source>%1 работает в сторожке</source>
        <translation>%1 works at a lodge</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. %3 для лесорубов (%4); каждый лесоруб даёт %5 в год. Когда постройка разваливается или её сносят, столько лесорубов, сколько мест было занято, становятся свободными.</source>
        <translation>Price: %1. Lasts %2. %3 for woodcutters (%4); each woodcutter yields %5 a year. When the building falls apart or is pulled down, as many woodcutters as held its places become free.</translation>
    </message>
    <message>
        <source>лесопилок</source>
        <translation>sawmills</translation>
    </message>
    <message>
        <source>%1 работает на лесопилке</source>
        <translation>%1 works at a sawmill</translation>
    </message>
    <message>
        <source>Цена: %1. Служит %2. %3 для камнетесов (%4); каждый камнетес даёт %5 в год. Когда постройка разваливается или её сносят, столько камнетесов, сколько мест было занято, становятся свободными.</source>
        <translation>Price: %1. Lasts %2. %3 for stonecutters (%4); each stonecutter yields %5 a year. When the building falls apart or is pulled down, as many stonecutters as held its places become free.</translation>
    </message>
    <message>
        <source>каменоломен</source>
        <translation>quarries</translation>
    </message>
    <message>
        <source>%1 работает в каменоломне</source>
        <translation>%1 works in a quarry</translation>
    </message>
    <message numerus="yes">
        <source>%n жителям</source>
        <translation>
            <numerusform>%n resident</numerusform>
            <numerusform>%n residents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n рабочих мест</source>
        <translation>
            <numerusform>%n workplace</numerusform>
            <numerusform>%n workplaces</numerusform>
        </translation>
    </message>
    <message>
        <source>Постройка</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Мест</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Служит, лет</source>
        <translation>Lasts, years</translation>
    </message>
    <message>
        <source>Работник даёт в год</source>
        <translation>A worker yields a year</translation>
    </message>
    <message>
        <source>Места дома — жильё на %1, а не рабочие места; закрома хранят по %2; сторожка сверх того, что дают охотники, каждый год даёт %3.</source>
        <translation>A house&apos;s places are homes for %1, not workplaces; a granary holds %2; a lodge gives %3 a year on top of what its hunters bring.</translation>
    </message>
    <message numerus="yes">
        <source>%n жителей</source>
        <translation>
            <numerusform>%n resident</numerusform>
            <numerusform>%n residents</numerusform>
        </translation>
    </message>
    <message>
        <source>Постройка сама по себе ничего не даёт: доход идёт от её работников, по столько за каждого (кроме %1, что сторожка даёт и без охотников). Поэтому новое поле ничего не прибавит, пока на старых есть свободные места: ставьте людей туда. Работать может только взрослый (с %2) с домом и без работы; БОМЖи не работают никогда. Дерево, камень и шкуры даёт только своя постройка: если последняя лесопилка развалится, а на новую дерева не хватит, дерева не будет больше никогда.</source>
        <translation>A building by itself gives nothing: the income comes from its workers, so much for each (but for the %1 a lodge gives even without hunters). So a new field adds nothing while the old ones have free places: put people there. Only an adult (%2 or older) with a home and without work can work; the homeless never work. Wood, stone and hides come only from their own building: if the last sawmill falls apart and there is not enough wood for a new one, there will never be wood again.</translation>
    </message>
    <message>
        <source>%1 и больше</source>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>%1 проживает год, всегда в одном порядке:</source>
        <translation>%1 lives through a year, always in the same order:</translation>
    </message>
    <message>
        <source>Журнал очищается: после хода в нём только то, что случилось за этот год.</source>
        <translation>The log is cleared: after the turn it holds only what happened in that year.</translation>
    </message>
    <message>
        <source>Добыча. Каждое поле, сторожка, лесопилка и каменоломня прибавляет к запасам свой доход, а каждая сторожка ещё %1.</source>
        <translation>Yield. Every field, lodge, sawmill and quarry adds its income to the stores, and every lodge another %1.</translation>
    </message>
    <message>
        <source>Еда. Каждый живой, по порядку рождения, съедает свой паёк (таблица ниже); возраст берётся тот, что был до этого года. Кому еды на весь паёк не хватает, тот не ест ничего и проживёт на %1 меньше; журнал скажет %2 Тот, кто идёт за ним с пайком поменьше, ещё может поесть.</source>
        <translation>Food. Everyone alive, in order of birth, eats their ration (table below); the age that counts is the one before this year. Whoever lacks food for the whole ration eats nothing and will live %1 less; the log says %2 Someone after them with a smaller ration may still eat.</translation>
    </message>
    <message>
        <source>Кража. Если БОМЖей больше %1, они крадут от %2 до %3 еды, если столько есть; журнал скажет %4</source>
        <translation>Theft. If there are more than %1 homeless, they steal %2 to %3 food, if there is that much; the log says %4</translation>
    </message>
    <message>
        <source>Хранение. Еды остаётся не больше %1 на каждые закрома, остальное пропадает: %2 Дерево, камень и шкуры хранятся без предела.</source>
        <translation>Storage. No more than %1 food is kept for each granary; the rest spoils: %2 Wood, stone and hides are stored without limit.</translation>
    </message>
    <message>
        <source>Износ. Каждой постройке остаётся служить на год меньше; та, которой оставался 1 год, разваливается (%1), и её работники становятся свободными.</source>
        <translation>Wear. Every building has a year less to serve; one that had 1 year left falls apart (%1), and its workers become free.</translation>
    </message>
    <message>
        <source>Колонии прибавляется год.</source>
        <translation>The colony grows a year older.</translation>
    </message>
    <message>
        <source>Старение и смерть. Каждый живой стареет на год. В %1 ребёнок становится взрослым без работы (%2); если у него есть дом, он прибавляется к свободным людям. Умирает тот, чей возраст дошёл до срока его жизни (таблица ниже); умершие остаются в переписи. Журнал: %3.</source>
        <translation>Ageing and death. Everyone alive grows a year older. At %1 of age a child becomes an adult without work (%2); one with a home joins the free people. Whoever reaches the end of their lifespan dies (table below); the dead stay in the census. Log: %3.</translation>
    </message>
    <message>
        <source>Рождения (ниже). Журнал: %1.</source>
        <translation>Births (below). Log: %1.</translation>
    </message>
    <message>
        <source>Если не осталось ни одного живого, журнал скажет %1 Годы всё равно идут дальше.</source>
        <translation>If nobody is left alive, the log says %1 The years go on all the same.</translation>
    </message>
    <message>
        <source>Паёк на год:</source>
        <translation>Rations for a year:</translation>
    </message>
    <message>
        <source>с домом</source>
        <translation>with a home</translation>
    </message>
    <message>
        <source>БОМЖ</source>
        <translation>homeless</translation>
    </message>
    <message>
        <source>взрослый, с %1</source>
        <translation>adult, %1 or older</translation>
    </message>
    <message>
        <source>ребёнок, младше %1</source>
        <translation>child, under %1</translation>
    </message>
    <message>
        <source>Срок жизни:</source>
        <translation>Lifespan:</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Живёт</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>основатель колонии</source>
        <translation>a founder of the colony</translation>
    </message>
    <message>
        <source>родившийся с домом</source>
        <translation>born with a home</translation>
    </message>
    <message>
        <source>родившийся БОМЖом</source>
        <translation>born homeless</translation>
    </message>
    <message>
        <source>за каждый голодный год</source>
        <translation>for each hungry year</translation>
    </message>
    <message>
        <source>на %1 меньше</source>
        <translation>%1 less</translation>
    </message>
    <message>
        <source>Рожать может только свободная взрослая женщина: без работы (%1), с домом или без; работающая не рожает. Отцом может быть любой взрослый мужчина. Нужны хотя бы %2 и один мужчина, и считаются те, кто пережил этот год. Сколько детей родится, решает случай, в пределах таблицы:</source>
        <translation>Only a free adult woman can give birth: without work (%1), with a home or without; a working woman bears no children. Any adult man can be a father. It takes at least %2 and one man, and only those who lived through the year count. How many children are born is up to chance, within the table:</translation>
    </message>
    <message numerus="yes">
        <source>%n таких женщин</source>
        <translation>
            <numerusform>%n such woman</numerusform>
            <numerusform>%n such women</numerusform>
        </translation>
    </message>
    <message>
        <source>Свободных женщин</source>
        <translation>Free women</translation>
    </message>
    <message>
        <source>Родится детей</source>
        <translation>Children born</translation>
    </message>
    <message>
        <source>Новорождённый получает дом, пока в домах есть свободное место: мест по %1 в каждом доме, и заняты они всеми живыми, у кого есть дом. Когда места кончились, ребёнок рождается БОМЖом и остаётся им на всю жизнь: живёт %2, ест на %3 больше, никогда не работает и не получит дом, даже если построить новый. Износ или снос дома никого не выгоняет на улицу, но тогда жильцов может стать больше, чем мест, и все новорождённые будут БОМЖами, пока места не освободятся.</source>
        <translation>A newborn gets a home while the houses have room: %1 places in each house, taken by everyone alive who has a home. When the places run out, a child is born homeless and stays so for life: lives %2, eats %3 more, never works and never gets a home, even if a new one is built. A house worn out or pulled down puts nobody on the street, but then there may be more residents than places, and every newborn will be homeless until places free up.</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Что значит</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>строка под картой</source>
        <translation>the line under the map</translation>
    </message>
    <message>
        <source>%1: сколько лет колонии; до первой колонии там %2.</source>
        <translation>%1: how old the colony is; before the first colony it reads %2.</translation>
    </message>
    <message>
        <source>левая колонка, вверху</source>
        <translation>left column, top</translation>
    </message>
    <message>
        <source>сверху вниз: сколько людей живо, запасы еды, дерева, камня и шкур. Запас может быть меньше нуля: цена постройки списывается без новой проверки.</source>
        <translation>top to bottom: how many people are alive, the stores of food, wood, stone and hides. A store can be below zero: a building&apos;s price is taken without a new check.</translation>
    </message>
    <message>
        <source>левая колонка, внизу</source>
        <translation>left column, bottom</translation>
    </message>
    <message>
        <source>сверху вниз: сколько на карте %1.</source>
        <translation>top to bottom: how many %1 stand on the map.</translation>
    </message>
    <message>
        <source>живые дети, младше %1, с домом и без.</source>
        <translation>the children alive, under %1, with a home or without.</translation>
    </message>
    <message>
        <source>взрослые с домом и без работы: только их можно поставить на работу. БОМЖей здесь нет.</source>
        <translation>adults with a home and without work: only they can be put to work. The homeless are not among them.</translation>
    </message>
    <message>
        <source>живые БОМЖи, взрослые и дети.</source>
        <translation>the homeless alive, adults and children.</translation>
    </message>
    <message>
        <source>журнал справа</source>
        <translation>the log on the right</translation>
    </message>
    <message>
        <source>что сделала последняя команда или что случилось за последний год.</source>
        <translation>what the last command did or what happened in the last year.</translation>
    </message>
    <message>
        <source>Если задержать мышь на числе, подсказка скажет, что оно считает.</source>
        <translation>Hold the mouse over a number, and a hint tells what it counts.</translation>
    </message>
    <message>
        <source>заголовок и картинка</source>
        <translation>title and picture</translation>
    </message>
    <message>
        <source>какая это постройка.</source>
        <translation>which building it is.</translation>
    </message>
    <message>
        <source>сколько лет постройка ещё простоит. С одним годом она развалится в ближайший ход.</source>
        <translation>how many years the building will still stand. With one year left it falls apart at the next turn.</translation>
    </message>
    <message>
        <source>у поля, сторожки, лесопилки и каменоломни — рабочие места; у дома — места для жильцов; у закромов мест нет.</source>
        <translation>a field, lodge, sawmill or quarry has workplaces; a house has places for residents; a granary has no places.</translation>
    </message>
    <message>
        <source>сколько рабочих мест занято. У дома здесь всегда 0: эта строка считает работников, а их в доме нет; жильцов домов колония считает вместе, а не по домам.</source>
        <translation>how many workplaces are taken. A house always shows 0 here: this line counts workers, and a house has none; the colony counts the residents of all houses together, not house by house.</translation>
    </message>
    <message>
        <source>снять работника (он станет свободным) и поставить свободного взрослого с домом. Кого, выбирает случай среди всех работников этого ремесла или всех свободных. Для дома и закромов кнопки недоступны.</source>
        <translation>take a worker off (they become free) and put a free adult with a home to work. Which one, chance picks among all the workers of that trade or all the free. For a house and a granary the buttons are unavailable.</translation>
    </message>
    <message>
        <source>сколько постройка даст за год при стольких работниках; у дома и закромов — %1.</source>
        <translation>how much the building yields in a year with that many workers; a house and a granary show %1.</translation>
    </message>
    <message>
        <source>закрывает окно и оставляет работников в постройке. Пока окно открыто, ход и меню недоступны.</source>
        <translation>closes the window and leaves the workers in the building. While the window is open, the turn and the menus are unavailable.</translation>
    </message>
    <message>
        <source>заголовок: в переписи все, кто жил.</source>
        <translation>title: the census holds everyone who has lived.</translation>
    </message>
    <message>
        <source>число между %1 и %2</source>
        <translation>the number between %1 and %2</translation>
    </message>
    <message>
        <source>номер жителя по порядку рождения; первые номера — основатели. Стрелки листают на одного, %1 закрывает перепись.</source>
        <translation>the resident&apos;s number in order of birth; the first numbers are the founders. The arrows turn one at a time, %1 closes the census.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>имя жителя.</source>
        <translation>the resident&apos;s name.</translation>
    </message>
    <message>
        <source>полных лет; %1 — родился в последний год. Умерший сохраняет возраст, в котором умер.</source>
        <translation>full years; %1 means born in the last year. The dead keep the age at which they died.</translation>
    </message>
    <message>
        <source>%1 — взрослый без работы; %2; %3 — младше %4; %5 — умер.</source>
        <translation>%1 — an adult without work; %2; %3 — under %4; %5 — died.</translation>
    </message>
    <message>
        <source>%1 или %2.</source>
        <translation>%1 or %2.</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>есть ли у жителя дом. Это решается при рождении и не меняется никогда.</source>
        <translation>whether the resident has a home. This is settled at birth and never changes.</translation>
    </message>
    <message>
        <source>год смерти; у живых строка пуста.</source>
        <translation>the year of death; empty for the living.</translation>
    </message>
    <message>
        <source>%1 — этот справочник.</source>
        <translation>%1 — this guide.</translation>
    </message>
    <message>
        <source>%1 — летопись колонии: все годы в графиках и в таблице, которую можно сохранить в CSV.</source>
        <translation>%1 — the colony&apos;s chronicle: every year in charts and in a table that can be saved as CSV.</translation>
    </message>
    <message>
        <source>%1 — %2: что грозит колонии и когда. Число после %3 в строке внизу окна игры — сколько советов сейчас.</source>
        <translation>%1 — %2: what threatens the colony and when. The number after %3 in the line at the bottom of the game&apos;s window is how many pieces of advice there are now.</translation>
    </message>
    <message>
        <source>Советы считаются заново после каждого действия, только из того, что есть в колонии; случай в них не участвует, поэтому кражу и число рождений они не угадывают. Совет пропадает, как только перестаёт быть верным. Клетки в советах названы столбцом, слева направо от 1 до %1, и рядом, сверху вниз.</source>
        <translation>The advice is worked out again after every action, only from what is in the colony; chance plays no part in it, so it cannot foresee thefts or how many are born. A piece of advice goes as soon as it stops being true. The advice names a cell by its column, from 1 to %1 left to right, and its row, top to bottom.</translation>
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
    <message>
        <source>отменить последнее действие</source>
        <translation>undo the last action</translation>
    </message>
    <message>
        <source>вернуть отменённое действие</source>
        <translation>redo the action undone</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>Построен дом!</source>
        <translation>A house is built!</translation>
    </message>
    <message>
        <source>Укажите место для постройки дома.</source>
        <translation>Choose a place for the house.</translation>
    </message>
    <message>
        <source>Закрома для хранения урожая построены!</source>
        <translation>The granary for the harvest is built!</translation>
    </message>
    <message>
        <source>Укажите место для постройки закромов.</source>
        <translation>Choose a place for the granary.</translation>
    </message>
    <message>
        <source>Поле распахано, теперь можно выращивать пшеницу!</source>
        <translation>The field is ploughed: now we can grow wheat!</translation>
    </message>
    <message>
        <source>Укажите место для поля.</source>
        <translation>Choose a place for the field.</translation>
    </message>
    <message>
        <source>Сторожка построена, можно отправляться на охоту!</source>
        <translation>The lodge is built: off to the hunt!</translation>
    </message>
    <message>
        <source>Укажите место для постройки сторожки.</source>
        <translation>Choose a place for the lodge.</translation>
    </message>
    <message>
        <source>Теперь у нас есть лесопилка, будем заготавливать лес!</source>
        <translation>Now we have a sawmill: we shall fell timber!</translation>
    </message>
    <message>
        <source>Укажите место для постройки лесопилки.</source>
        <translation>Choose a place for the sawmill.</translation>
    </message>
    <message>
        <source>Ура! Теперь мы можем добывать камень!</source>
        <translation>Hurrah! Now we can quarry stone!</translation>
    </message>
    <message>
        <source>Укажите место для постройки каменоломни.</source>
        <translation>Choose a place for the quarry.</translation>
    </message>
    <message>
        <source>* НАЧАЛО НОВОЙ ИГРЫ *</source>
        <translation>* A NEW GAME BEGINS *</translation>
    </message>
    <message>
        <source>ИТАК! Вы староста этой колонии и теперь все зависит от Вас,будет ли наша колония процветать или придет в упадок...</source>
        <translation>SO! You are the elder of this colony, and now it is all up to you whether our colony thrives or falls into decline...</translation>
    </message>
    <message>
        <source>Ну, а мы простые крестьяне готовы выполнять Ваши распоряжения.</source>
        <translation>As for us, we are simple peasants, ready to carry out your orders.</translation>
    </message>
    <message>
        <source>Не хватает ресурсов на постройку.</source>
        <translation>Not enough resources to build that.</translation>
    </message>
    <message>
        <source>Команда отменена!</source>
        <translation>Command cancelled!</translation>
    </message>
    <message>
        <source>Щелкните мышкой на объкте, который хотите разрушить</source>
        <translation>Click the building you want to demolish</translation>
    </message>
    <message>
        <source>Постройка разрушена!</source>
        <translation>The building is demolished!</translation>
    </message>
    <message>
        <source>Людям не хватает еды! Продолжительность жизни снижается!</source>
        <translation>People are short of food! Their lives grow shorter!</translation>
    </message>
    <message>
        <source>Часть продовольствия похищена БОМЖами...</source>
        <translation>The homeless have stolen some of the food...</translation>
    </message>
    <message>
        <source>Часть продовольствия пропала, так как негде хранить.</source>
        <translation>Some of the food has spoiled: there is nowhere to store it.</translation>
    </message>
    <message>
        <source>Наша колония вымерла...</source>
        <translation>Our colony has died out...</translation>
    </message>
    <message>
        <source>Колония дожила до последнего года, который может счесть игра: ходов больше не будет.</source>
        <translation>The colony has lived to the last year the game can count: there will be no more turns.</translation>
    </message>
    <message numerus="yes">
        <source>Умерших за год: %n чел</source>
        <translation>
            <numerusform>%n person died this year</numerusform>
            <numerusform>%n people died this year</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Родилось: %n чел</source>
        <translation>
            <numerusform>%n child was born</numerusform>
            <numerusform>%n children were born</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>names</name>
    <message>
        <source>Аня</source>
        <translation>Anya</translation>
    </message>
    <message>
        <source>Маша</source>
        <translation>Masha</translation>
    </message>
    <message>
        <source>Миля</source>
        <translation>Milya</translation>
    </message>
    <message>
        <source>Соня</source>
        <translation>Sonya</translation>
    </message>
    <message>
        <source>Лена</source>
        <translation>Lena</translation>
    </message>
    <message>
        <source>Таня</source>
        <translation>Tanya</translation>
    </message>
    <message>
        <source>Катя</source>
        <translation>Katya</translation>
    </message>
    <message>
        <source>Света</source>
        <translation>Sveta</translation>
    </message>
    <message>
        <source>Саша</source>
        <translation>Sasha</translation>
    </message>
    <message>
        <source>Женя</source>
        <translation>Zhenya</translation>
    </message>
    <message>
        <source>Миша</source>
        <translation>Misha</translation>
    </message>
    <message>
        <source>Алёша</source>
        <translation>Alyosha</translation>
    </message>
    <message>
        <source>Андрей</source>
        <translation>Andrei</translation>
    </message>
    <message>
        <source>Рома</source>
        <translation>Roma</translation>
    </message>
    <message>
        <source>Ваня</source>
        <translation>Vanya</translation>
    </message>
    <message>
        <source>Вова</source>
        <translation>Vova</translation>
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
    <message>
        <source>карта колонии</source>
        <translation>the colony&apos;s map</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>reasons</name>
    <message>
        <source>%1: ожидалось «%2» или «%3»</source>
        <translation>%1: expected &quot;%2&quot; or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: ожидалось «%2», «%3» или «%4»</source>
        <translation>%1: expected &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, а в остатке файла места не больше чем на %3</source>
        <translation>%1: %2, but the rest of the file has room for no more than %3</translation>
    </message>
    <message>
        <source>ожидалась клетка %1,%2</source>
        <translation>cell %1,%2 expected</translation>
    </message>
    <message>
        <source>живой колонист достиг срока жизни</source>
        <translation>a living colonist has reached the end of the lifespan</translation>
    </message>
    <message>
        <source>колонист умер, не достигнув срока жизни</source>
        <translation>a colonist died before the end of the lifespan</translation>
    </message>
    <message>
        <source>год %1 не следует за годом %2</source>
        <translation>year %1 does not follow year %2</translation>
    </message>
    <message>
        <source>год %1 в летописи: %2</source>
        <translation>year %1 of the chronicle: %2</translation>
    </message>
    <message>
        <source>счётчик %1</source>
        <translation>counter %1</translation>
    </message>
    <message>
        <source>столбец</source>
        <translation>column</translation>
    </message>
    <message>
        <source>ряд</source>
        <translation>row</translation>
    </message>
    <message>
        <source>вид постройки</source>
        <translation>kind of building</translation>
    </message>
    <message>
        <source>лет службы</source>
        <translation>years of service</translation>
    </message>
    <message>
        <source>мест</source>
        <translation>places</translation>
    </message>
    <message>
        <source>занято</source>
        <translation>places taken</translation>
    </message>
    <message>
        <source>доход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>название</source>
        <translation>title</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>пол</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>возраст</source>
        <translation>age</translation>
    </message>
    <message>
        <source>срок жизни</source>
        <translation>lifespan</translation>
    </message>
    <message>
        <source>занятие</source>
        <translation>job</translation>
    </message>
    <message>
        <source>бездомный</source>
        <translation>homeless</translation>
    </message>
    <message>
        <source>жив</source>
        <translation>alive</translation>
    </message>
    <message>
        <source>год похорон</source>
        <translation>year of burial</translation>
    </message>
    <message>
        <source>строка журнала</source>
        <translation>log line</translation>
    </message>
    <message>
        <source>нет текста строки журнала</source>
        <translation>a log line without its text</translation>
    </message>
    <message>
        <source>мест в домах</source>
        <translation>places in houses</translation>
    </message>
    <message>
        <source>живущих в домах</source>
        <translation>living in houses</translation>
    </message>
    <message>
        <source>команда</source>
        <translation>command</translation>
    </message>
    <message>
        <source>режим начала</source>
        <translation>start mode</translation>
    </message>
    <message>
        <source>номер переписи</source>
        <translation>census number</translation>
    </message>
    <message>
        <source>занято в окне</source>
        <translation>places taken in the dialog</translation>
    </message>
    <message>
        <source>доход в окне</source>
        <translation>income in the dialog</translation>
    </message>
    <message>
        <source>состояние случайных чисел</source>
        <translation>state of the random numbers</translation>
    </message>
    <message>
        <source>панель</source>
        <translation>panel</translation>
    </message>
    <message>
        <source>кнопки</source>
        <translation>buttons</translation>
    </message>
    <message>
        <source>колонистов</source>
        <translation>colonists</translation>
    </message>
    <message>
        <source>строк журнала</source>
        <translation>log lines</translation>
    </message>
    <message>
        <source>лет летописи</source>
        <translation>years of the chronicle</translation>
    </message>
    <message>
        <source>имени «%1» нет среди мужских имён игры</source>
        <translation>the game has no man&apos;s name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>имени «%1» нет среди женских имён игры</source>
        <translation>the game has no woman&apos;s name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>занятия «%1» в игре нет</source>
        <translation>the game has no job &quot;%1&quot;</translation>
    </message>
    <message>
        <source>название «%1» не у постройки этого вида</source>
        <translation>the title &quot;%1&quot; is not of this kind of building</translation>
    </message>
    <message>
        <source>такой строки игра в журнал не пишет: «%1»</source>
        <translation>the game never writes such a line in the log: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>построек «%1»</source>
        <translation>buildings &quot;%1&quot;</translation>
    </message>
    <message>
        <source>год</source>
        <translation>year</translation>
    </message>
    <message>
        <source>живых</source>
        <translation>living</translation>
    </message>
    <message>
        <source>детей</source>
        <translation>children</translation>
    </message>
    <message>
        <source>свободных</source>
        <translation>free</translation>
    </message>
    <message>
        <source>бездомных</source>
        <translation>homeless</translation>
    </message>
    <message>
        <source>родилось</source>
        <translation>born</translation>
    </message>
    <message>
        <source>умерло от старости</source>
        <translation>died of old age</translation>
    </message>
    <message>
        <source>умерло от голода</source>
        <translation>died of hunger</translation>
    </message>
    <message>
        <source>еды</source>
        <translation>food</translation>
    </message>
    <message>
        <source>дерева</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>камня</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>шкур</source>
        <translation>hides</translation>
    </message>
    <message>
        <source>детей %1 и бездомных %2 больше, чем живых %3</source>
        <translation>more children (%1) or homeless (%2) than living (%3)</translation>
    </message>
    <message>
        <source>свободных %1 больше, чем взрослых с домом</source>
        <translation>more free (%1) than adults with a home</translation>
    </message>
    <message>
        <source>родилось %1, а детей %2</source>
        <translation>born: %1, but children: %2</translation>
    </message>
    <message>
        <source>умерших больше, чем игра может счесть</source>
        <translation>more dead than the game can count</translation>
    </message>
    <message>
        <source>построек %1, а клеток %2</source>
        <translation>buildings: %1, but cells: %2</translation>
    </message>
    <message>
        <source>до начала игры колонистов нет, а записано %1</source>
        <translation>no colonists before the game starts, but the file has %1</translation>
    </message>
    <message>
        <source>в начатой игре нет ни одного колониста</source>
        <translation>a game under way without a single colonist</translation>
    </message>
    <message>
        <source>до начала игры журнал пуст, а записано строк: %1</source>
        <translation>the log is empty before the game starts, but the file has lines: %1</translation>
    </message>
    <message>
        <source>в журнале строк %1, а игра хранит не больше %2</source>
        <translation>lines in the log: %1, but the game keeps no more than %2</translation>
    </message>
    <message>
        <source>до начала игры летопись пуста, а записано лет: %1</source>
        <translation>the chronicle is empty before the game starts, but the file has years: %1</translation>
    </message>
    <message>
        <source>в начатой игре летопись пуста</source>
        <translation>a game under way with an empty chronicle</translation>
    </message>
    <message>
        <source>лет летописи %1, а колонии лет %2</source>
        <translation>years in the chronicle: %1, but the colony&apos;s year is %2</translation>
    </message>
    <message>
        <source>летопись кончается годом %1, а колонии лет %2</source>
        <translation>the chronicle ends with year %1, but the colony&apos;s year is %2</translation>
    </message>
    <message>
        <source>номер переписи %1 вне записей колонии</source>
        <translation>census number %1 is past the colony&apos;s records</translation>
    </message>
    <message>
        <source>до начала игры нет ни команды, ни открытой панели</source>
        <translation>before the game starts there is no command and no open panel</translation>
    </message>
    <message>
        <source>выбрана половина клетки</source>
        <translation>half a cell is selected</translation>
    </message>
    <message>
        <source>перепись открыта без записей</source>
        <translation>the census is open with no records</translation>
    </message>
    <message>
        <source>окно постройки открыто без выбранной клетки</source>
        <translation>the building dialog is open with no cell selected</translation>
    </message>
    <message>
        <source>окно постройки открыто на пустой клетке</source>
        <translation>the building dialog is open on an empty cell</translation>
    </message>
    <message>
        <source>окно постройки открыто, а команда стройки ждёт</source>
        <translation>the building dialog is open while a building command waits</translation>
    </message>
    <message>
        <source>кнопки «%1» и «%2» не по виду постройки</source>
        <translation>the &quot;%1&quot; and &quot;%2&quot; buttons do not suit the kind of building</translation>
    </message>
    <message>
        <source>кнопки «%1» и «%2» выключены без окна постройки</source>
        <translation>the &quot;%1&quot; and &quot;%2&quot; buttons are off with no building dialog</translation>
    </message>
    <message>
        <source>лишняя запись перед контрольной суммой</source>
        <translation>an extra record before the checksum</translation>
    </message>
    <message>
        <source>файл кончается раньше времени: нет записи «%1»</source>
        <translation>the file ends too early: no record &quot;%1&quot;</translation>
    </message>
    <message>
        <source>лишнее в конце строки</source>
        <translation>something extra at the end of the line</translation>
    </message>
    <message>
        <source>знак, который игра не может показать (код %1)</source>
        <translation>a character the game cannot show (code %1)</translation>
    </message>
    <message>
        <source>не текст UTF-8 или знак, который игра не может показать</source>
        <translation>not UTF-8 text, or a character the game cannot show</translation>
    </message>
    <message>
        <source>не текст UTF-8</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>знак, который игра не может показать</source>
        <translation>a character the game cannot show</translation>
    </message>
    <message>
        <source>текст длиннее %1 знаков</source>
        <translation>a text longer than %1 characters</translation>
    </message>
    <message>
        <source>ожидалась запись «%1»</source>
        <translation>record &quot;%1&quot; expected</translation>
    </message>
    <message>
        <source>%1: число вне допустимого, %2</source>
        <translation>%1: a number out of range, %2</translation>
    </message>
    <message>
        <source>%1: не число, «%2»</source>
        <translation>%1: not a number, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 вне допустимого, от %3 до %4</source>
        <translation>%1: %2 out of range, from %3 to %4</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: не число от 0 до %2, «%3»</source>
        <translation>%1: not a number from 0 to %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>нет поля «%1» в кавычках</source>
        <translation>no field &quot;%1&quot; in quotes</translation>
    </message>
    <message>
        <source>%1: нет закрывающей кавычки</source>
        <translation>%1: no closing quote</translation>
    </message>
    <message>
        <source>x нажатия</source>
        <translation>x of the press</translation>
    </message>
    <message>
        <source>y нажатия</source>
        <translation>y of the press</translation>
    </message>
    <message>
        <source>%1: такой команды игра не знает, «%2»</source>
        <translation>%1: the game knows no such command, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>команда журнала</source>
        <translation>command of the journal</translation>
    </message>
    <message>
        <source>год начала журнала</source>
        <translation>the journal&apos;s first year</translation>
    </message>
    <message>
        <source>начало журнала</source>
        <translation>the journal&apos;s start</translation>
    </message>
    <message>
        <source>случайные числа основания</source>
        <translation>the founding&apos;s random numbers</translation>
    </message>
    <message>
        <source>столбец при основании</source>
        <translation>column at the founding</translation>
    </message>
    <message>
        <source>ряд при основании</source>
        <translation>row at the founding</translation>
    </message>
    <message>
        <source>занято в окне при основании</source>
        <translation>places taken in the window at the founding</translation>
    </message>
    <message>
        <source>доход в окне при основании</source>
        <translation>yield in the window at the founding</translation>
    </message>
    <message>
        <source>команд журнала</source>
        <translation>commands of the journal</translation>
    </message>
    <message>
        <source>журнал без основания колонии хранит команды</source>
        <translation>a journal without the colony&apos;s founding holds commands</translation>
    </message>
    <message>
        <source>журнал от основания начинается с года %1</source>
        <translation>a journal from the founding begins with year %1</translation>
    </message>
    <message>
        <source>ходов года в журнале %1 от года %2, а колонии лет %3</source>
        <translation>the journal has %1 year turns from year %2, but the colony&apos;s year is %3</translation>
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
    <name>undo</name>
    <message>
        <source>возврат к году %1 не сделан</source>
        <translation>the return to year %1 was not made</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>olmara: «%1» сходится: журнал команд приводит ровно к сохранённой колонии</source>
        <translation>olmara: &apos;%1&apos; holds: its journal of commands arrives exactly at the kept colony</translation>
    </message>
    <message>
        <source>olmara: «%1» не сходится: основание колонии даёт не ту колонию, что сохранена</source>
        <translation>olmara: &apos;%1&apos; does not hold: its founding gives another colony than the kept one</translation>
    </message>
    <message>
        <source>olmara: «%1» не сходится: с команды %2 журнала («j %3») колония идёт не так, как сохранена</source>
        <translation>olmara: &apos;%1&apos; does not hold: from command %2 of its journal (&apos;j %3&apos;) the colony goes otherwise than kept</translation>
    </message>
    <message>
        <source>olmara: «%1» не прочитать: строка %2: %3</source>
        <translation>olmara: &apos;%1&apos; cannot be read: line %2: %3</translation>
    </message>
    <message>
        <source>olmara: «%1» не прочитать: %2</source>
        <translation>olmara: &apos;%1&apos; cannot be read: %2</translation>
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
