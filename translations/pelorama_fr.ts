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
    <name>AlreadyOpenWindow</name>
    <message>
        <source>Already open</source>
        <translation>Déjà ouvert</translation>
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
        <translation>Retour au chrono</translation>
    </message>
    <message>
        <source>Mountain bonus</source>
        <translation>Grand prix de la montagne</translation>
    </message>
    <message>
        <source>Intermediate sprint</source>
        <translation>Sprint intermédiaire</translation>
    </message>
    <message>
        <source>SUMMIT</source>
        <translation>SOMMET</translation>
    </message>
    <message>
        <source>SPRINT</source>
        <translation>SPRINT</translation>
    </message>
    <message>
        <source>CROSSING ORDER</source>
        <translation>ORDRE DE PASSAGE</translation>
    </message>
    <message>
        <source>%1 1 pt</source>
        <translation>%1 1 pt</translation>
    </message>
    <message>
        <source>%1 %2 pts</source>
        <translation>%1 %2 pts</translation>
    </message>
    <message>
        <source>RIDERS · TAP IN CROSSING ORDER</source>
        <translation>COUREURS · TOUCHEZ DANS L&apos;ORDRE DE PASSAGE</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 · 1 summit</source>
        <translation>%1 · 1 sommet</translation>
    </message>
    <message>
        <source>%1 · %2 summits</source>
        <translation>%1 · %2 sommets</translation>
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
        <translation>Cette étape n&apos;a pas de bonification de ce type.</translation>
    </message>
    <message>
        <source>Every bonus of this stage is full.</source>
        <translation>Toutes les bonifications de cette étape sont complètes.</translation>
    </message>
</context>
<context>
    <name>EndScene</name>
    <message>
        <source>Next stages</source>
        <translation>Étapes suivantes</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Stages to come</source>
        <translation>Étapes à venir</translation>
    </message>
    <message>
        <source>Starting list</source>
        <translation>Liste de départ</translation>
    </message>
    <message>
        <source>Start the stage</source>
        <translation>Lancer l&apos;étape</translation>
    </message>
    <message>
        <source>Final results</source>
        <translation>Résultats finaux</translation>
    </message>
    <message>
        <source>Stage %1 results</source>
        <translation>Résultats de l&apos;étape %1</translation>
    </message>
    <message>
        <source>1 stage left to race</source>
        <translation>Encore 1 étape à courir</translation>
    </message>
    <message>
        <source>%1 stages left to race</source>
        <translation>Encore %1 étapes à courir</translation>
    </message>
    <message>
        <source>Stage %1: %2, in the order of the general classification</source>
        <translation>Étape %1 : %2, dans l&apos;ordre du classement général</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Partager en direct</translation>
    </message>
</context>
<context>
    <name>FinishFolded</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED</source>
        <translation>SECONDES DE LA MINUTE OÙ LE GROUPE A PASSÉ LA LIGNE</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Abandon (did not finish)</source>
        <translation>Abandon (n&apos;a pas fini)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>RIDERS WHO ABANDON · TAP EACH ONE</source>
        <translation>COUREURS QUI ABANDONNENT · TOUCHEZ CHACUN</translation>
    </message>
    <message>
        <source>GROUP AT %1 · TAP IN CROSSING ORDER</source>
        <translation>GROUPE À %1 · TOUCHEZ DANS L&apos;ORDRE D&apos;ARRIVÉE</translation>
    </message>
    <message>
        <source>No rider yet: tap each rider who abandons</source>
        <translation>Aucun coureur pour l&apos;instant : touchez chaque coureur qui abandonne</translation>
    </message>
    <message>
        <source>No rider yet: tap them as they crossed</source>
        <translation>Aucun coureur pour l&apos;instant : touchez-les dans l&apos;ordre d&apos;arrivée</translation>
    </message>
    <message>
        <source>The group in crossing order: %1</source>
        <translation>Le groupe dans l&apos;ordre d&apos;arrivée : %1</translation>
    </message>
    <message>
        <source>Race clock %1</source>
        <translation>Chrono %1</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>AB</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Its window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama est déjà ouvert sur ce dossier de données :
%1

Sa fenêtre est passée au premier plan : continuez-y. Une seule fenêtre à la fois protège la course et les parties enregistrées.</translation>
    </message>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Go on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama est déjà ouvert sur ce dossier de données :
%1

Continuez dans cette fenêtre, ou fermez-la et relancez. Une seule fenêtre à la fois protège la course et les parties enregistrées.</translation>
    </message>
</context>
<context>
    <name>Jersey</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
