<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Le compagnon de course du jeu de cyclisme sur plateau</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure (%1).</translation>
    </message>
    <message>
        <source>Made by the Pelorama developers, with Qt and the DejaVu fonts.</source>
        <translation>Réalisé par les développeurs de Pelorama, avec Qt et les polices DejaVu.</translation>
    </message>
    <message>
        <source>GAMES ARE KEPT IN</source>
        <translation>LES PARTIES SONT RANGÉES DANS</translation>
    </message>
</context>
<context>
    <name>MenuScene</name>
    <message>
        <source>Race companion for the cycling board game</source>
        <translation>Le compagnon de course du jeu de cyclisme sur plateau</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>MenuSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting.</source>
        <translation>Comme le réglage du système.</translation>
    </message>
    <message>
        <source>Saves, reports and the journal stay as they are in every language.</source>
        <translation>Les sauvegardes, les rapports et le journal restent tels quels, quelle que soit la langue.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: light now.</source>
        <translation>Comme le réglage du système : clair pour l&apos;instant.</translation>
    </message>
    <message>
        <source>As the system&apos;s own setting: dark now.</source>
        <translation>Comme le réglage du système : sombre pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Always light, whatever the system&apos;s setting.</source>
        <translation>Toujours clair, quel que soit le réglage du système.</translation>
    </message>
    <message>
        <source>Always dark, whatever the system&apos;s setting.</source>
        <translation>Toujours sombre, quel que soit le réglage du système.</translation>
    </message>
</context>
</TS>
