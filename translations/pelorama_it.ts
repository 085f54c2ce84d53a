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
    <name>AlreadyOpenWindow</name>
    <message>
        <source>Already open</source>
        <translation>Già aperto</translation>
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
        <translation>Torna al cronometro</translation>
    </message>
    <message>
        <source>Mountain bonus</source>
        <translation>Gran premio della montagna</translation>
    </message>
    <message>
        <source>Intermediate sprint</source>
        <translation>Traguardo volante</translation>
    </message>
    <message>
        <source>SUMMIT</source>
        <translation>VETTA</translation>
    </message>
    <message>
        <source>SPRINT</source>
        <translation>SPRINT</translation>
    </message>
    <message>
        <source>CROSSING ORDER</source>
        <translation>ORDINE DI PASSAGGIO</translation>
    </message>
    <message>
        <source>%1 1 pt</source>
        <translation>%1 1 pt</translation>
    </message>
    <message>
        <source>%1 %2 pts</source>
        <translation>%1 %2 pti</translation>
    </message>
    <message>
        <source>RIDERS · TAP IN CROSSING ORDER</source>
        <translation>CORRIDORI · TOCCA IN ORDINE DI PASSAGGIO</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 · 1 summit</source>
        <translation>%1 · 1 vetta</translation>
    </message>
    <message>
        <source>%1 · %2 summits</source>
        <translation>%1 · %2 vette</translation>
    </message>
    <message>
        <source>%1 · 1 sprint</source>
        <translation>%1 · 1 sprint</translation>
    </message>
    <message>
        <source>%1 · %2 sprints</source>
        <translation>%1 · %2 sprint</translation>
    </message>
    <message>
        <source>This stage has no bonus of this kind.</source>
        <translation>Questa tappa non ha abbuoni di questo tipo.</translation>
    </message>
    <message>
        <source>Every bonus of this stage is full.</source>
        <translation>Tutti gli abbuoni di questa tappa sono completi.</translation>
    </message>
</context>
<context>
    <name>EndScene</name>
    <message>
        <source>Next stages</source>
        <translation>Prossime tappe</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Stages to come</source>
        <translation>Tappe in arrivo</translation>
    </message>
    <message>
        <source>Starting list</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>Start the stage</source>
        <translation>Via alla tappa</translation>
    </message>
    <message>
        <source>Final results</source>
        <translation>Risultati finali</translation>
    </message>
    <message>
        <source>Stage %1 results</source>
        <translation>Risultati della tappa %1</translation>
    </message>
    <message>
        <source>1 stage left to race</source>
        <translation>Resta 1 tappa da correre</translation>
    </message>
    <message>
        <source>%1 stages left to race</source>
        <translation>Restano %1 tappe da correre</translation>
    </message>
    <message>
        <source>Stage %1: %2, in the order of the general classification</source>
        <translation>Tappa %1: %2, nell&apos;ordine della classifica generale</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Condividi in diretta</translation>
    </message>
</context>
<context>
    <name>FinishFolded</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED</source>
        <translation>SECONDI DEL MINUTO IN CUI IL GRUPPO HA TAGLIATO IL TRAGUARDO</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>Abandon (did not finish)</source>
        <translation>Ritiro (non ha concluso)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>RIDERS WHO ABANDON · TAP EACH ONE</source>
        <translation>CORRIDORI CHE SI RITIRANO · TOCCA CIASCUNO</translation>
    </message>
    <message>
        <source>GROUP AT %1 · TAP IN CROSSING ORDER</source>
        <translation>GRUPPO A %1 · TOCCA IN ORDINE D&apos;ARRIVO</translation>
    </message>
    <message>
        <source>No rider yet: tap each rider who abandons</source>
        <translation>Ancora nessun corridore: tocca chi si ritira</translation>
    </message>
    <message>
        <source>No rider yet: tap them as they crossed</source>
        <translation>Ancora nessun corridore: toccali come sono arrivati</translation>
    </message>
    <message>
        <source>The group in crossing order: %1</source>
        <translation>Il gruppo in ordine d&apos;arrivo: %1</translation>
    </message>
    <message>
        <source>Race clock %1</source>
        <translation>Crono %1</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>RIT</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Its window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama è già aperto su questa cartella di dati:
