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
    <name>AlreadyOpenWindow</name>
    <message>
        <source>Already open</source>
        <translation>Schon geöffnet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BonusFolded</name>
    <message>
        <source>Back to the timer</source>
        <translation>Zurück zur Rennuhr</translation>
    </message>
    <message>
        <source>Mountain bonus</source>
        <translation>Bergwertung</translation>
    </message>
    <message>
        <source>Intermediate sprint</source>
        <translation>Zwischensprint</translation>
    </message>
    <message>
        <source>SUMMIT</source>
        <translation>GIPFEL</translation>
    </message>
    <message>
        <source>SPRINT</source>
        <translation>SPRINT</translation>
    </message>
    <message>
        <source>CROSSING ORDER</source>
        <translation>REIHENFOLGE DER DURCHFAHRT</translation>
    </message>
    <message>
        <source>%1 1 pt</source>
        <translation>%1 1 Pkt.</translation>
    </message>
    <message>
        <source>%1 %2 pts</source>
        <translation>%1 %2 Pkt.</translation>
    </message>
    <message>
        <source>RIDERS · TAP IN CROSSING ORDER</source>
        <translation>FAHRER · IN DER REIHENFOLGE DER DURCHFAHRT ANTIPPEN</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>%1 · 1 summit</source>
        <translation>%1 · 1 Gipfel</translation>
    </message>
    <message>
        <source>%1 · %2 summits</source>
        <translation>%1 · %2 Gipfel</translation>
    </message>
    <message>
        <source>%1 · 1 sprint</source>
        <translation>%1 · 1 Sprint</translation>
    </message>
    <message>
        <source>%1 · %2 sprints</source>
        <translation>%1 · %2 Sprints</translation>
    </message>
    <message>
        <source>This stage has no bonus of this kind.</source>
        <translation>Diese Etappe hat keine Wertung dieser Art.</translation>
    </message>
    <message>
        <source>Every bonus of this stage is full.</source>
        <translation>Jede Wertung dieser Etappe ist voll.</translation>
    </message>
</context>
<context>
    <name>EndScene</name>
    <message>
        <source>Next stages</source>
        <translation>Nächste Etappen</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Stages to come</source>
        <translation>Kommende Etappen</translation>
    </message>
    <message>
        <source>Starting list</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>Start the stage</source>
        <translation>Etappe starten</translation>
    </message>
    <message>
        <source>Final results</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Stage %1 results</source>
        <translation>Ergebnis der %1. Etappe</translation>
    </message>
    <message>
        <source>1 stage left to race</source>
        <translation>Noch 1 Etappe zu fahren</translation>
    </message>
    <message>
        <source>%1 stages left to race</source>
        <translation>Noch %1 Etappen zu fahren</translation>
    </message>
    <message>
        <source>Stage %1: %2, in the order of the general classification</source>
        <translation>Etappe %1: %2, in der Reihenfolge der Gesamtwertung</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live teilen</translation>
    </message>
</context>
<context>
    <name>FinishFolded</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED</source>
        <translation>SEKUNDEN IN DER MINUTE, IN DER DIE GRUPPE DIE LINIE QUERTE</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Abandon (did not finish)</source>
        <translation>Aufgabe (nicht im Ziel)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>RIDERS WHO ABANDON · TAP EACH ONE</source>
        <translation>FAHRER, DIE AUFGEBEN · JEDEN ANTIPPEN</translation>
    </message>
    <message>
        <source>GROUP AT %1 · TAP IN CROSSING ORDER</source>
        <translation>GRUPPE BEI %1 · IN DER REIHENFOLGE IM ZIEL ANTIPPEN</translation>
    </message>
    <message>
        <source>No rider yet: tap each rider who abandons</source>
        <translation>Noch kein Fahrer: tippe jeden an, der aufgibt</translation>
    </message>
    <message>
        <source>No rider yet: tap them as they crossed</source>
        <translation>Noch kein Fahrer: tippe sie an, wie sie ins Ziel kamen</translation>
    </message>
    <message>
        <source>The group in crossing order: %1</source>
        <translation>Die Gruppe in der Reihenfolge im Ziel: %1</translation>
    </message>
    <message>
        <source>Race clock %1</source>
        <translation>Rennuhr %1</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>AUFG</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Its window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama ist auf diesem Datenordner schon geöffnet:
