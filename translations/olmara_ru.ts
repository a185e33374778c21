<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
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
