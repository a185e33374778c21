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