%1

La sua finestra è stata portata in primo piano: continua lì. Una finestra alla volta protegge la gara e le partite salvate.</translation>
    </message>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Go on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama è già aperto su questa cartella di dati:
%1

Continua in quella finestra, oppure chiudila e riparti. Una finestra alla volta protegge la gara e le partite salvate.</translation>
    </message>
</context>
<context>
    <name>Jersey</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
</context>
<context>
    <name>LiveSharePanel</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Condividi in diretta</translation>
    </message>
    <message>
        <source>The standings on every phone at the table</source>
        <translation>La classifica su ogni telefono al tavolo</translation>
    </message>
    <message>
        <source>Share the race live</source>
        <translation>Condividi la gara in diretta</translation>
    </message>
    <message>
        <source>1 device watching</source>
        <translation>1 dispositivo collegato</translation>
    </message>
    <message>
        <source>%1 devices watching</source>
        <translation>%1 dispositivi collegati</translation>
    </message>
    <message>
        <source>Off: nobody can open the page.</source>
        <translation>Spento: nessuno può aprire la pagina.</translation>
    </message>
    <message>
        <source>Cannot share: %1</source>
        <translation>Impossibile condividere: %1</translation>
    </message>
</context>
<context>
    <name>LoadScene</name>
    <message>
        <source>Saved game</source>
        <translation>Partita salvata</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Partita in corso</translation>
    </message>
    <message>
        <source>End of stage %1</source>
        <translation>Fine della tappa %1</translation>
    </message>
    <message>
        <source>d MMM, HH:mm</source>
        <extracomment>A save&apos;s date and time this year (QDateTime format: d day, MMM month&apos;s short name)</extracomment>
        <translation>d MMM, HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A save&apos;s date in another year (QDateTime format)</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partite salvate</translation>
    </message>
    <message>
        <source>Newest first · tap a game to resume it</source>
        <translation>Prima le più recenti · tocca una partita per riprenderla</translation>
    </message>
    <message>
        <source>No saved games yet.
A game is saved from the game timer.</source>
        <translation>Ancora nessuna partita salvata.
Si salva una partita dal cronometro.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened.

%1 is damaged or not a game. Nothing was changed.</source>
        <translation>Questa partita non si può aprire.

%1 è danneggiato o non è una partita. Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>This saved game is no longer there.

%1 has been removed from the saves folder.</source>
        <translation>Questa partita non c&apos;è più.

%1 è stato tolto dalla cartella dei salvataggi.</translation>
    </message>
    <message>
        <source>Unsaved race · Stage %1, turn %2</source>
        <translation>Gara non salvata · Tappa %1, turno %2</translation>
    </message>
    <message>
        <source>The unsaved race</source>
        <translation>La gara non salvata</translation>
    </message>
    <message>
        <source>Unsaved race deleted</source>
        <translation>Gara non salvata eliminata</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 eliminata</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Registro di gara</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (continua)</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Nessuna voce</translation>
    </message>
</context>
<context>
    <name>ResultsFiles</name>
    <message>
        <source>Individual time</source>
        <translation>Classifica individuale a tempo</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Corridore</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Distacco</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>RIT</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Classifica a squadre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Mountain points</source>
        <translation>Gran premio della montagna</translation>
    </message>
    <message>
        <source>Sprint points</source>
        <translation>Classifica a punti</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Stage race in %1 stages</source>
        <translation>Corsa a tappe in %1 tappe</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Classifica finale</translation>
    </message>
    <message>
        <source>After stage %1 of %2</source>
        <translation>Dopo la tappa %1 di %2</translation>
    </message>
    <message>
        <source>Before stage %1 of %2</source>
        <translation>Prima della tappa %1 di %2</translation>
    </message>
    <message>
        <source>During stage %1 of %2</source>
        <translation>Durante la tappa %1 di %2</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Classifica generale</translation>
    </message>
    <message>
        <source> · being raced</source>
        <translation> · in corso</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Tappa %1: %2</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pti</translation>
    </message>
