<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>El compañero de carrera del juego de mesa de ciclismo</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (%1).</translation>
    </message>
    <message>
        <source>Made by the Pelorama developers, with Qt and the DejaVu fonts.</source>
        <translation>Hecho por los desarrolladores de Pelorama, con Qt y las fuentes DejaVu.</translation>
    </message>
    <message>
        <source>GAMES ARE KEPT IN</source>
        <translation>LAS PARTIDAS SE GUARDAN EN</translation>
    </message>
</context>
<context>
    <name>MenuScene</name>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>El compañero de carrera del juego de mesa de ciclismo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MenuSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ASPECTO</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting.</source>
        <translation>Como lo tenga el sistema.</translation>
    </message>
    <message>
        <source>Saves, reports and the journal stay as they are in every language.</source>
        <translation>Las partidas guardadas, los informes y el diario no cambian con el idioma.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: light now.</source>
        <translation>Como lo tenga el sistema: ahora claro.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: dark now.</source>
        <translation>Como lo tenga el sistema: ahora oscuro.</translation>
    </message>
    <message>
        <source>Always light, whatever the system&apos;s setting.</source>
        <translation>Siempre claro, diga lo que diga el sistema.</translation>
    </message>
    <message>
        <source>Always dark, whatever the system&apos;s setting.</source>
        <translation>Siempre oscuro, diga lo que diga el sistema.</translation>
    </message>
</context>
</TS>