</context>
<context>
    <name>LiveSharePanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Partager en direct</translation>
    </message>
    <message>
        <source>The standings on every phone at the table</source>
        <translation>Le classement sur chaque téléphone autour de la table</translation>
    </message>
    <message>
        <source>Share the race live</source>
        <translation>Partager la course en direct</translation>
    </message>
    <message>
        <source>1 device watching</source>
        <translation>1 appareil regarde</translation>
    </message>
    <message>
        <source>%1 devices watching</source>
        <translation>%1 appareils regardent</translation>
    </message>
    <message>
        <source>Off: nobody can open the page.</source>
        <translation>Arrêté : personne ne peut ouvrir la page.</translation>
    </message>
    <message>
        <source>Cannot share: %1</source>
        <translation>Partage impossible : %1</translation>
    </message>
</context>
<context>
    <name>LoadScene</name>
    <message>
        <source>Saved game</source>
        <translation>Partie enregistrée</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>End of stage %1</source>
        <translation>Fin de l&apos;étape %1</translation>
    </message>
    <message>
        <source>d MMM, HH:mm</source>
        <extracomment>A save&apos;s date and time this year (QDateTime format: d day, MMM month&apos;s short name)</extracomment>
        <translation>d MMM &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A save&apos;s date in another year (QDateTime format)</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Newest first · tap a game to resume it</source>
        <translation>Les plus récentes d&apos;abord · touchez une partie pour la reprendre</translation>
    </message>
    <message>
        <source>No saved games yet.
A game is saved from the game timer.</source>
        <translation>Aucune partie enregistrée pour l&apos;instant.
On enregistre une partie depuis le chrono.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened.

%1 is damaged or not a game. Nothing was changed.</source>
        <translation>Impossible d&apos;ouvrir cette partie.

%1 est abîmé ou n&apos;est pas une partie. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This saved game is no longer there.

%1 has been removed from the saves folder.</source>
        <translation>Cette partie n&apos;est plus là.

%1 a été retiré du dossier des sauvegardes.</translation>
    </message>
    <message>
        <source>Unsaved race · Stage %1, turn %2</source>
        <translation>Course non enregistrée · Étape %1, tour %2</translation>
    </message>
    <message>
        <source>The unsaved race</source>
        <translation>La course non enregistrée</translation>
    </message>
    <message>
        <source>Unsaved race deleted</source>
        <translation>Course non enregistrée supprimée</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimée</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Journal de course</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (suite)</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Aucune saisie</translation>
    </message>
</context>
<context>
    <name>ResultsFiles</name>
    <message>
        <source>Individual time</source>
        <translation>Classement général au temps</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Dos.</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Coureur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Classement par équipes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Mountain points</source>
        <translation>Grand prix de la montagne</translation>
    </message>
    <message>
        <source>Sprint points</source>
        <translation>Classement par points</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Stage race in %1 stages</source>
        <translation>Course par étapes en %1 étapes</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Classement final</translation>
    </message>
    <message>
        <source>After stage %1 of %2</source>
        <translation>Après l&apos;étape %1 sur %2</translation>
    </message>
    <message>
        <source>Before stage %1 of %2</source>
        <translation>Avant l&apos;étape %1 sur %2</translation>
    </message>
    <message>
        <source>During stage %1 of %2</source>
        <translation>Pendant l&apos;étape %1 sur %2</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Classement général</translation>
    </message>
    <message>
        <source> · being raced</source>
        <translation> · en cours</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Étape %1 : %2</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