</context>
<context>
    <name>ResultsFolded</name>
    <message>
        <source>pts</source>
        <translation>pti</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Corridore</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time / gap</source>
        <translation>Tempo / distacco</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Tappa</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>No rider has crossed the finish line yet.</source>
        <translation>Nessun corridore ha ancora tagliato il traguardo.</translation>
    </message>
    <message>
        <source>Team times are counted once a stage is complete.</source>
        <translation>I tempi a squadre contano quando la tappa è conclusa.</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>No mountain points yet.</source>
        <translation>Ancora nessun punto GPM.</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>No sprint points yet.</source>
        <translation>Ancora nessun punto sprint.</translation>
    </message>
    <message>
        <source>Export and share</source>
        <translation>Esporta e condividi</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Classifica generale</translation>
    </message>
    <message>
        <source>Current stage</source>
        <translation>Tappa in corso</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Tappa %1: %2</translation>
    </message>
    <message>
        <source>General classification after stage %1 of %2</source>
        <translation>Classifica generale dopo la tappa %1 di %2</translation>
    </message>
    <message>
        <source>General classification during stage %1 of %2</source>
        <translation>Classifica generale durante la tappa %1 di %2</translation>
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
<context>
    <name>SetupLayout</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the results as</source>
        <translation>Condividi i risultati come</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The standings as one image, for a chat</source>
        <translation>Le classifiche in un&apos;immagine, per una chat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Every classification, ready to print</source>
        <translation>Tutte le classifiche, pronte da stampare</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>The results report, for a spreadsheet</source>
        <translation>Il resoconto dei risultati, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StageScene</name>
    <message>
        <source>RACE TYPE</source>
        <translation>TIPO DI GARA</translation>
    </message>
    <message>
        <source>What do you race today?</source>
        <translation>Cosa corriamo oggi?</translation>
    </message>
    <message>
        <source>Stage race</source>
        <translation>Corsa a tappe</translation>
    </message>
    <message>
        <source>Several stages with a general classification. Pick them in the order you ride them.</source>
        <translation>Più tappe con una classifica generale. Sceglile nell&apos;ordine in cui le correte.</translation>
    </message>
    <message>
        <source>Single race</source>
        <translation>Corsa in linea</translation>
    </message>
    <message>
        <source>One stage, one day: pick the stage and go.</source>
        <translation>Una tappa, un giorno: scegli la tappa e via.</translation>
    </message>
    <message>
        <source>Built-in stage race</source>
        <translation>Corsa a tappe pronta</translation>
    </message>
    <message>
        <source>Start from a prepared tour: its stages only, in any order you like.</source>
        <translation>Parti da un giro già pronto: solo le sue tappe, nell&apos;ordine che vuoi.</translation>
    </message>
    <message>
        <source>STAGE RACES</source>
        <translation>CORSE A TAPPE</translation>
    </message>
    <message>
        <source>Choose a tour, then pick its stages.</source>
        <translation>Scegli un giro, poi le sue tappe.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>AVAILABLE STAGES</source>
        <translation>TAPPE DISPONIBILI</translation>
    </message>
    <message>
        <source>Tap a stage to add it to the race.</source>
        <translation>Tocca una tappa per aggiungerla alla gara.</translation>
    </message>
    <message>
        <source>+  Add stage</source>
        <translation>+  Aggiungi tappa</translation>
    </message>
    <message>
        <source>+  Add all stages in order</source>
        <translation>+  Aggiungi tutte le tappe in ordine</translation>
    </message>
    <message>
        <source>Move the chosen stage earlier</source>
        <translation>Anticipa la tappa scelta</translation>
    </message>
    <message>
        <source>Move the chosen stage later</source>
        <translation>Posticipa la tappa scelta</translation>
    </message>
    <message>
        <source>%1 taken out</source>
        <translation>%1 tolta</translation>
    </message>
    <message>
        <source>Add the stage of the day.</source>
        <translation>Aggiungi la tappa del giorno.</translation>
    </message>
    <message>
        <source>Add stages in the order you ride them.</source>
        <translation>Aggiungi le tappe nell&apos;ordine in cui le correte.</translation>
    </message>
    <message>
        <source>1 stage · %1 km</source>
        <translation>1 tappa · %1 km</translation>
    </message>
    <message>
        <source>%1 stages · %2 km · tap one to move it</source>
        <translation>%1 tappe · %2 km · toccane una per spostarla</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[STAGE RACE]</source>
        <translation>TAPPE IN GIOCO &lt;color=#FFFF00&gt;[CORSA A TAPPE]</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[SINGLE RACE]</source>
        <translation>TAPPE IN GIOCO &lt;color=#FFFF00&gt;[CORSA IN LINEA]</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pti</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>Leader %1</translation>
    </message>
