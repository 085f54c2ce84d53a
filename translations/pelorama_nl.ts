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
    <name>AlreadyOpenWindow</name>
    <message>
        <source>Already open</source>
        <translation>Al geopend</translation>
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
        <translation>Terug naar de klok</translation>
    </message>
    <message>
        <source>Mountain bonus</source>
        <translation>Bergsprint</translation>
    </message>
    <message>
        <source>Intermediate sprint</source>
        <translation>Tussensprint</translation>
    </message>
    <message>
        <source>SUMMIT</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>SPRINT</source>
        <translation>SPRINT</translation>
    </message>
    <message>
        <source>CROSSING ORDER</source>
        <translation>VOLGORDE VAN DOORKOMST</translation>
    </message>
    <message>
        <source>%1 1 pt</source>
        <translation>%1 1 pt</translation>
    </message>
    <message>
        <source>%1 %2 pts</source>
        <translation>%1 %2 ptn</translation>
    </message>
    <message>
        <source>RIDERS · TAP IN CROSSING ORDER</source>
        <translation>RENNERS · TIK IN VOLGORDE VAN DOORKOMST</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>%1 · 1 summit</source>
        <translation>%1 · 1 top</translation>
    </message>
    <message>
        <source>%1 · %2 summits</source>
        <translation>%1 · %2 toppen</translation>
    </message>
    <message>
        <source>%1 · 1 sprint</source>
        <translation>%1 · 1 sprint</translation>
    </message>
    <message>
        <source>%1 · %2 sprints</source>
        <translation>%1 · %2 sprints</translation>
    </message>
    <message>
        <source>This stage has no bonus of this kind.</source>
        <translation>Deze etappe heeft geen bonus van deze soort.</translation>
    </message>
    <message>
        <source>Every bonus of this stage is full.</source>
        <translation>Elke bonus van deze etappe is vol.</translation>
    </message>
</context>
<context>
    <name>EndScene</name>
    <message>
        <source>Next stages</source>
        <translation>Volgende etappes</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Stages to come</source>
        <translation>Komende etappes</translation>
    </message>
    <message>
        <source>Starting list</source>
        <translation>Startlijst</translation>
    </message>
    <message>
        <source>Start the stage</source>
        <translation>Start de etappe</translation>
    </message>
    <message>
        <source>Final results</source>
        <translation>Einduitslag</translation>
    </message>
    <message>
        <source>Stage %1 results</source>
        <translation>Uitslag etappe %1</translation>
    </message>
    <message>
        <source>1 stage left to race</source>
        <translation>Nog 1 etappe te rijden</translation>
    </message>
    <message>
        <source>%1 stages left to race</source>
        <translation>Nog %1 etappes te rijden</translation>
    </message>
    <message>
        <source>Stage %1: %2, in the order of the general classification</source>
        <translation>Etappe %1: %2, in de volgorde van het algemeen klassement</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live delen</translation>
    </message>
</context>
<context>
    <name>FinishFolded</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED</source>
        <translation>SECONDEN IN DE MINUUT WAAROP DE GROEP OVER DE STREEP KWAM</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Abandon (did not finish)</source>
        <translation>Opgave (niet gefinisht)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>RIDERS WHO ABANDON · TAP EACH ONE</source>
        <translation>RENNERS DIE OPGEVEN · TIK OP ELK</translation>
    </message>
    <message>
        <source>GROUP AT %1 · TAP IN CROSSING ORDER</source>
        <translation>GROEP OP %1 · TIK IN VOLGORDE VAN AANKOMST</translation>
    </message>
    <message>
        <source>No rider yet: tap each rider who abandons</source>
        <translation>Nog geen renner: tik op elke renner die opgeeft</translation>
    </message>
    <message>
        <source>No rider yet: tap them as they crossed</source>
        <translation>Nog geen renner: tik ze aan zoals ze over de streep kwamen</translation>
    </message>
    <message>
        <source>The group in crossing order: %1</source>
        <translation>De groep in volgorde van aankomst: %1</translation>
    </message>
    <message>
        <source>Race clock %1</source>
        <translation>Koersklok %1</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>OPG</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Its window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama is al open op deze gegevensmap:
