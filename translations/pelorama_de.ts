<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Rennbegleiter für das Radsport-Brettspiel</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer (%1).</translation>
    </message>
    <message>
        <source>Made by the Pelorama developers, with Qt and the DejaVu fonts.</source>
        <translation>Von den Pelorama-Entwicklern gemacht, mit Qt und den DejaVu-Schriften.</translation>
    </message>
    <message>
        <source>GAMES ARE KEPT IN</source>
        <translation>SPIELE LIEGEN IN</translation>
    </message>
</context>
<context>
    <name>MenuScene</name>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Rennbegleiter für das Radsport-Brettspiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MenuSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>AUSSEHEN</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting.</source>
        <translation>Wie im System eingestellt.</translation>
    </message>
    <message>
        <source>Saves, reports and the journal stay as they are in every language.</source>
        <translation>Spielstände, Berichte und das Protokoll bleiben in jeder Sprache gleich.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: light now.</source>
        <translation>Wie im System eingestellt: gerade hell.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: dark now.</source>
        <translation>Wie im System eingestellt: gerade dunkel.</translation>
    </message>
    <message>
        <source>Always light, whatever the system&apos;s setting.</source>
        <translation>Immer hell, egal was das System sagt.</translation>
    </message>
    <message>
        <source>Always dark, whatever the system&apos;s setting.</source>
        <translation>Immer dunkel, egal was das System sagt.</translation>
    </message>
</context>
</TS>