</context>
<context>
    <name>StandingsPicture</name>
    <message>
        <source>No rider has a time yet.</source>
        <translation>Nessun corridore ha ancora un tempo.</translation>
    </message>
    <message>
        <source>STAGE WINNER</source>
        <translation>VINCITORE DI TAPPA</translation>
    </message>
    <message>
        <source>%1 · winner</source>
        <translation>%1 · vincitore</translation>
    </message>
    <message>
        <source>GENERAL CLASSIFICATION</source>
        <translation>CLASSIFICA GENERALE</translation>
    </message>
</context>
<context>
    <name>StartingListScene</name>
    <message>
        <source>STARTING LIST</source>
        <translation>ORDINE DI PARTENZA</translation>
    </message>
    <message>
        <source>Every rider of the race, by number.</source>
        <translation>Tutti i corridori della gara, per numero.</translation>
    </message>
    <message>
        <source>Draw team order</source>
        <translation>Sorteggia l&apos;ordine delle squadre</translation>
    </message>
    <message>
        <source>TEAM ORDER</source>
        <translation>ORDINE DELLE SQUADRE</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Tira il dado</translation>
    </message>
    <message>
        <source>Start the race</source>
        <translation>Via alla gara</translation>
    </message>
    <message>
        <source>Roll the dice to draw the order in which the teams line up on the board.</source>
        <translation>Tira il dado per sorteggiare l&apos;ordine in cui le squadre si schierano sul tabellone.</translation>
    </message>
    <message>
        <source>Line the teams up on the board in this order, number 1 first.</source>
        <translation>Schiera le squadre sul tabellone in quest&apos;ordine, prima la numero 1.</translation>
    </message>
</context>
<context>
    <name>TeamEditFolded</name>
    <message>
        <source>EDIT TEAM</source>
        <translation>MODIFICA SQUADRA</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save team</source>
        <translation>Salva squadra</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome della squadra</translation>
    </message>
    <message>
        <source>Tick the %1 riders who ride: %2 of %1 chosen</source>
        <translation>Spunta i %1 corridori in gara: %2 su %1 scelti</translation>
    </message>
    <message>
        <source>, untick %1</source>
        <translation>, togline %1</translation>
    </message>