%1

Het venster staat nu vooraan: speel daar verder. Eén venster tegelijk houdt de koers en de opgeslagen spellen veilig.</translation>
    </message>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Go on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama is al open op deze gegevensmap:
%1

Speel verder in dat venster, of sluit het en start opnieuw. Eén venster tegelijk houdt de koers en de opgeslagen spellen veilig.</translation>
    </message>
</context>
<context>
    <name>Jersey</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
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
        <translation>Ploeg</translation>
    </message>
</context>
<context>
    <name>LiveSharePanel</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live delen</translation>
    </message>
    <message>
        <source>The standings on every phone at the table</source>
        <translation>De stand op elke telefoon aan tafel</translation>
    </message>
    <message>
        <source>Share the race live</source>
        <translation>De koers live delen</translation>
    </message>
    <message>
        <source>1 device watching</source>
        <translation>1 apparaat kijkt mee</translation>
    </message>
    <message>
        <source>%1 devices watching</source>
        <translation>%1 apparaten kijken mee</translation>
    </message>
    <message>
        <source>Off: nobody can open the page.</source>
        <translation>Uit: niemand kan de pagina openen.</translation>
    </message>
    <message>
        <source>Cannot share: %1</source>
        <translation>Delen lukt niet: %1</translation>
    </message>
</context>
<context>
    <name>LoadScene</name>
    <message>
        <source>Saved game</source>
        <translation>Opgeslagen spel</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Spel bezig</translation>
    </message>
    <message>
        <source>End of stage %1</source>
        <translation>Einde etappe %1</translation>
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
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Opgeslagen spellen</translation>
    </message>
    <message>
        <source>Newest first · tap a game to resume it</source>
        <translation>Nieuwste eerst · tik op een spel om verder te spelen</translation>
    </message>
    <message>
        <source>No saved games yet.
A game is saved from the game timer.</source>
        <translation>Nog geen opgeslagen spellen.
Je slaat een spel op vanaf de klok.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened.

%1 is damaged or not a game. Nothing was changed.</source>
        <translation>Dit opgeslagen spel kan niet open.

%1 is beschadigd of geen spel. Er is niets veranderd.</translation>
    </message>
    <message>
        <source>This saved game is no longer there.

%1 has been removed from the saves folder.</source>
        <translation>Dit opgeslagen spel is er niet meer.

%1 is uit de map met opgeslagen spellen gehaald.</translation>
    </message>
    <message>
        <source>Unsaved race · Stage %1, turn %2</source>
        <translation>Niet opgeslagen koers · Etappe %1, beurt %2</translation>
    </message>
    <message>
        <source>The unsaved race</source>
        <translation>De niet opgeslagen koers</translation>
    </message>
    <message>
        <source>Unsaved race deleted</source>
        <translation>Niet opgeslagen koers verwijderd</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 verwijderd</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Koerslogboek</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (vervolg)</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Geen invoer</translation>
    </message>
</context>
<context>
    <name>ResultsFiles</name>
    <message>
        <source>Individual time</source>
        <translation>Individueel klassement</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Renner</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Ploeg</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Achterstand</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>OPG</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Ploegenklassement</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Mountain points</source>
        <translation>Bergklassement</translation>
    </message>
    <message>
        <source>Sprint points</source>
        <translation>Puntenklassement</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Koers</translation>
    </message>
    <message>
        <source>Stage race in %1 stages</source>
        <translation>Etappekoers in %1 etappes</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Eindklassement</translation>
    </message>
    <message>
        <source>After stage %1 of %2</source>
        <translation>Na etappe %1 van %2</translation>
    </message>
    <message>
        <source>Before stage %1 of %2</source>
        <translation>Voor etappe %1 van %2</translation>
    </message>
    <message>
        <source>During stage %1 of %2</source>
        <translation>Tijdens etappe %1 van %2</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Algemeen klassement</translation>
    </message>
    <message>
        <source> · being raced</source>
        <translation> · bezig</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etappe %1: %2</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptn</translation>
    </message>