%1

Sein Fenster wurde nach vorn geholt: mach dort weiter. Ein Fenster zur Zeit hält das Rennen und die Spielstände sicher.</translation>
    </message>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Go on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama ist auf diesem Datenordner schon geöffnet:
%1

Mach in dem Fenster weiter, oder schließe es und starte neu. Ein Fenster zur Zeit hält das Rennen und die Spielstände sicher.</translation>
    </message>
</context>
<context>
    <name>Jersey</name>
    <message>
        <source>General</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
</context>
<context>
    <name>LiveSharePanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live teilen</translation>
    </message>
    <message>
        <source>The standings on every phone at the table</source>
        <translation>Die Wertung auf jedem Telefon am Tisch</translation>
    </message>
    <message>
        <source>Share the race live</source>
        <translation>Das Rennen live teilen</translation>
    </message>
    <message>
        <source>1 device watching</source>
        <translation>1 Gerät schaut zu</translation>
    </message>
    <message>
        <source>%1 devices watching</source>
        <translation>%1 Geräte schauen zu</translation>
    </message>
    <message>
        <source>Off: nobody can open the page.</source>
        <translation>Aus: niemand kann die Seite öffnen.</translation>
    </message>
    <message>
        <source>Cannot share: %1</source>
        <translation>Teilen nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>LoadScene</name>
    <message>
        <source>Saved game</source>
        <translation>Gespeichertes Spiel</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Laufendes Spiel</translation>
    </message>
    <message>
        <source>End of stage %1</source>
        <translation>Ende der Etappe %1</translation>
    </message>
    <message>
        <source>d MMM, HH:mm</source>
        <extracomment>A save&apos;s date and time this year (QDateTime format: d day, MMM month&apos;s short name)</extracomment>
        <translation>d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A save&apos;s date in another year (QDateTime format)</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Newest first · tap a game to resume it</source>
        <translation>Neueste zuerst · tippe ein Spiel an, um weiterzuspielen</translation>
    </message>
    <message>
        <source>No saved games yet.
A game is saved from the game timer.</source>
        <translation>Noch keine gespeicherten Spiele.
Gespeichert wird auf der Rennuhr.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened.

%1 is damaged or not a game. Nothing was changed.</source>
        <translation>Dieses Spiel lässt sich nicht öffnen.

%1 ist beschädigt oder kein Spiel. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>This saved game is no longer there.

%1 has been removed from the saves folder.</source>
        <translation>Dieses Spiel ist nicht mehr da.

%1 wurde aus dem Ordner der Spielstände entfernt.</translation>
    </message>
    <message>
        <source>Unsaved race · Stage %1, turn %2</source>
        <translation>Ungespeichertes Rennen · Etappe %1, Zug %2</translation>
    </message>
    <message>
        <source>The unsaved race</source>
        <translation>Das ungespeicherte Rennen</translation>
    </message>
    <message>
        <source>Unsaved race deleted</source>
        <translation>Ungespeichertes Rennen gelöscht</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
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
    <name>NotificationHandler</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RaceLogFolded</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Rennprotokoll</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (Fortsetzung)</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>ResultsFiles</name>
    <message>
        <source>Individual time</source>
        <translation>Einzelzeitwertung</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>AUFG</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Teamwertung</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Mountain points</source>
        <translation>Bergwertung</translation>
    </message>
    <message>
        <source>Sprint points</source>
        <translation>Punktewertung</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Stage race in %1 stages</source>
        <translation>Etappenrennen in %1 Etappen</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>After stage %1 of %2</source>
        <translation>Nach Etappe %1 von %2</translation>
    </message>
    <message>
        <source>Before stage %1 of %2</source>
        <translation>Vor Etappe %1 von %2</translation>
    </message>
    <message>
        <source>During stage %1 of %2</source>
        <translation>Während Etappe %1 von %2</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Gesamtwertung</translation>
    </message>
    <message>
        <source> · being raced</source>
        <translation> · läuft</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etappe %1: %2</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 Pkt.</translation>
    </message>
