<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Il compagno di gara del gioco da tavolo di ciclismo</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Software libero sotto la GNU General Public License, versione 3 o successiva (%1).</translation>
    </message>
    <message>
        <source>Made by the Pelorama developers, with Qt and the DejaVu fonts.</source>
        <translation>Realizzato dagli sviluppatori di Pelorama, con Qt e i caratteri DejaVu.</translation>
    </message>
    <message>
        <source>GAMES ARE KEPT IN</source>
        <translation>LE PARTITE SONO SALVATE IN</translation>
    </message>
</context>
<context>
    <name>MenuScene</name>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Il compagno di gara del gioco da tavolo di ciclismo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partite salvate</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>MenuSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ASPETTO</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting.</source>
        <translation>Come l&apos;impostazione del sistema.</translation>
    </message>
    <message>
        <source>Saves, reports and the journal stay as they are in every language.</source>
        <translation>Salvataggi, resoconti e registro restano uguali in ogni lingua.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: light now.</source>
        <translation>Come l&apos;impostazione del sistema: ora chiaro.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: dark now.</source>
        <translation>Come l&apos;impostazione del sistema: ora scuro.</translation>
    </message>
    <message>
        <source>Always light, whatever the system&apos;s setting.</source>
        <translation>Sempre chiaro, qualunque sia l&apos;impostazione del sistema.</translation>
    </message>
    <message>
        <source>Always dark, whatever the system&apos;s setting.</source>
        <translation>Sempre scuro, qualunque sia l&apos;impostazione del sistema.</translation>
    </message>
</context>
</TS>