</context>
<context>
    <name>ResultsFolded</name>
    <message>
        <source>pts</source>
        <translation>ptn</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Ploeg</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Renner</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Time / gap</source>
        <translation>Tijd / achterstand</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Uitslagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Etappe</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>No rider has crossed the finish line yet.</source>
        <translation>Nog geen renner is over de finish gekomen.</translation>
    </message>
    <message>
        <source>Team times are counted once a stage is complete.</source>
        <translation>Ploegtijden tellen zodra een etappe klaar is.</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>No mountain points yet.</source>
        <translation>Nog geen bergpunten.</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>No sprint points yet.</source>
        <translation>Nog geen sprintpunten.</translation>
    </message>
    <message>
        <source>Export and share</source>
        <translation>Exporteren en delen</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Algemeen klassement</translation>
    </message>
    <message>
        <source>Current stage</source>
        <translation>Huidige etappe</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etappe %1: %2</translation>
    </message>
    <message>
        <source>General classification after stage %1 of %2</source>
        <translation>Algemeen klassement na etappe %1 van %2</translation>
    </message>
    <message>
        <source>General classification during stage %1 of %2</source>
        <translation>Algemeen klassement tijdens etappe %1 van %2</translation>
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
<context>
    <name>SetupLayout</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the results as</source>
        <translation>Deel de uitslagen als</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>The standings as one image, for a chat</source>
        <translation>De stand in één afbeelding, voor een chat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Every classification, ready to print</source>
        <translation>Elk klassement, klaar om te printen</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>The results report, for a spreadsheet</source>
        <translation>Het uitslagenverslag, voor een rekenblad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>StageScene</name>
    <message>
        <source>RACE TYPE</source>
        <translation>SOORT KOERS</translation>
    </message>
    <message>
        <source>What do you race today?</source>
        <translation>Wat rijden we vandaag?</translation>
    </message>
    <message>
        <source>Stage race</source>
        <translation>Etappekoers</translation>
    </message>
    <message>
        <source>Several stages with a general classification. Pick them in the order you ride them.</source>
        <translation>Meerdere etappes met een algemeen klassement. Kies ze in de volgorde waarin je ze rijdt.</translation>
    </message>
    <message>
        <source>Single race</source>
        <translation>Eendagskoers</translation>
    </message>
    <message>
        <source>One stage, one day: pick the stage and go.</source>
        <translation>Eén etappe, één dag: kies de etappe en gaan.</translation>
    </message>
    <message>
        <source>Built-in stage race</source>
        <translation>Kant-en-klare etappekoers</translation>
    </message>
    <message>
        <source>Start from a prepared tour: its stages only, in any order you like.</source>
        <translation>Begin met een kant-en-klare ronde: alleen haar etappes, in elke volgorde die je wilt.</translation>
    </message>
    <message>
        <source>STAGE RACES</source>
        <translation>ETAPPEKOERSEN</translation>
    </message>
    <message>
        <source>Choose a tour, then pick its stages.</source>
        <translation>Kies een ronde, dan haar etappes.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>AVAILABLE STAGES</source>
        <translation>BESCHIKBARE ETAPPES</translation>
    </message>
    <message>
        <source>Tap a stage to add it to the race.</source>
        <translation>Tik op een etappe om haar aan de koers toe te voegen.</translation>
    </message>
    <message>
        <source>+  Add stage</source>
        <translation>+  Etappe toevoegen</translation>
    </message>
    <message>
        <source>+  Add all stages in order</source>
        <translation>+  Alle etappes op volgorde</translation>
    </message>
    <message>
        <source>Move the chosen stage earlier</source>
        <translation>Gekozen etappe naar voren</translation>
    </message>
    <message>
        <source>Move the chosen stage later</source>
        <translation>Gekozen etappe naar achteren</translation>
    </message>
    <message>
        <source>%1 taken out</source>
        <translation>%1 eruit gehaald</translation>
    </message>
    <message>
        <source>Add the stage of the day.</source>
        <translation>Voeg de etappe van de dag toe.</translation>
    </message>
    <message>
        <source>Add stages in the order you ride them.</source>
        <translation>Voeg etappes toe in de volgorde waarin je ze rijdt.</translation>
    </message>
    <message>
        <source>1 stage · %1 km</source>
        <translation>1 etappe · %1 km</translation>
    </message>
    <message>
        <source>%1 stages · %2 km · tap one to move it</source>
        <translation>%1 etappes · %2 km · tik er een aan om te verplaatsen</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[STAGE RACE]</source>
        <translation>ETAPPES IN HET SPEL &lt;color=#FFFF00&gt;[ETAPPEKOERS]</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[SINGLE RACE]</source>
        <translation>ETAPPES IN HET SPEL &lt;color=#FFFF00&gt;[EENDAGSKOERS]</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptn</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>Leider %1</translation>
    </message>