</context>
<context>
    <name>ResultsFolded</name>
    <message>
        <source>pts</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time / gap</source>
        <translation>Zeit / Rückstand</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Etappe</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>No rider has crossed the finish line yet.</source>
        <translation>Noch kein Fahrer ist im Ziel.</translation>
    </message>
    <message>
        <source>Team times are counted once a stage is complete.</source>
        <translation>Teamzeiten zählen, sobald eine Etappe fertig ist.</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>No mountain points yet.</source>
        <translation>Noch keine Bergpunkte.</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>No sprint points yet.</source>
        <translation>Noch keine Sprintpunkte.</translation>
    </message>
    <message>
        <source>Export and share</source>
        <translation>Exportieren und teilen</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Gesamtwertung</translation>
    </message>
    <message>
        <source>Current stage</source>
        <translation>Aktuelle Etappe</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etappe %1: %2</translation>
    </message>
    <message>
        <source>General classification after stage %1 of %2</source>
        <translation>Gesamtwertung nach Etappe %1 von %2</translation>
    </message>
    <message>
        <source>General classification during stage %1 of %2</source>
        <translation>Gesamtwertung während Etappe %1 von %2</translation>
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
<context>
    <name>SetupLayout</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the results as</source>
        <translation>Ergebnisse teilen als</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The standings as one image, for a chat</source>
        <translation>Die Wertungen als ein Bild, für den Chat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Every classification, ready to print</source>
        <translation>Jede Wertung, fertig zum Drucken</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>The results report, for a spreadsheet</source>
        <translation>Der Ergebnisbericht, für eine Tabelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StageScene</name>
    <message>
        <source>RACE TYPE</source>
        <translation>RENNART</translation>
    </message>
    <message>
        <source>What do you race today?</source>
        <translation>Was fahren wir heute?</translation>
    </message>
    <message>
        <source>Stage race</source>
        <translation>Etappenrennen</translation>
    </message>
    <message>
        <source>Several stages with a general classification. Pick them in the order you ride them.</source>
        <translation>Mehrere Etappen mit Gesamtwertung. Wähle sie in der Reihenfolge, in der ihr sie fahrt.</translation>
    </message>
    <message>
        <source>Single race</source>
        <translation>Eintagesrennen</translation>
    </message>
    <message>
        <source>One stage, one day: pick the stage and go.</source>
        <translation>Eine Etappe, ein Tag: Etappe wählen und los.</translation>
    </message>
    <message>
        <source>Built-in stage race</source>
        <translation>Fertiges Etappenrennen</translation>
    </message>
    <message>
        <source>Start from a prepared tour: its stages only, in any order you like.</source>
        <translation>Starte mit einer fertigen Rundfahrt: nur ihre Etappen, in beliebiger Reihenfolge.</translation>
    </message>
    <message>
        <source>STAGE RACES</source>
        <translation>ETAPPENRENNEN</translation>
    </message>
    <message>
        <source>Choose a tour, then pick its stages.</source>
        <translation>Wähle eine Rundfahrt, dann ihre Etappen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>AVAILABLE STAGES</source>
        <translation>VERFÜGBARE ETAPPEN</translation>
    </message>
    <message>
        <source>Tap a stage to add it to the race.</source>
        <translation>Tippe eine Etappe an, um sie ins Rennen zu nehmen.</translation>
    </message>
    <message>
        <source>+  Add stage</source>
        <translation>+  Etappe hinzufügen</translation>
    </message>
    <message>
        <source>+  Add all stages in order</source>
        <translation>+  Alle Etappen der Reihe nach</translation>
    </message>
    <message>
        <source>Move the chosen stage earlier</source>
        <translation>Gewählte Etappe nach vorn</translation>
    </message>
    <message>
        <source>Move the chosen stage later</source>
        <translation>Gewählte Etappe nach hinten</translation>
    </message>
    <message>
        <source>%1 taken out</source>
        <translation>%1 herausgenommen</translation>
    </message>
    <message>
        <source>Add the stage of the day.</source>
        <translation>Füge die Etappe des Tages hinzu.</translation>
    </message>
    <message>
        <source>Add stages in the order you ride them.</source>
        <translation>Füge Etappen in der Reihenfolge hinzu, in der ihr sie fahrt.</translation>
    </message>
    <message>
        <source>1 stage · %1 km</source>
        <translation>1 Etappe · %1 km</translation>
    </message>
    <message>
        <source>%1 stages · %2 km · tap one to move it</source>
        <translation>%1 Etappen · %2 km · zum Verschieben antippen</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[STAGE RACE]</source>
        <translation>ETAPPEN IM SPIEL &lt;color=#FFFF00&gt;[ETAPPENRENNEN]</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[SINGLE RACE]</source>
        <translation>ETAPPEN IM SPIEL &lt;color=#FFFF00&gt;[EINTAGESRENNEN]</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 Pkt.</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>Führender %1</translation>
    </message>