</context>
<context>
    <name>ResultsFolded</name>
    <message>
        <source>pts</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Coureur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Time / gap</source>
        <translation>Temps / écart</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>No rider has crossed the finish line yet.</source>
        <translation>Aucun coureur n&apos;a encore franchi la ligne.</translation>
    </message>
    <message>
        <source>Team times are counted once a stage is complete.</source>
        <translation>Les temps par équipes comptent une fois l&apos;étape terminée.</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>No mountain points yet.</source>
        <translation>Pas encore de points de la montagne.</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>No sprint points yet.</source>
        <translation>Pas encore de points de sprint.</translation>
    </message>
    <message>
        <source>Export and share</source>
        <translation>Exporter et partager</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Classement général</translation>
    </message>
    <message>
        <source>Current stage</source>
        <translation>Étape en cours</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Étape %1 : %2</translation>
    </message>
    <message>
        <source>General classification after stage %1 of %2</source>
        <translation>Classement général après l&apos;étape %1 sur %2</translation>
    </message>
    <message>
        <source>General classification during stage %1 of %2</source>
        <translation>Classement général pendant l&apos;étape %1 sur %2</translation>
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
<context>
    <name>SetupLayout</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the results as</source>
        <translation>Partager les résultats en</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The standings as one image, for a chat</source>
        <translation>Les classements en une image, pour une discussion</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Every classification, ready to print</source>
        <translation>Tous les classements, prêts à imprimer</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>The results report, for a spreadsheet</source>
        <translation>Le rapport des résultats, pour un tableur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StageScene</name>
    <message>
        <source>RACE TYPE</source>
        <translation>TYPE DE COURSE</translation>
    </message>
    <message>
        <source>What do you race today?</source>
        <translation>Qu&apos;est-ce qu&apos;on court aujourd&apos;hui ?</translation>
    </message>
    <message>
        <source>Stage race</source>
        <translation>Course par étapes</translation>
    </message>
    <message>
        <source>Several stages with a general classification. Pick them in the order you ride them.</source>
        <translation>Plusieurs étapes et un classement général. Choisissez-les dans l&apos;ordre où vous les courez.</translation>
    </message>
    <message>
        <source>Single race</source>
        <translation>Course d&apos;un jour</translation>
    </message>
    <message>
        <source>One stage, one day: pick the stage and go.</source>
        <translation>Une étape, un jour : choisissez l&apos;étape et c&apos;est parti.</translation>
    </message>
    <message>
        <source>Built-in stage race</source>
        <translation>Course par étapes prête</translation>
    </message>
    <message>
        <source>Start from a prepared tour: its stages only, in any order you like.</source>
        <translation>Partez d&apos;un tour tout prêt : ses étapes seulement, dans l&apos;ordre qui vous plaît.</translation>
    </message>
    <message>
        <source>STAGE RACES</source>
        <translation>COURSES PAR ÉTAPES</translation>
    </message>
    <message>
        <source>Choose a tour, then pick its stages.</source>
        <translation>Choisissez un tour, puis ses étapes.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>AVAILABLE STAGES</source>
        <translation>ÉTAPES DISPONIBLES</translation>
    </message>
    <message>
        <source>Tap a stage to add it to the race.</source>
        <translation>Touchez une étape pour l&apos;ajouter à la course.</translation>
    </message>
    <message>
        <source>+  Add stage</source>
        <translation>+  Ajouter une étape</translation>
    </message>
    <message>
        <source>+  Add all stages in order</source>
        <translation>+  Ajouter toutes les étapes dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Move the chosen stage earlier</source>
        <translation>Avancer l&apos;étape choisie</translation>
    </message>
    <message>
        <source>Move the chosen stage later</source>
        <translation>Reculer l&apos;étape choisie</translation>
    </message>
    <message>
        <source>%1 taken out</source>
        <translation>%1 retirée</translation>
    </message>
    <message>
        <source>Add the stage of the day.</source>
        <translation>Ajoutez l&apos;étape du jour.</translation>
    </message>
    <message>
        <source>Add stages in the order you ride them.</source>
        <translation>Ajoutez les étapes dans l&apos;ordre où vous les courez.</translation>
    </message>
    <message>
        <source>1 stage · %1 km</source>
        <translation>1 étape · %1 km</translation>
    </message>
    <message>
        <source>%1 stages · %2 km · tap one to move it</source>
        <translation>%1 étapes · %2 km · touchez-en une pour la déplacer</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[STAGE RACE]</source>
        <translation>ÉTAPES DE LA PARTIE &lt;color=#FFFF00&gt;[COURSE PAR ÉTAPES]</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[SINGLE RACE]</source>
        <translation>ÉTAPES DE LA PARTIE &lt;color=#FFFF00&gt;[COURSE D&apos;UN JOUR]</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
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
        <translation>Aucun coureur n&apos;a encore de temps.</translation>
    </message>
    <message>
        <source>STAGE WINNER</source>
        <translation>VAINQUEUR DE L&apos;ÉTAPE</translation>
    </message>
    <message>
        <source>%1 · winner</source>
        <translation>%1 · vainqueur</translation>
    </message>
    <message>
        <source>GENERAL CLASSIFICATION</source>
        <translation>CLASSEMENT GÉNÉRAL</translation>
    </message>
</context>
<context>
    <name>StartingListScene</name>
    <message>
        <source>STARTING LIST</source>
        <translation>LISTE DE DÉPART</translation>
    </message>
    <message>
        <source>Every rider of the race, by number.</source>
        <translation>Tous les coureurs de la course, par dossard.</translation>
    </message>
    <message>
        <source>Draw team order</source>
        <translation>Tirer l&apos;ordre des équipes</translation>
    </message>
    <message>
        <source>TEAM ORDER</source>
        <translation>ORDRE DES ÉQUIPES</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Lancer le dé</translation>
    </message>
    <message>
        <source>Start the race</source>
        <translation>Départ !</translation>
    </message>
    <message>
        <source>Roll the dice to draw the order in which the teams line up on the board.</source>
        <translation>Lancez le dé pour tirer l&apos;ordre dans lequel les équipes s&apos;alignent sur le plateau.</translation>
    </message>
    <message>
        <source>Line the teams up on the board in this order, number 1 first.</source>
        <translation>Alignez les équipes sur le plateau dans cet ordre, le numéro 1 en premier.</translation>
    </message>
