<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>adviser</name>
    <message numerus="yes">
        <source>%n лет</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шкур</source>
        <translation>
            <numerusform>%n шкура</numerusform>
            <numerusform>%n шкуры</numerusform>
            <numerusform>%n шкур</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1–%n лет</source>
        <translation>
            <numerusform>%1–%n год</numerusform>
            <numerusform>%1–%n года</numerusform>
            <numerusform>%1–%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останутся %n жителей, и каждый проживёт на %4 меньше.</source>
        <translation>
            <numerusform>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останется %n житель, и каждый проживёт на %4 меньше.</numerusform>
            <numerusform>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останутся %n жителя, и каждый проживёт на %4 меньше.</numerusform>
            <numerusform>Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без пайка останутся %n жителей, и каждый проживёт на %4 меньше.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Никто не родится: свободных взрослых женщин после этого года будет %n, а нужно хотя бы %1; работающая женщина не рожает.</source>
        <translation>
            <numerusform>Никто не родится: свободных взрослых женщин после этого года будет %n, а нужно хотя бы %1; работающая женщина не рожает.</numerusform>
            <numerusform>Никто не родится: свободных взрослых женщин после этого года будет %n, а нужно хотя бы %1; работающая женщина не рожает.</numerusform>
            <numerusform>Никто не родится: свободных взрослых женщин после этого года будет %n, а нужно хотя бы %1; работающая женщина не рожает.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n мест</source>
        <translation>
            <numerusform>%n место</numerusform>
            <numerusform>%n места</numerusform>
            <numerusform>%n мест</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n детей</source>
        <translation>
            <numerusform>%n ребёнка</numerusform>
            <numerusform>%n детей</numerusform>
            <numerusform>%n детей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Советник даёт %n советов:</source>
        <translation>
            <numerusform>Советник даёт %n совет:</numerusform>
            <numerusform>Советник даёт %n совета:</numerusform>
            <numerusform>Советник даёт %n советов:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>census</name>
    <message numerus="yes">
        <source>Возраст %n лет</source>
        <translation>
            <numerusform>Возраст %n год</numerusform>
            <numerusform>Возраст %n года</numerusform>
            <numerusform>Возраст %n лет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>guide</name>
    <message numerus="yes">
        <source>%n лет</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дерева</source>
        <translation>
            <numerusform>%n дерева</numerusform>
            <numerusform>%n дерева</numerusform>
            <numerusform>%n дерева</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n камня</source>
        <translation>
            <numerusform>%n камня</numerusform>
            <numerusform>%n камня</numerusform>
            <numerusform>%n камня</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шкур</source>
        <translation>
            <numerusform>%n шкура</numerusform>
            <numerusform>%n шкуры</numerusform>
            <numerusform>%n шкур</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n еды</source>
        <translation>
            <numerusform>%n еды</numerusform>
            <numerusform>%n еды</numerusform>
            <numerusform>%n еды</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1–%n лет</source>
        <translation>
            <numerusform>%1–%n год</numerusform>
            <numerusform>%1–%n года</numerusform>
            <numerusform>%1–%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n жителям</source>
        <translation>
            <numerusform>%n жителю</numerusform>
            <numerusform>%n жителям</numerusform>
            <numerusform>%n жителям</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n рабочих мест</source>
        <translation>
            <numerusform>%n рабочее место</numerusform>
            <numerusform>%n рабочих места</numerusform>
            <numerusform>%n рабочих мест</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n жителей</source>
        <translation>
            <numerusform>%n жителя</numerusform>
            <numerusform>%n жителей</numerusform>
            <numerusform>%n жителей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n таких женщин</source>
        <translation>
            <numerusform>%n такая женщина</numerusform>
            <numerusform>%n такие женщины</numerusform>
            <numerusform>%n таких женщин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kept</name>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, сохранена в файле %1.

Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже или клавиша %3) или запустив игру так:
olmara --game %2</source>
        <translation>
            <numerusform>Прежняя колония, прожившая %n год, сохранена в файле %1.

Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже или клавиша %3) или запустив игру так:
olmara --game %2</numerusform>
            <numerusform>Прежняя колония, прожившая %n года, сохранена в файле %1.

Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже или клавиша %3) или запустив игру так:
olmara --game %2</numerusform>
            <numerusform>Прежняя колония, прожившая %n лет, сохранена в файле %1.

Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже или клавиша %3) или запустив игру так:
olmara --game %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена в файл %1.</source>
        <translation>
            <numerusform>Прежняя колония, прожившая %n год, отложена в файл %1.</numerusform>
            <numerusform>Прежняя колония, прожившая %n года, отложена в файл %1.</numerusform>
            <numerusform>Прежняя колония, прожившая %n лет, отложена в файл %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>год %1, %n жителей</source>
        <translation>
            <numerusform>год %1, %n житель</numerusform>
            <numerusform>год %1, %n жителя</numerusform>
            <numerusform>год %1, %n жителей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>log</name>
    <message numerus="yes">
        <source>Умерших за год: %n чел</source>
        <translation>
            <numerusform>Умерших за год: %n чел</numerusform>
            <numerusform>Умерших за год: %n чел</numerusform>
            <numerusform>Умерших за год: %n чел</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Родилось: %n чел</source>
        <translation>
            <numerusform>Родилось: %n чел</numerusform>
            <numerusform>Родилось: %n чел</numerusform>
            <numerusform>Родилось: %n чел</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>page</name>
    <message numerus="yes">
        <source>%1 — прожила %n лет, отложена %2</source>
        <translation>
            <numerusform>%1 — прожила %n год, отложена %2</numerusform>
            <numerusform>%1 — прожила %n года, отложена %2</numerusform>
            <numerusform>%1 — прожила %n лет, отложена %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена в хранилище браузера под именем «%1»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</source>
        <translation>
            <numerusform>Прежняя колония, прожившая %n год, отложена в хранилище браузера под именем «%1»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</numerusform>
            <numerusform>Прежняя колония, прожившая %n года, отложена в хранилище браузера под именем «%1»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</numerusform>
            <numerusform>Прежняя колония, прожившая %n лет, отложена в хранилище браузера под именем «%1»: её можно открыть, сохранить в файл или удалить в списке «Отложенные колонии» под окном.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прежняя колония, прожившая %n лет, отложена под именем «%1» только в этой вкладке: %2. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</source>
        <translation>
            <numerusform>Прежняя колония, прожившая %n год, отложена под именем «%1» только в этой вкладке: %2. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</numerusform>
            <numerusform>Прежняя колония, прожившая %n года, отложена под именем «%1» только в этой вкладке: %2. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</numerusform>
            <numerusform>Прежняя колония, прожившая %n лет, отложена под именем «%1» только в этой вкладке: %2. Закрыв вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message numerus="yes">
        <source>%1, ещё %n год</source>
        <translation>
            <numerusform>%1, ещё %n год</numerusform>
            <numerusform>%1, ещё %n года</numerusform>
            <numerusform>%1, ещё %n лет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window</name>
    <message numerus="yes">
        <source>Прослужит %n лет</source>
        <translation>
            <numerusform>Прослужит %n год</numerusform>
            <numerusform>Прослужит %n года</numerusform>
            <numerusform>Прослужит %n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ед. еды</source>
        <translation>
            <numerusform>%n ед. еды</numerusform>
            <numerusform>%n ед. еды</numerusform>
            <numerusform>%n ед. еды</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шкур и %1 ед. еды</source>
        <translation>
            <numerusform>%n шкур и %1 ед. еды</numerusform>
            <numerusform>%n шкур и %1 ед. еды</numerusform>
            <numerusform>%n шкур и %1 ед. еды</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дерево</source>
        <translation>
            <numerusform>%n дерево</numerusform>
            <numerusform>%n дерево</numerusform>
            <numerusform>%n дерево</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n камня</source>
        <translation>
            <numerusform>%n камня</numerusform>
            <numerusform>%n камня</numerusform>
            <numerusform>%n камня</numerusform>
        </translation>
    </message>
</context>
</TS>