</context>
<context>
    <name>StandingsPicture</name>
    <message>
        <source>No rider has a time yet.</source>
        <translation>Noch hat kein Fahrer eine Zeit.</translation>
    </message>
    <message>
        <source>STAGE WINNER</source>
        <translation>ETAPPENSIEGER</translation>
    </message>
    <message>
        <source>%1 · winner</source>
        <translation>%1 · Sieger</translation>
    </message>
    <message>
        <source>GENERAL CLASSIFICATION</source>
        <translation>GESAMTWERTUNG</translation>
    </message>
</context>
<context>
    <name>StartingListScene</name>
    <message>
        <source>STARTING LIST</source>
        <translation>STARTLISTE</translation>
    </message>
    <message>
        <source>Every rider of the race, by number.</source>
        <translation>Alle Fahrer des Rennens, nach Startnummer.</translation>
    </message>
    <message>
        <source>Draw team order</source>
        <translation>Teamreihenfolge losen</translation>
    </message>
    <message>
        <source>TEAM ORDER</source>
        <translation>TEAMREIHENFOLGE</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Start the race</source>
        <translation>Rennen starten</translation>
    </message>
    <message>
        <source>Roll the dice to draw the order in which the teams line up on the board.</source>
        <translation>Würfle die Reihenfolge aus, in der sich die Teams auf dem Brett aufstellen.</translation>
    </message>
    <message>
        <source>Line the teams up on the board in this order, number 1 first.</source>
        <translation>Stellt die Teams in dieser Reihenfolge aufs Brett, Nummer 1 zuerst.</translation>
    </message>
</context>
<context>
    <name>TeamEditFolded</name>
    <message>
        <source>EDIT TEAM</source>
        <translation>TEAM BEARBEITEN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save team</source>
        <translation>Team sichern</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Tick the %1 riders who ride: %2 of %1 chosen</source>
        <translation>Hake die %1 Fahrer an, die fahren: %2 von %1 gewählt</translation>
    </message>
    <message>
        <source>, untick %1</source>
        <translation>, %1 abhaken</translation>
    </message>
