<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Koersmaatje voor het wielerbordspel</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later (%1).</translation>
    </message>
    <message>
        <source>Made by the Pelorama developers, with Qt and the DejaVu fonts.</source>
        <translation>Gemaakt door de ontwikkelaars van Pelorama, met Qt en de DejaVu-lettertypen.</translation>
    </message>
    <message>
        <source>GAMES ARE KEPT IN</source>
        <translation>SPELLEN STAAN IN</translation>
    </message>
</context>
<context>
    <name>MenuScene</name>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Koersmaatje voor het wielerbordspel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Opgeslagen spellen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>MenuSheet</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>WEERGAVE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting.</source>
        <translation>Zoals het systeem het instelt.</translation>
    </message>
    <message>
        <source>Saves, reports and the journal stay as they are in every language.</source>
        <translation>Opslagbestanden, verslagen en het logboek blijven in elke taal hetzelfde.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: light now.</source>
        <translation>Zoals het systeem het instelt: nu licht.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: dark now.</source>
        <translation>Zoals het systeem het instelt: nu donker.</translation>
    </message>
    <message>
        <source>Always light, whatever the system&apos;s setting.</source>
        <translation>Altijd licht, wat het systeem ook zegt.</translation>
    </message>
    <message>
        <source>Always dark, whatever the system&apos;s setting.</source>
        <translation>Altijd donker, wat het systeem ook zegt.</translation>
    </message>
</context>
</TS>