</context>
<context>
    <name>StandingsPicture</name>
    <message>
        <source>No rider has a time yet.</source>
        <translation>Nog geen renner heeft een tijd.</translation>
    </message>
    <message>
        <source>STAGE WINNER</source>
        <translation>ETAPPEWINNAAR</translation>
    </message>
    <message>
        <source>%1 · winner</source>
        <translation>%1 · winnaar</translation>
    </message>
    <message>
        <source>GENERAL CLASSIFICATION</source>
        <translation>ALGEMEEN KLASSEMENT</translation>
    </message>
</context>
<context>
    <name>StartingListScene</name>
    <message>
        <source>STARTING LIST</source>
        <translation>STARTLIJST</translation>
    </message>
    <message>
        <source>Every rider of the race, by number.</source>
        <translation>Alle renners van de koers, op rugnummer.</translation>
    </message>
    <message>
        <source>Draw team order</source>
        <translation>Ploegvolgorde loten</translation>
    </message>
    <message>
        <source>TEAM ORDER</source>
        <translation>PLOEGVOLGORDE</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Gooi de dobbelsteen</translation>
    </message>
    <message>
        <source>Start the race</source>
        <translation>Start de koers</translation>
    </message>
    <message>
        <source>Roll the dice to draw the order in which the teams line up on the board.</source>
        <translation>Gooi de dobbelsteen om te loten in welke volgorde de ploegen op het bord staan.</translation>
    </message>
    <message>
        <source>Line the teams up on the board in this order, number 1 first.</source>
        <translation>Zet de ploegen in deze volgorde op het bord, nummer 1 eerst.</translation>
    </message>
</context>
<context>
    <name>TeamEditFolded</name>
    <message>
        <source>EDIT TEAM</source>
        <translation>PLOEG AANPASSEN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save team</source>
        <translation>Ploeg bewaren</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Ploegnaam</translation>
    </message>
    <message>
        <source>Tick the %1 riders who ride: %2 of %1 chosen</source>
        <translation>Vink de %1 renners aan die rijden: %2 van %1 gekozen</translation>
    </message>
    <message>
        <source>, untick %1</source>
        <translation>, vink er %1 uit</translation>
    </message>
</context>
<context>
    <name>TeamsScene</name>
    <message>
        <source>FIGURINES</source>
        <translation>POPPETJES</translation>
    </message>
    <message>
        <source>How many riders does each team put on the board?</source>
        <translation>Hoeveel renners zet elke ploeg op het bord?</translation>
    </message>
    <message>
        <source>riders per team</source>
        <translation>renners per ploeg</translation>
    </message>
    <message>
        <source>%1 riders per team</source>
        <translation>%1 renners per ploeg</translation>
    </message>
    <message>
        <source>Every team fields the same number of figurines. The next step picks the teams.</source>
        <translation>Elke ploeg zet evenveel poppetjes in. De volgende stap kiest de ploegen.</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>PLOEGEN</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>%1 riders per team · </source>
        <translation>%1 renners per ploeg · </translation>
    </message>
    <message>
        <source>tick at least two teams</source>
        <translation>vink minstens twee ploegen aan</translation>
    </message>
    <message>
        <source>1 team ticked, tick one more</source>
        <translation>1 ploeg aangevinkt, nog één</translation>
    </message>
    <message>
        <source>%1 teams ticked</source>
        <translation>%1 ploegen aangevinkt</translation>
    </message>