</context>
<context>
    <name>TeamsScene</name>
    <message>
        <source>FIGURINES</source>
        <translation>PEDINE</translation>
    </message>
    <message>
        <source>How many riders does each team put on the board?</source>
        <translation>Quanti corridori mette ogni squadra sul tabellone?</translation>
    </message>
    <message>
        <source>riders per team</source>
        <translation>corridori per squadra</translation>
    </message>
    <message>
        <source>%1 riders per team</source>
        <translation>%1 corridori per squadra</translation>
    </message>
    <message>
        <source>Every team fields the same number of figurines. The next step picks the teams.</source>
        <translation>Ogni squadra schiera lo stesso numero di pedine. Il passo successivo sceglie le squadre.</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>SQUADRE</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>%1 riders per team · </source>
        <translation>%1 corridori per squadra · </translation>
    </message>
    <message>
        <source>tick at least two teams</source>
        <translation>spunta almeno due squadre</translation>
    </message>
    <message>
        <source>1 team ticked, tick one more</source>
        <translation>1 squadra spuntata, spuntane un&apos;altra</translation>
    </message>
    <message>
        <source>%1 teams ticked</source>
        <translation>%1 squadre spuntate</translation>
    </message>
</context>
<context>
    <name>TimerScene</name>
    <message>
        <source>Save before quitting?</source>
        <translation>Salvare prima di uscire?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Save as a new game</source>
        <translation>Salva come nuova partita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>‹ Menu</source>
        <translation>‹ Menu</translation>
    </message>
    <message>
        <source>The game&apos;s key: its saved games carry this name</source>
        <translation>La chiave della partita: i suoi salvataggi portano questo nome</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>TURNO</translation>
    </message>
    <message>
        <source>RACE CLOCK</source>
        <translation>CRONO</translation>
    </message>
    <message>
        <source>End turn</source>
        <translation>Fine turno</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Summit order</source>
        <translation>Ordine in vetta</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Sprint order</source>
        <translation>Ordine allo sprint</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>Groups at the line</source>
        <translation>Gruppi al traguardo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Classifications</source>
        <translation>Classifiche</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Every entry, to correct</source>
        <translation>Ogni voce, da correggere</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Take back the last entry</source>
        <translation>Togli l&apos;ultima voce</translation>
    </message>
    <message>
        <source>STAGE %1 OF %2</source>
        <translation>TAPPA %1 DI %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Condividi in diretta</translation>
    </message>
</context>
<context>
    <name>UIBonus</name>
    <message>
        <source>Bonus %1</source>
        <translation>Abbuono %1</translation>
    </message>
</context>
<context>
    <name>UIChainStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Togli %1 dalla gara</translation>
    </message>
</context>
<context>
    <name>UIEditRider</name>
    <message>
        <source>Rider name</source>
        <translation>Nome del corridore</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>In gara</translation>
    </message>
</context>
<context>
    <name>UIJerseyMark</name>
    <message>
        <source>%1 leader</source>
        <translation>Leader %1</translation>
    </message>
</context>
<context>
    <name>UIRaceStage</name>
    <message>
        <source>1 stage</source>
        <translation>1 tappa</translation>
    </message>
    <message>
        <source>%1 stages</source>
        <translation>%1 tappe</translation>
    </message>
</context>
<context>
    <name>UIRider</name>
    <message>
        <source>%1st</source>
        <comment>the first place alone</comment>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>21st, 31st, ...</comment>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Rider %1</source>
        <translation>Corridore %1</translation>
    </message>
    <message>
        <source>Placed %1</source>
        <translation>Piazzato %1</translation>
    </message>
</context>
<context>
    <name>UISelectEditTeam</name>
    <message>
        <source>Edit team</source>
        <translation>Modifica squadra</translation>
    </message>
    <message>
        <source>Takes part</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>UISession</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
</context>
<context>
    <name>UIStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Togli %1 dalla gara</translation>
    </message>
    <message>
        <source>Choose %1 to move it</source>
        <translation>Scegli %1 per spostarla</translation>
    </message>
    <message>
        <source>Stage %1, %2 km, %3 mountain and %4 sprint bonuses</source>
        <translation>Tappa %1, %2 km, %3 GPM e %4 traguardi volanti</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>%1 ended</source>
        <translation>%1 concluso</translation>
    </message>
    <message>
        <source>Finish group at %1 saved</source>
        <translation>Gruppo all&apos;arrivo alle %1 salvato</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 salvato</translation>
    </message>
</context>
</TS>