</context>
<context>
    <name>TeamEditFolded</name>
    <message>
        <source>EDIT TEAM</source>
        <translation>MODIFIER L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save team</source>
        <translation>Enregistrer l&apos;équipe</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Tick the %1 riders who ride: %2 of %1 chosen</source>
        <translation>Cochez les %1 coureurs au départ : %2 sur %1 choisis</translation>
    </message>
    <message>
        <source>, untick %1</source>
        <translation>, décochez-en %1</translation>
    </message>
</context>
<context>
    <name>TeamsScene</name>
    <message>
        <source>FIGURINES</source>
        <translation>FIGURINES</translation>
    </message>
    <message>
        <source>How many riders does each team put on the board?</source>
        <translation>Combien de coureurs chaque équipe met-elle sur le plateau ?</translation>
    </message>
    <message>
        <source>riders per team</source>
        <translation>coureurs par équipe</translation>
    </message>
    <message>
        <source>%1 riders per team</source>
        <translation>%1 coureurs par équipe</translation>
    </message>
    <message>
        <source>Every team fields the same number of figurines. The next step picks the teams.</source>
        <translation>Chaque équipe aligne le même nombre de figurines. L&apos;étape suivante choisit les équipes.</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>ÉQUIPES</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>%1 riders per team · </source>
        <translation>%1 coureurs par équipe · </translation>
    </message>
    <message>
        <source>tick at least two teams</source>
        <translation>cochez au moins deux équipes</translation>
    </message>
    <message>
        <source>1 team ticked, tick one more</source>
        <translation>1 équipe cochée, encore une</translation>
    </message>
    <message>
        <source>%1 teams ticked</source>
        <translation>%1 équipes cochées</translation>
    </message>
</context>
<context>
    <name>TimerScene</name>
    <message>
        <source>Save before quitting?</source>
        <translation>Enregistrer avant de quitter ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save as a new game</source>
        <translation>Enregistrer comme nouvelle partie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>‹ Menu</source>
        <translation>‹ Menu</translation>
    </message>
    <message>
        <source>The game&apos;s key: its saved games carry this name</source>
        <translation>La clé de la partie : ses sauvegardes portent ce nom</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>RACE CLOCK</source>
        <translation>CHRONO</translation>
    </message>
    <message>
        <source>End turn</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Summit order</source>
        <translation>Ordre au sommet</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Sprint order</source>
        <translation>Ordre au sprint</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Groups at the line</source>
        <translation>Groupes sur la ligne</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Classifications</source>
        <translation>Classements</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Every entry, to correct</source>
        <translation>Chaque saisie, à corriger</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Take back the last entry</source>
        <translation>Reprendre la dernière saisie</translation>
    </message>
    <message>
        <source>STAGE %1 OF %2</source>
        <translation>ÉTAPE %1 SUR %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sauvé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Partager en direct</translation>
    </message>
</context>
<context>
    <name>UIBonus</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bonification %1</translation>
    </message>
</context>
<context>
    <name>UIChainStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Retirer %1 de la course</translation>
    </message>
</context>
<context>
    <name>UIEditRider</name>
    <message>
        <source>Rider name</source>
        <translation>Nom du coureur</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Au départ</translation>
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
        <translation>1 étape</translation>
    </message>
    <message>
        <source>%1 stages</source>
        <translation>%1 étapes</translation>
    </message>
</context>
<context>
    <name>UIRider</name>
    <message>
        <source>%1st</source>
        <comment>the first place alone</comment>
        <translation>%1er</translation>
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
        <translation>Coureur %1</translation>
    </message>
    <message>
        <source>Placed %1</source>
        <translation>Classé %1</translation>
    </message>
</context>
<context>
    <name>UISelectEditTeam</name>
    <message>
        <source>Edit team</source>
        <translation>Modifier l&apos;équipe</translation>
    </message>
    <message>
        <source>Takes part</source>
        <translation>Participe</translation>
    </message>
</context>
<context>
    <name>UISession</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>UIStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Retirer %1 de la course</translation>
    </message>
    <message>
        <source>Choose %1 to move it</source>
        <translation>Choisir %1 pour la déplacer</translation>
    </message>
    <message>
        <source>Stage %1, %2 km, %3 mountain and %4 sprint bonuses</source>
        <translation>Étape %1, %2 km, %3 cols et %4 sprints bonifiés</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>%1 ended</source>
        <translation>%1 terminé</translation>
    </message>
    <message>
        <source>Finish group at %1 saved</source>
        <translation>Groupe d&apos;arrivée à %1 enregistré</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 enregistré</translation>
    </message>
</context>
</TS>