</context>
<context>
    <name>TimerScene</name>
    <message>
        <source>Save before quitting?</source>
        <translation>Opslaan voor je stopt?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULEREN</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Save as a new game</source>
        <translation>Opslaan als nieuw spel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>‹ Menu</source>
        <translation>‹ Menu</translation>
    </message>
    <message>
        <source>The game&apos;s key: its saved games carry this name</source>
        <translation>De sleutel van het spel: de opgeslagen spellen dragen deze naam</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>BEURT</translation>
    </message>
    <message>
        <source>RACE CLOCK</source>
        <translation>KOERSKLOK</translation>
    </message>
    <message>
        <source>End turn</source>
        <translation>Beurt klaar</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Summit order</source>
        <translation>Volgorde op de top</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Sprint order</source>
        <translation>Volgorde in de sprint</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Groups at the line</source>
        <translation>Groepen over de streep</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Uitslagen</translation>
    </message>
    <message>
        <source>Classifications</source>
        <translation>Klassementen</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Every entry, to correct</source>
        <translation>Elke invoer, om te verbeteren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Take back the last entry</source>
        <translation>Laatste invoer terugdraaien</translation>
    </message>
    <message>
        <source>STAGE %1 OF %2</source>
        <translation>ETAPPE %1 VAN %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Live delen</translation>
    </message>
</context>
<context>
    <name>UIBonus</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
</context>
<context>
    <name>UIChainStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>%1 uit de koers halen</translation>
    </message>
</context>
<context>
    <name>UIEditRider</name>
    <message>
        <source>Rider name</source>
        <translation>Naam van de renner</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rijdt mee</translation>
    </message>
</context>
<context>
    <name>UIJerseyMark</name>
    <message>
        <source>%1 leader</source>
        <translation>Leider %1</translation>
    </message>
</context>
<context>
    <name>UIRaceStage</name>
    <message>
        <source>1 stage</source>
        <translation>1 etappe</translation>
    </message>
    <message>
        <source>%1 stages</source>
        <translation>%1 etappes</translation>
    </message>
</context>
<context>
    <name>UIRider</name>
    <message>
        <source>%1st</source>
        <comment>the first place alone</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>21st, 31st, ...</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Rider %1</source>
        <translation>Renner %1</translation>
    </message>
    <message>
        <source>Placed %1</source>
        <translation>Geplaatst als %1</translation>
    </message>
</context>
<context>
    <name>UISelectEditTeam</name>
    <message>
        <source>Edit team</source>
        <translation>Ploeg aanpassen</translation>
    </message>
    <message>
        <source>Takes part</source>
        <translation>Doet mee</translation>
    </message>
</context>
<context>
    <name>UISession</name>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 openen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 wissen</translation>
    </message>
</context>
<context>
    <name>UIStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>%1 uit de koers halen</translation>
    </message>
    <message>
        <source>Choose %1 to move it</source>
        <translation>%1 kiezen om te verplaatsen</translation>
    </message>
    <message>
        <source>Stage %1, %2 km, %3 mountain and %4 sprint bonuses</source>
        <translation>Etappe %1, %2 km, %3 bergen en %4 tussensprints</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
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
        <translation>%1 voorbij</translation>
    </message>
    <message>
        <source>Finish group at %1 saved</source>
        <translation>Finishgroep op %1 bewaard</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 bewaard</translation>
    </message>
</context>
</TS>