</context>
<context>
    <name>TeamsScene</name>
    <message>
        <source>FIGURINES</source>
        <translation>FIGUREN</translation>
    </message>
    <message>
        <source>How many riders does each team put on the board?</source>
        <translation>Wie viele Fahrer stellt jedes Team aufs Brett?</translation>
    </message>
    <message>
        <source>riders per team</source>
        <translation>Fahrer pro Team</translation>
    </message>
    <message>
        <source>%1 riders per team</source>
        <translation>%1 Fahrer pro Team</translation>
    </message>
    <message>
        <source>Every team fields the same number of figurines. The next step picks the teams.</source>
        <translation>Jedes Team stellt gleich viele Figuren. Im nächsten Schritt wählst du die Teams.</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>TEAMS</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 riders per team · </source>
        <translation>%1 Fahrer pro Team · </translation>
    </message>
    <message>
        <source>tick at least two teams</source>
        <translation>hake mindestens zwei Teams an</translation>
    </message>
    <message>
        <source>1 team ticked, tick one more</source>
        <translation>1 Team angehakt, noch eins</translation>
    </message>
    <message>
        <source>%1 teams ticked</source>
        <translation>%1 Teams angehakt</translation>
    </message>
</context>
<context>
    <name>TimerScene</name>
    <message>
        <source>Save before quitting?</source>
        <translation>Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save as a new game</source>
        <translation>Als neues Spiel speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>‹ Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The game&apos;s key: its saved games carry this name</source>
        <translation>Der Schlüssel des Spiels: seine Spielstände tragen diesen Namen</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>ZUG</translation>
    </message>
    <message>
        <source>RACE CLOCK</source>
        <translation>RENNUHR</translation>
    </message>
    <message>
        <source>End turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Summit order</source>
        <translation>Reihenfolge am Gipfel</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Sprint order</source>
        <translation>Reihenfolge im Sprint</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Groups at the line</source>
        <translation>Gruppen im Ziel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Classifications</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Every entry, to correct</source>
        <translation>Jeder Eintrag, zum Korrigieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last entry</source>
        <translation>Letzten Eintrag zurücknehmen</translation>
    </message>
    <message>
        <source>STAGE %1 OF %2</source>
        <translation>ETAPPE %1 VON %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live teilen</translation>
    </message>
</context>
<context>
    <name>UIBonus</name>
    <message>
        <source>Bonus %1</source>
        <translation>Wertung %1</translation>
    </message>
</context>
<context>
    <name>UIChainStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>%1 aus dem Rennen nehmen</translation>
    </message>
</context>
<context>
    <name>UIEditRider</name>
    <message>
        <source>Rider name</source>
        <translation>Name des Fahrers</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fährt mit</translation>
    </message>
</context>
<context>
    <name>UIJerseyMark</name>
    <message>
        <source>%1 leader</source>
        <translation>Führender %1</translation>
    </message>
</context>
<context>
    <name>UIRaceStage</name>
    <message>
        <source>1 stage</source>
        <translation>1 Etappe</translation>
    </message>
    <message>
        <source>%1 stages</source>
        <translation>%1 Etappen</translation>
    </message>
</context>
<context>
    <name>UIRider</name>
    <message>
        <source>%1st</source>
        <comment>the first place alone</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>21st, 31st, ...</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Rider %1</source>
        <translation>Fahrer %1</translation>
    </message>
    <message>
        <source>Placed %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>UISelectEditTeam</name>
    <message>
        <source>Edit team</source>
        <translation>Team bearbeiten</translation>
    </message>
    <message>
        <source>Takes part</source>
        <translation>Nimmt teil</translation>
    </message>
</context>
<context>
    <name>UISession</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>UIStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>%1 aus dem Rennen nehmen</translation>
    </message>
    <message>
        <source>Choose %1 to move it</source>
        <translation>%1 zum Verschieben wählen</translation>
    </message>
    <message>
        <source>Stage %1, %2 km, %3 mountain and %4 sprint bonuses</source>
        <translation>Etappe %1, %2 km, %3 Bergwertungen und %4 Zwischensprints</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>%1 ended</source>
        <translation>%1 beendet</translation>
    </message>
    <message>
        <source>Finish group at %1 saved</source>
        <translation>Zielgruppe bei %1 gesichert</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gesichert</translation>
    </message>
</context>
</TS>
