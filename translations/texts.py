# SPDX-License-Identifier: GPL-3.0-or-later
"""The app's texts in each language, one row per English source text (fill.py writes them into
the .ts files). A row names a context only where one English text reads differently in two
places, and the comment (tr's second argument) where one context has the same text twice. A plural row gives (one, many) for each language; the English source has %n in it."""

ROWS = {}


def T(source, fr, nl, de, es, it, context=None, comment=None):
    ROWS[(context, source, comment)] = {"fr": fr, "nl": nl, "de": de, "es": es, "it": it}


# The menu and its sheets
T("Race companion for the cycling board game",
  fr="Le compagnon de course du jeu de cyclisme sur plateau",
  nl="Koersmaatje voor het wielerbordspel",
  de="Rennbegleiter für das Radsport-Brettspiel",
  es="El compañero de carrera del juego de mesa de ciclismo",
  it="Il compagno di gara del gioco da tavolo di ciclismo")
T("New game", fr="Nouvelle partie", nl="Nieuw spel", de="Neues Spiel", es="Nueva partida", it="Nuova partita")
T("Saved games", fr="Parties enregistrées", nl="Opgeslagen spellen", de="Gespeicherte Spiele",
  es="Partidas guardadas", it="Partite salvate")
T("Quit", fr="Quitter", nl="Stoppen", de="Beenden", es="Salir", it="Esci")
T("About", fr="À propos", nl="Over", de="Info", es="Acerca de", it="Informazioni")
T("Settings", fr="Réglages", nl="Instellingen", de="Einstellungen", es="Ajustes", it="Impostazioni")
T("Close", fr="Fermer", nl="Sluiten", de="Schließen", es="Cerrar", it="Chiudi")
T("Version %1", fr="Version %1", nl="Versie %1", de="Version %1", es="Versión %1", it="Versione %1")
T("Free software under the GNU General Public License, version 3 or later (%1).",
  fr="Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure (%1).",
  nl="Vrije software onder de GNU General Public License, versie 3 of later (%1).",
  de="Freie Software unter der GNU General Public License, Version 3 oder neuer (%1).",
  es="Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (%1).",
  it="Software libero sotto la GNU General Public License, versione 3 o successiva (%1).")
T("Made by the Pelorama developers, with Qt and the DejaVu fonts.",
  fr="Réalisé par les développeurs de Pelorama, avec Qt et les polices DejaVu.",
  nl="Gemaakt door de ontwikkelaars van Pelorama, met Qt en de DejaVu-lettertypen.",
  de="Von den Pelorama-Entwicklern gemacht, mit Qt und den DejaVu-Schriften.",
  es="Hecho por los desarrolladores de Pelorama, con Qt y las fuentes DejaVu.",
  it="Realizzato dagli sviluppatori di Pelorama, con Qt e i caratteri DejaVu.")
T("GAMES ARE KEPT IN", fr="LES PARTIES SONT RANGÉES DANS", nl="SPELLEN STAAN IN", de="SPIELE LIEGEN IN",
  es="LAS PARTIDAS SE GUARDAN EN", it="LE PARTITE SONO SALVATE IN")

# Settings
T("LOOK", fr="APPARENCE", nl="WEERGAVE", de="AUSSEHEN", es="ASPECTO", it="ASPETTO")
T("System", fr="Système", nl="Systeem", de="System", es="Sistema", it="Sistema")
T("Light", fr="Clair", nl="Licht", de="Hell", es="Claro", it="Chiaro")
T("Dark", fr="Sombre", nl="Donker", de="Dunkel", es="Oscuro", it="Scuro")
T("As the system's own setting: light now.",
  fr="Comme le réglage du système : clair pour l'instant.",
  nl="Zoals het systeem het instelt: nu licht.",
  de="Wie im System eingestellt: gerade hell.",
  es="Como lo tenga el sistema: ahora claro.",
  it="Come l'impostazione del sistema: ora chiaro.")
T("As the system's own setting: dark now.",
  fr="Comme le réglage du système : sombre pour l'instant.",
  nl="Zoals het systeem het instelt: nu donker.",
  de="Wie im System eingestellt: gerade dunkel.",
  es="Como lo tenga el sistema: ahora oscuro.",
  it="Come l'impostazione del sistema: ora scuro.")
T("Always light, whatever the system's setting.",
  fr="Toujours clair, quel que soit le réglage du système.",
  nl="Altijd licht, wat het systeem ook zegt.",
  de="Immer hell, egal was das System sagt.",
  es="Siempre claro, diga lo que diga el sistema.",
  it="Sempre chiaro, qualunque sia l'impostazione del sistema.")
T("Always dark, whatever the system's setting.",
  fr="Toujours sombre, quel que soit le réglage du système.",
  nl="Altijd donker, wat het systeem ook zegt.",
  de="Immer dunkel, egal was das System sagt.",
  es="Siempre oscuro, diga lo que diga el sistema.",
  it="Sempre scuro, qualunque sia l'impostazione del sistema.")
T("LANGUAGE", fr="LANGUE", nl="TAAL", de="SPRACHE", es="IDIOMA", it="LINGUA")
T("As the system's own setting.", fr="Comme le réglage du système.", nl="Zoals het systeem het instelt.",
  de="Wie im System eingestellt.", es="Como lo tenga el sistema.", it="Come l'impostazione del sistema.")
T("Saves, reports and the journal stay as they are in every language.",
  fr="Les sauvegardes, les rapports et le journal restent tels quels, quelle que soit la langue.",
  nl="Opslagbestanden, verslagen en het logboek blijven in elke taal hetzelfde.",
  de="Spielstände, Berichte und das Protokoll bleiben in jeder Sprache gleich.",
  es="Las partidas guardadas, los informes y el diario no cambian con el idioma.",
  it="Salvataggi, resoconti e registro restano uguali in ogni lingua.")

# Panel headers and back controls
T("Back", fr="Retour", nl="Terug", de="Zurück", es="Atrás", it="Indietro")
T("Back to the menu", fr="Retour au menu", nl="Terug naar het menu", de="Zurück zum Menü", es="Volver al menú",
  it="Torna al menu")
T("Back to the timer", fr="Retour au chrono", nl="Terug naar de klok", de="Zurück zur Rennuhr", es="Volver al crono",
  it="Torna al cronometro")
T("Mountain bonus", fr="Grand prix de la montagne", nl="Bergsprint", de="Bergwertung", es="Premio de montaña",
  it="Gran premio della montagna")
T("Intermediate sprint", fr="Sprint intermédiaire", nl="Tussensprint", de="Zwischensprint", es="Meta volante",
  it="Traguardo volante")
T("Finish", fr="Arrivée", nl="Finish", de="Ziel", es="Meta", it="Arrivo")
T("Race log", fr="Journal de course", nl="Koerslogboek", de="Rennprotokoll", es="Registro de carrera",
  it="Registro di gara")

# Saved games
T("Saved game", fr="Partie enregistrée", nl="Opgeslagen spel", de="Gespeichertes Spiel", es="Partida guardada",
  it="Partita salvata")
T("Game in progress", fr="Partie en cours", nl="Spel bezig", de="Laufendes Spiel", es="Partida en curso",
  it="Partita in corso")
T("End of stage %1", fr="Fin de l'étape %1", nl="Einde etappe %1", de="Ende der Etappe %1", es="Fin de la etapa %1",
  it="Fine della tappa %1")
T("d MMM, HH:mm", fr="d MMM 'à' HH:mm", nl="d MMM, HH:mm", de="d. MMM, HH:mm", es="d MMM, HH:mm", it="d MMM, HH:mm")
T("d MMM yyyy", fr="d MMM yyyy", nl="d MMM yyyy", de="d. MMM yyyy", es="d MMM yyyy", it="d MMM yyyy")
T("Newest first · tap a game to resume it",
  fr="Les plus récentes d'abord · touchez une partie pour la reprendre",
  nl="Nieuwste eerst · tik op een spel om verder te spelen",
  de="Neueste zuerst · tippe ein Spiel an, um weiterzuspielen",
  es="Las más recientes primero · toca una partida para seguirla",
  it="Prima le più recenti · tocca una partita per riprenderla")
T("No saved games yet.\nA game is saved from the game timer.",
  fr="Aucune partie enregistrée pour l'instant.\nOn enregistre une partie depuis le chrono.",
  nl="Nog geen opgeslagen spellen.\nJe slaat een spel op vanaf de klok.",
  de="Noch keine gespeicherten Spiele.\nGespeichert wird auf der Rennuhr.",
  es="Aún no hay partidas guardadas.\nLas partidas se guardan desde el crono.",
  it="Ancora nessuna partita salvata.\nSi salva una partita dal cronometro.")
T("This saved game cannot be opened.\n\n%1 is damaged or not a game. Nothing was changed.",
  fr="Impossible d'ouvrir cette partie.\n\n%1 est abîmé ou n'est pas une partie. Rien n'a été modifié.",
  nl="Dit opgeslagen spel kan niet open.\n\n%1 is beschadigd of geen spel. Er is niets veranderd.",
  de="Dieses Spiel lässt sich nicht öffnen.\n\n%1 ist beschädigt oder kein Spiel. Nichts wurde geändert.",
  es="No se puede abrir esta partida.\n\n%1 está dañado o no es una partida. No se ha cambiado nada.",
  it="Questa partita non si può aprire.\n\n%1 è danneggiato o non è una partita. Non è cambiato nulla.")
T("This saved game is no longer there.\n\n%1 has been removed from the saves folder.",
  fr="Cette partie n'est plus là.\n\n%1 a été retiré du dossier des sauvegardes.",
  nl="Dit opgeslagen spel is er niet meer.\n\n%1 is uit de map met opgeslagen spellen gehaald.",
  de="Dieses Spiel ist nicht mehr da.\n\n%1 wurde aus dem Ordner der Spielstände entfernt.",
  es="Esta partida ya no está.\n\n%1 se ha quitado de la carpeta de partidas.",
  it="Questa partita non c'è più.\n\n%1 è stato tolto dalla cartella dei salvataggi.")
T("Unsaved race · Stage %1, turn %2", fr="Course non enregistrée · Étape %1, tour %2",
  nl="Niet opgeslagen koers · Etappe %1, beurt %2", de="Ungespeichertes Rennen · Etappe %1, Zug %2",
  es="Carrera sin guardar · Etapa %1, turno %2", it="Gara non salvata · Tappa %1, turno %2")
T("The unsaved race", fr="La course non enregistrée", nl="De niet opgeslagen koers", de="Das ungespeicherte Rennen",
  es="La carrera sin guardar", it="La gara non salvata")
T("Unsaved race deleted", fr="Course non enregistrée supprimée", nl="Niet opgeslagen koers verwijderd",
  de="Ungespeichertes Rennen gelöscht", es="Carrera sin guardar borrada", it="Gara non salvata eliminata")
T("%1 deleted", fr="%1 supprimée", nl="%1 verwijderd", de="%1 gelöscht", es="%1 borrada", it="%1 eliminata")
T("Delete", fr="Supprimer", nl="Wissen", de="Löschen", es="Borrar", it="Elimina")
T("Delete %1", fr="Supprimer %1", nl="%1 wissen", de="%1 löschen", es="Borrar %1", it="Elimina %1")
T("Load %1", fr="Ouvrir %1", nl="%1 openen", de="%1 laden", es="Abrir %1", it="Apri %1")
T("Undo", fr="Annuler", nl="Ongedaan", de="Rückgängig", es="Deshacer", it="Annulla")

# The game timer
# German's "Sichern"/"Gesichert" beside it leave no room for the sign on a small phone.
T("‹ Menu", fr="‹ Menu", nl="‹ Menu", de="Menü", es="‹ Menú", it="‹ Menu")
T("The game's key: its saved games carry this name",
  fr="La clé de la partie : ses sauvegardes portent ce nom",
  nl="De sleutel van het spel: de opgeslagen spellen dragen deze naam",
  de="Der Schlüssel des Spiels: seine Spielstände tragen diesen Namen",
  es="La clave de la partida: sus partidas guardadas llevan este nombre",
  it="La chiave della partita: i suoi salvataggi portano questo nome")
# The top bar of a small phone has room for short words only.
T("Save", fr="Sauver", nl="Bewaren", de="Sichern", es="Guardar", it="Salva", context="TimerScene")
T("Saved", fr="Sauvé", nl="Bewaard", de="Gesichert", es="Guardado", it="Salvato", context="TimerScene")
T("Save", fr="Enregistrer", nl="Bewaren", de="Sichern", es="Guardar", it="Salva")
T("TURN", fr="TOUR", nl="BEURT", de="ZUG", es="TURNO", it="TURNO")
T("RACE CLOCK", fr="CHRONO", nl="KOERSKLOK", de="RENNUHR", es="CRONO", it="CRONO")
T("STAGE %1 OF %2", fr="ÉTAPE %1 SUR %2", nl="ETAPPE %1 VAN %2", de="ETAPPE %1 VON %2", es="ETAPA %1 DE %2",
  it="TAPPA %1 DI %2")
T("End turn", fr="Fin du tour", nl="Beurt klaar", de="Zug beenden", es="Fin del turno", it="Fine turno")
T("Mountain", fr="Montagne", nl="Berg", de="Berg", es="Montaña", it="Montagna")
T("Summit order", fr="Ordre au sommet", nl="Volgorde op de top", de="Reihenfolge am Gipfel", es="Orden en la cima",
  it="Ordine in vetta")
T("Sprint", fr="Sprint", nl="Sprint", de="Sprint", es="Sprint", it="Sprint")
T("Sprint order", fr="Ordre au sprint", nl="Volgorde in de sprint", de="Reihenfolge im Sprint",
  es="Orden en el sprint", it="Ordine allo sprint")
T("Groups at the line", fr="Groupes sur la ligne", nl="Groepen over de streep", de="Gruppen im Ziel",
  es="Grupos en la meta", it="Gruppi al traguardo")
T("Results", fr="Résultats", nl="Uitslagen", de="Ergebnisse", es="Resultados", it="Risultati")
T("Classifications", fr="Classements", nl="Klassementen", de="Wertungen", es="Clasificaciones", it="Classifiche")
T("Every entry, to correct", fr="Chaque saisie, à corriger", nl="Elke invoer, om te verbeteren",
  de="Jeder Eintrag, zum Korrigieren", es="Cada entrada, para corregir", it="Ogni voce, da correggere")
T("Take back the last entry", fr="Reprendre la dernière saisie", nl="Laatste invoer terugdraaien",
  de="Letzten Eintrag zurücknehmen", es="Quitar la última entrada", it="Togli l'ultima voce")
T("Save before quitting?", fr="Enregistrer avant de quitter ?", nl="Opslaan voor je stopt?",
  de="Vor dem Beenden speichern?", es="¿Guardar antes de salir?", it="Salvare prima di uscire?")
T("YES", fr="OUI", nl="JA", de="JA", es="SÍ", it="SÌ")
T("NO", fr="NON", nl="NEE", de="NEIN", es="NO", it="NO")
T("CANCEL", fr="ANNULER", nl="ANNULEREN", de="ABBRECHEN", es="CANCELAR", it="ANNULLA")
T("Replace", fr="Remplacer", nl="Vervangen", de="Ersetzen", es="Reemplazar", it="Sostituisci")
T("Save as a new game", fr="Enregistrer comme nouvelle partie", nl="Opslaan als nieuw spel",
  de="Als neues Spiel speichern", es="Guardar como partida nueva", it="Salva come nuova partita")
T("Cancel", fr="Annuler", nl="Annuleren", de="Abbrechen", es="Cancelar", it="Annulla")
# The timer's button has the room of half a small phone.
T("Race log", fr="Journal", nl="Logboek", de="Protokoll", es="Registro", it="Registro", context="TimerScene")

# The timer's panels: mountain tops, sprints and the finish
T("SUMMIT", fr="SOMMET", nl="TOP", de="GIPFEL", es="CIMA", it="VETTA")
T("SPRINT", fr="SPRINT", nl="SPRINT", de="SPRINT", es="SPRINT", it="SPRINT")
T("CROSSING ORDER", fr="ORDRE DE PASSAGE", nl="VOLGORDE VAN DOORKOMST", de="REIHENFOLGE DER DURCHFAHRT",
  es="ORDEN DE PASO", it="ORDINE DI PASSAGGIO")
T("%1 1 pt", fr="%1 1 pt", nl="%1 1 pt", de="%1 1 Pkt.", es="%1 1 pto", it="%1 1 pt")
T("%1 %2 pts", fr="%1 %2 pts", nl="%1 %2 ptn", de="%1 %2 Pkt.", es="%1 %2 ptos", it="%1 %2 pti")
T("RIDERS · TAP IN CROSSING ORDER", fr="COUREURS · TOUCHEZ DANS L'ORDRE DE PASSAGE",
  nl="RENNERS · TIK IN VOLGORDE VAN DOORKOMST", de="FAHRER · IN DER REIHENFOLGE DER DURCHFAHRT ANTIPPEN",
  es="CICLISTAS · TOCA EN ORDEN DE PASO", it="CORRIDORI · TOCCA IN ORDINE DI PASSAGGIO")
T("%1 · 1 summit", fr="%1 · 1 sommet", nl="%1 · 1 top", de="%1 · 1 Gipfel", es="%1 · 1 cima", it="%1 · 1 vetta")
T("%1 · %2 summits", fr="%1 · %2 sommets", nl="%1 · %2 toppen", de="%1 · %2 Gipfel", es="%1 · %2 cimas",
  it="%1 · %2 vette")
T("%1 · 1 sprint", fr="%1 · 1 sprint", nl="%1 · 1 sprint", de="%1 · 1 Sprint", es="%1 · 1 sprint", it="%1 · 1 sprint")
T("%1 · %2 sprints", fr="%1 · %2 sprints", nl="%1 · %2 sprints", de="%1 · %2 Sprints", es="%1 · %2 sprints",
  it="%1 · %2 sprint")
T("This stage has no bonus of this kind.", fr="Cette étape n'a pas de bonification de ce type.",
  nl="Deze etappe heeft geen bonus van deze soort.", de="Diese Etappe hat keine Wertung dieser Art.",
  es="Esta etapa no tiene bonificación de este tipo.", it="Questa tappa non ha abbuoni di questo tipo.")
T("Every bonus of this stage is full.", fr="Toutes les bonifications de cette étape sont complètes.",
  nl="Elke bonus van deze etappe is vol.", de="Jede Wertung dieser Etappe ist voll.",
  es="Todas las bonificaciones de esta etapa están completas.", it="Tutti gli abbuoni di questa tappa sono completi.")
T("SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED", fr="SECONDES DE LA MINUTE OÙ LE GROUPE A PASSÉ LA LIGNE",
  nl="SECONDEN IN DE MINUUT WAAROP DE GROEP OVER DE STREEP KWAM",
  de="SEKUNDEN IN DER MINUTE, IN DER DIE GRUPPE DIE LINIE QUERTE",
  es="SEGUNDOS DEL MINUTO EN QUE EL GRUPO CRUZÓ LA META", it="SECONDI DEL MINUTO IN CUI IL GRUPPO HA TAGLIATO IL TRAGUARDO")
T("%1 seconds", fr="%1 secondes", nl="%1 seconden", de="%1 Sekunden", es="%1 segundos", it="%1 secondi")
T("Abandon (did not finish)", fr="Abandon (n'a pas fini)", nl="Opgave (niet gefinisht)",
  de="Aufgabe (nicht im Ziel)", es="Abandono (no terminó)", it="Ritiro (non ha concluso)")
T("Clear", fr="Effacer", nl="Wissen", de="Leeren", es="Borrar", it="Svuota")
T("RIDERS WHO ABANDON · TAP EACH ONE", fr="COUREURS QUI ABANDONNENT · TOUCHEZ CHACUN",
  nl="RENNERS DIE OPGEVEN · TIK OP ELK", de="FAHRER, DIE AUFGEBEN · JEDEN ANTIPPEN",
  es="CICLISTAS QUE ABANDONAN · TOCA CADA UNO", it="CORRIDORI CHE SI RITIRANO · TOCCA CIASCUNO")
T("GROUP AT %1 · TAP IN CROSSING ORDER", fr="GROUPE À %1 · TOUCHEZ DANS L'ORDRE D'ARRIVÉE",
  nl="GROEP OP %1 · TIK IN VOLGORDE VAN AANKOMST", de="GRUPPE BEI %1 · IN DER REIHENFOLGE IM ZIEL ANTIPPEN",
  es="GRUPO A %1 · TOCA EN ORDEN DE LLEGADA", it="GRUPPO A %1 · TOCCA IN ORDINE D'ARRIVO")
T("No rider yet: tap each rider who abandons", fr="Aucun coureur pour l'instant : touchez chaque coureur qui abandonne",
  nl="Nog geen renner: tik op elke renner die opgeeft", de="Noch kein Fahrer: tippe jeden an, der aufgibt",
  es="Aún no hay ciclistas: toca a cada uno que abandona", it="Ancora nessun corridore: tocca chi si ritira")
T("No rider yet: tap them as they crossed", fr="Aucun coureur pour l'instant : touchez-les dans l'ordre d'arrivée",
  nl="Nog geen renner: tik ze aan zoals ze over de streep kwamen", de="Noch kein Fahrer: tippe sie an, wie sie ins Ziel kamen",
  es="Aún no hay ciclistas: tócalos según cruzaron la meta", it="Ancora nessun corridore: toccali come sono arrivati")
T("The group in crossing order: %1", fr="Le groupe dans l'ordre d'arrivée : %1", nl="De groep in volgorde van aankomst: %1",
  de="Die Gruppe in der Reihenfolge im Ziel: %1", es="El grupo en orden de llegada: %1",
  it="Il gruppo in ordine d'arrivo: %1")
T("Race clock %1", fr="Chrono %1", nl="Koersklok %1", de="Rennuhr %1", es="Crono %1", it="Crono %1")
T("DNF", fr="AB", nl="OPG", de="AUFG", es="RET", it="RIT")
T("%1st", fr="%1er", nl="%1e", de="%1.", es="%1.º", it="%1°", comment="the first place alone")
T("%1st", fr="%1e", nl="%1e", de="%1.", es="%1.º", it="%1°", comment="21st, 31st, ...")
T("%1nd", fr="%1e", nl="%1e", de="%1.", es="%1.º", it="%1°")
T("%1rd", fr="%1e", nl="%1e", de="%1.", es="%1.º", it="%1°")
T("%1th", fr="%1e", nl="%1e", de="%1.", es="%1.º", it="%1°")

# The end of a stage
T("Next stages", fr="Étapes suivantes", nl="Volgende etappes", de="Nächste Etappen", es="Próximas etapas",
  it="Prossime tappe")
T("Stages to come", fr="Étapes à venir", nl="Komende etappes", de="Kommende Etappen", es="Etapas por venir",
  it="Tappe in arrivo")
T("Starting list", fr="Liste de départ", nl="Startlijst", de="Startliste", es="Lista de salida", it="Ordine di partenza")
T("Start the stage", fr="Lancer l'étape", nl="Start de etappe", de="Etappe starten", es="Empezar la etapa",
  it="Via alla tappa")
T("Final results", fr="Résultats finaux", nl="Einduitslag", de="Endergebnis", es="Resultados finales",
  it="Risultati finali")
T("Stage %1 results", fr="Résultats de l'étape %1", nl="Uitslag etappe %1", de="Ergebnis der %1. Etappe",
  es="Resultados de la etapa %1", it="Risultati della tappa %1")
T("1 stage left to race", fr="Encore 1 étape à courir", nl="Nog 1 etappe te rijden", de="Noch 1 Etappe zu fahren",
  es="Queda 1 etapa por correr", it="Resta 1 tappa da correre")
T("%1 stages left to race", fr="Encore %1 étapes à courir", nl="Nog %1 etappes te rijden",
  de="Noch %1 Etappen zu fahren", es="Quedan %1 etapas por correr", it="Restano %1 tappe da correre")
T("Stage %1: %2, in the order of the general classification",
  fr="Étape %1 : %2, dans l'ordre du classement général",
  nl="Etappe %1: %2, in de volgorde van het algemeen klassement",
  de="Etappe %1: %2, in der Reihenfolge der Gesamtwertung",
  es="Etapa %1: %2, en el orden de la clasificación general",
  it="Tappa %1: %2, nell'ordine della classifica generale")

# The share sheet
T("Share the results as", fr="Partager les résultats en", nl="Deel de uitslagen als", de="Ergebnisse teilen als",
  es="Compartir los resultados como", it="Condividi i risultati come")
T("Picture", fr="Image", nl="Afbeelding", de="Bild", es="Imagen", it="Immagine")
T("The standings as one image, for a chat", fr="Les classements en une image, pour une discussion",
  nl="De stand in één afbeelding, voor een chat", de="Die Wertungen als ein Bild, für den Chat",
  es="Las clasificaciones en una imagen, para un chat", it="Le classifiche in un'immagine, per una chat")
T("PDF", fr="PDF", nl="PDF", de="PDF", es="PDF", it="PDF")
T("Every classification, ready to print", fr="Tous les classements, prêts à imprimer",
  nl="Elk klassement, klaar om te printen", de="Jede Wertung, fertig zum Drucken",
  es="Todas las clasificaciones, listas para imprimir", it="Tutte le classifiche, pronte da stampare")
T("CSV", fr="CSV", nl="CSV", de="CSV", es="CSV", it="CSV")
T("The results report, for a spreadsheet", fr="Le rapport des résultats, pour un tableur",
  nl="Het uitslagenverslag, voor een rekenblad", de="Der Ergebnisbericht, für eine Tabelle",
  es="El informe de resultados, para una hoja de cálculo", it="Il resoconto dei risultati, per un foglio di calcolo")

# The standings picture and the printable report
T("General", fr="Général", nl="Algemeen", de="Gesamt", es="General", it="Generale")
T("Team", fr="Équipe", nl="Ploeg", de="Team", es="Equipo", it="Squadra")
T("Page %1 of %2", fr="Page %1 sur %2", nl="Pagina %1 van %2", de="Seite %1 von %2", es="Página %1 de %2",
  it="Pagina %1 di %2")
T(" (continued)", fr=" (suite)", nl=" (vervolg)", de=" (Fortsetzung)", es=" (continuación)", it=" (continua)")
T("No entries", fr="Aucune saisie", nl="Geen invoer", de="Keine Einträge", es="Sin entradas", it="Nessuna voce")
T("Individual time", fr="Classement général au temps", nl="Individueel klassement", de="Einzelzeitwertung",
  es="Clasificación individual por tiempos", it="Classifica individuale a tempo")
T("Rank", fr="Rang", nl="Pos.", de="Platz", es="Pos.", it="Pos.")
T("No", fr="Dos.", nl="Nr.", de="Nr.", es="Dorsal", it="N.")
T("Rider", fr="Coureur", nl="Renner", de="Fahrer", es="Ciclista", it="Corridore")
T("Time", fr="Temps", nl="Tijd", de="Zeit", es="Tiempo", it="Tempo")
T("Gap", fr="Écart", nl="Achterstand", de="Rückstand", es="Diferencia", it="Distacco")
T("Team time", fr="Classement par équipes", nl="Ploegenklassement", de="Teamwertung", es="Clasificación por equipos",
  it="Classifica a squadre")
T("Points", fr="Points", nl="Punten", de="Punkte", es="Puntos", it="Punti")
T("Mountain points", fr="Grand prix de la montagne", nl="Bergklassement", de="Bergwertung",
  es="Clasificación de la montaña", it="Gran premio della montagna")
T("Sprint points", fr="Classement par points", nl="Puntenklassement", de="Punktewertung",
  es="Clasificación por puntos", it="Classifica a punti")
T("Race", fr="Course", nl="Koers", de="Rennen", es="Carrera", it="Gara")
T("Stage race in %1 stages", fr="Course par étapes en %1 étapes", nl="Etappekoers in %1 etappes",
  de="Etappenrennen in %1 Etappen", es="Vuelta por etapas en %1 etapas", it="Corsa a tappe in %1 tappe")
T("Final standings", fr="Classement final", nl="Eindklassement", de="Endstand", es="Clasificación final",
  it="Classifica finale")
T("After stage %1 of %2", fr="Après l'étape %1 sur %2", nl="Na etappe %1 van %2", de="Nach Etappe %1 von %2",
  es="Tras la etapa %1 de %2", it="Dopo la tappa %1 di %2")
T("Before stage %1 of %2", fr="Avant l'étape %1 sur %2", nl="Voor etappe %1 van %2", de="Vor Etappe %1 von %2",
  es="Antes de la etapa %1 de %2", it="Prima della tappa %1 di %2")
T("During stage %1 of %2", fr="Pendant l'étape %1 sur %2", nl="Tijdens etappe %1 van %2",
  de="Während Etappe %1 von %2", es="Durante la etapa %1 de %2", it="Durante la tappa %1 di %2")
T("General classification", fr="Classement général", nl="Algemeen klassement", de="Gesamtwertung",
  es="Clasificación general", it="Classifica generale")
T(" · being raced", fr=" · en cours", nl=" · bezig", de=" · läuft", es=" · en curso", it=" · in corso")
T("Stage %1: %2", fr="Étape %1 : %2", nl="Etappe %1: %2", de="Etappe %1: %2", es="Etapa %1: %2", it="Tappa %1: %2")
T("%1 pts", fr="%1 pts", nl="%1 ptn", de="%1 Pkt.", es="%1 ptos", it="%1 pti")
T("No rider has a time yet.", fr="Aucun coureur n'a encore de temps.", nl="Nog geen renner heeft een tijd.",
  de="Noch hat kein Fahrer eine Zeit.", es="Ningún ciclista tiene tiempo todavía.",
  it="Nessun corridore ha ancora un tempo.")
T("STAGE WINNER", fr="VAINQUEUR DE L'ÉTAPE", nl="ETAPPEWINNAAR", de="ETAPPENSIEGER", es="GANADOR DE LA ETAPA",
  it="VINCITORE DI TAPPA")
T("%1 · winner", fr="%1 · vainqueur", nl="%1 · winnaar", de="%1 · Sieger", es="%1 · ganador", it="%1 · vincitore")
T("GENERAL CLASSIFICATION", fr="CLASSEMENT GÉNÉRAL", nl="ALGEMEEN KLASSEMENT", de="GESAMTWERTUNG",
  es="CLASIFICACIÓN GENERAL", it="CLASSIFICA GENERALE")
# Sharing the race live
T("Share live", fr="Partager en direct", nl="Live delen", de="Live teilen", es="Compartir en directo",
  it="Condividi in diretta")
T("The standings on every phone at the table",
  fr="Le classement sur chaque téléphone autour de la table",
  nl="De stand op elke telefoon aan tafel",
  de="Die Wertung auf jedem Telefon am Tisch",
  es="La clasificación en cada teléfono de la mesa",
  it="La classifica su ogni telefono al tavolo")
T("Share the race live", fr="Partager la course en direct", nl="De koers live delen", de="Das Rennen live teilen",
  es="Compartir la carrera en directo", it="Condividi la gara in diretta")
T("1 device watching", fr="1 appareil regarde", nl="1 apparaat kijkt mee", de="1 Gerät schaut zu",
  es="1 dispositivo mirando", it="1 dispositivo collegato")
T("%1 devices watching", fr="%1 appareils regardent", nl="%1 apparaten kijken mee", de="%1 Geräte schauen zu",
  es="%1 dispositivos mirando", it="%1 dispositivi collegati")
T("Off: nobody can open the page.", fr="Arrêté : personne ne peut ouvrir la page.",
  nl="Uit: niemand kan de pagina openen.", de="Aus: niemand kann die Seite öffnen.",
  es="Apagado: nadie puede abrir la página.", it="Spento: nessuno può aprire la pagina.")
T("Cannot share: %1", fr="Partage impossible : %1", nl="Delen lukt niet: %1", de="Teilen nicht möglich: %1",
  es="No se puede compartir: %1", it="Impossibile condividere: %1")


# Setting up a race: teams, stages, the starting list
T("RACE TYPE", fr="TYPE DE COURSE", nl="SOORT KOERS", de="RENNART", es="TIPO DE CARRERA", it="TIPO DI GARA")
T("What do you race today?", fr="Qu'est-ce qu'on court aujourd'hui ?", nl="Wat rijden we vandaag?",
  de="Was fahren wir heute?", es="¿Qué corremos hoy?", it="Cosa corriamo oggi?")
T("Stage race", fr="Course par étapes", nl="Etappekoers", de="Etappenrennen", es="Vuelta por etapas",
  it="Corsa a tappe")
T("Several stages with a general classification. Pick them in the order you ride them.",
  fr="Plusieurs étapes et un classement général. Choisissez-les dans l'ordre où vous les courez.",
  nl="Meerdere etappes met een algemeen klassement. Kies ze in de volgorde waarin je ze rijdt.",
  de="Mehrere Etappen mit Gesamtwertung. Wähle sie in der Reihenfolge, in der ihr sie fahrt.",
  es="Varias etapas con clasificación general. Elígelas en el orden en que las corréis.",
  it="Più tappe con una classifica generale. Sceglile nell'ordine in cui le correte.")
T("Single race", fr="Course d'un jour", nl="Eendagskoers", de="Eintagesrennen", es="Clásica de un día",
  it="Corsa in linea")
T("One stage, one day: pick the stage and go.", fr="Une étape, un jour : choisissez l'étape et c'est parti.",
  nl="Eén etappe, één dag: kies de etappe en gaan.", de="Eine Etappe, ein Tag: Etappe wählen und los.",
  es="Una etapa, un día: elige la etapa y a correr.", it="Una tappa, un giorno: scegli la tappa e via.")
T("Built-in stage race", fr="Course par étapes prête", nl="Kant-en-klare etappekoers", de="Fertiges Etappenrennen",
  es="Vuelta ya preparada", it="Corsa a tappe pronta")
T("Start from a prepared tour: its stages only, in any order you like.",
  fr="Partez d'un tour tout prêt : ses étapes seulement, dans l'ordre qui vous plaît.",
  nl="Begin met een kant-en-klare ronde: alleen haar etappes, in elke volgorde die je wilt.",
  de="Starte mit einer fertigen Rundfahrt: nur ihre Etappen, in beliebiger Reihenfolge.",
  es="Empieza con una vuelta preparada: solo sus etapas, en el orden que quieras.",
  it="Parti da un giro già pronto: solo le sue tappe, nell'ordine che vuoi.")
T("STAGE RACES", fr="COURSES PAR ÉTAPES", nl="ETAPPEKOERSEN", de="ETAPPENRENNEN", es="VUELTAS POR ETAPAS",
  it="CORSE A TAPPE")
T("Choose a tour, then pick its stages.", fr="Choisissez un tour, puis ses étapes.",
  nl="Kies een ronde, dan haar etappes.", de="Wähle eine Rundfahrt, dann ihre Etappen.",
  es="Elige una vuelta y luego sus etapas.", it="Scegli un giro, poi le sue tappe.")
T("Next", fr="Suivant", nl="Verder", de="Weiter", es="Siguiente", it="Avanti")
T("AVAILABLE STAGES", fr="ÉTAPES DISPONIBLES", nl="BESCHIKBARE ETAPPES", de="VERFÜGBARE ETAPPEN",
  es="ETAPAS DISPONIBLES", it="TAPPE DISPONIBILI")
T("Tap a stage to add it to the race.", fr="Touchez une étape pour l'ajouter à la course.",
  nl="Tik op een etappe om haar aan de koers toe te voegen.", de="Tippe eine Etappe an, um sie ins Rennen zu nehmen.",
  es="Toca una etapa para añadirla a la carrera.", it="Tocca una tappa per aggiungerla alla gara.")
T("+  Add stage", fr="+  Ajouter une étape", nl="+  Etappe toevoegen", de="+  Etappe hinzufügen",
  es="+  Añadir etapa", it="+  Aggiungi tappa")
T("+  Add all stages in order", fr="+  Ajouter toutes les étapes dans l'ordre", nl="+  Alle etappes op volgorde",
  de="+  Alle Etappen der Reihe nach", es="+  Añadir todas las etapas en orden", it="+  Aggiungi tutte le tappe in ordine")
T("Move the chosen stage earlier", fr="Avancer l'étape choisie", nl="Gekozen etappe naar voren",
  de="Gewählte Etappe nach vorn", es="Adelantar la etapa elegida", it="Anticipa la tappa scelta")
T("Move the chosen stage later", fr="Reculer l'étape choisie", nl="Gekozen etappe naar achteren",
  de="Gewählte Etappe nach hinten", es="Retrasar la etapa elegida", it="Posticipa la tappa scelta")
T("%1 taken out", fr="%1 retirée", nl="%1 eruit gehaald", de="%1 herausgenommen", es="%1 quitada", it="%1 tolta")
T("Add the stage of the day.", fr="Ajoutez l'étape du jour.", nl="Voeg de etappe van de dag toe.",
  de="Füge die Etappe des Tages hinzu.", es="Añade la etapa del día.", it="Aggiungi la tappa del giorno.")
T("Add stages in the order you ride them.", fr="Ajoutez les étapes dans l'ordre où vous les courez.",
  nl="Voeg etappes toe in de volgorde waarin je ze rijdt.", de="Füge Etappen in der Reihenfolge hinzu, in der ihr sie fahrt.",
  es="Añade las etapas en el orden en que las corréis.", it="Aggiungi le tappe nell'ordine in cui le correte.")
T("1 stage · %1 km", fr="1 étape · %1 km", nl="1 etappe · %1 km", de="1 Etappe · %1 km", es="1 etapa · %1 km",
  it="1 tappa · %1 km")
T("%1 stages · %2 km · tap one to move it", fr="%1 étapes · %2 km · touchez-en une pour la déplacer",
  nl="%1 etappes · %2 km · tik er een aan om te verplaatsen", de="%1 Etappen · %2 km · zum Verschieben antippen",
  es="%1 etapas · %2 km · toca una para moverla", it="%1 tappe · %2 km · toccane una per spostarla")
T("STAGES IN GAME <color=#FFFF00>[STAGE RACE]", fr="ÉTAPES DE LA PARTIE <color=#FFFF00>[COURSE PAR ÉTAPES]",
  nl="ETAPPES IN HET SPEL <color=#FFFF00>[ETAPPEKOERS]", de="ETAPPEN IM SPIEL <color=#FFFF00>[ETAPPENRENNEN]",
  es="ETAPAS DE LA PARTIDA <color=#FFFF00>[VUELTA POR ETAPAS]", it="TAPPE IN GIOCO <color=#FFFF00>[CORSA A TAPPE]")
T("STAGES IN GAME <color=#FFFF00>[SINGLE RACE]", fr="ÉTAPES DE LA PARTIE <color=#FFFF00>[COURSE D'UN JOUR]",
  nl="ETAPPES IN HET SPEL <color=#FFFF00>[EENDAGSKOERS]", de="ETAPPEN IM SPIEL <color=#FFFF00>[EINTAGESRENNEN]",
  es="ETAPAS DE LA PARTIDA <color=#FFFF00>[CLÁSICA DE UN DÍA]", it="TAPPE IN GIOCO <color=#FFFF00>[CORSA IN LINEA]")
T("STARTING LIST", fr="LISTE DE DÉPART", nl="STARTLIJST", de="STARTLISTE", es="LISTA DE SALIDA",
  it="ORDINE DI PARTENZA")
T("Every rider of the race, by number.", fr="Tous les coureurs de la course, par dossard.",
  nl="Alle renners van de koers, op rugnummer.", de="Alle Fahrer des Rennens, nach Startnummer.",
  es="Todos los ciclistas de la carrera, por dorsal.", it="Tutti i corridori della gara, per numero.")
T("Draw team order", fr="Tirer l'ordre des équipes", nl="Ploegvolgorde loten", de="Teamreihenfolge losen",
  es="Sortear el orden de equipos", it="Sorteggia l'ordine delle squadre")
T("TEAM ORDER", fr="ORDRE DES ÉQUIPES", nl="PLOEGVOLGORDE", de="TEAMREIHENFOLGE", es="ORDEN DE EQUIPOS",
  it="ORDINE DELLE SQUADRE")
T("Roll the dice", fr="Lancer le dé", nl="Gooi de dobbelsteen", de="Würfeln", es="Tirar el dado", it="Tira il dado")
T("Start the race", fr="Départ !", nl="Start de koers", de="Rennen starten", es="¡Salida!", it="Via alla gara")
T("Roll the dice to draw the order in which the teams line up on the board.",
  fr="Lancez le dé pour tirer l'ordre dans lequel les équipes s'alignent sur le plateau.",
  nl="Gooi de dobbelsteen om te loten in welke volgorde de ploegen op het bord staan.",
  de="Würfle die Reihenfolge aus, in der sich die Teams auf dem Brett aufstellen.",
  es="Tira el dado para sortear el orden en que los equipos se colocan en el tablero.",
  it="Tira il dado per sorteggiare l'ordine in cui le squadre si schierano sul tabellone.")
T("Line the teams up on the board in this order, number 1 first.",
  fr="Alignez les équipes sur le plateau dans cet ordre, le numéro 1 en premier.",
  nl="Zet de ploegen in deze volgorde op het bord, nummer 1 eerst.",
  de="Stellt die Teams in dieser Reihenfolge aufs Brett, Nummer 1 zuerst.",
  es="Coloca los equipos en el tablero en este orden, el número 1 primero.",
  it="Schiera le squadre sul tabellone in quest'ordine, prima la numero 1.")
T("EDIT TEAM", fr="MODIFIER L'ÉQUIPE", nl="PLOEG AANPASSEN", de="TEAM BEARBEITEN", es="EDITAR EQUIPO",
  it="MODIFICA SQUADRA")
T("Save team", fr="Enregistrer l'équipe", nl="Ploeg bewaren", de="Team sichern", es="Guardar equipo",
  it="Salva squadra")
T("Team name", fr="Nom de l'équipe", nl="Ploegnaam", de="Teamname", es="Nombre del equipo", it="Nome della squadra")
T("Tick the %1 riders who ride: %2 of %1 chosen", fr="Cochez les %1 coureurs au départ : %2 sur %1 choisis",
  nl="Vink de %1 renners aan die rijden: %2 van %1 gekozen", de="Hake die %1 Fahrer an, die fahren: %2 von %1 gewählt",
  es="Marca los %1 ciclistas que corren: %2 de %1 elegidos", it="Spunta i %1 corridori in gara: %2 su %1 scelti")
T(", untick %1", fr=", décochez-en %1", nl=", vink er %1 uit", de=", %1 abhaken", es=", desmarca %1",
  it=", togline %1")
T("FIGURINES", fr="FIGURINES", nl="POPPETJES", de="FIGUREN", es="FIGURAS", it="PEDINE")
T("How many riders does each team put on the board?", fr="Combien de coureurs chaque équipe met-elle sur le plateau ?",
  nl="Hoeveel renners zet elke ploeg op het bord?", de="Wie viele Fahrer stellt jedes Team aufs Brett?",
  es="¿Cuántos ciclistas pone cada equipo en el tablero?", it="Quanti corridori mette ogni squadra sul tabellone?")
T("riders per team", fr="coureurs par équipe", nl="renners per ploeg", de="Fahrer pro Team", es="ciclistas por equipo",
  it="corridori per squadra")
T("%1 riders per team", fr="%1 coureurs par équipe", nl="%1 renners per ploeg", de="%1 Fahrer pro Team",
  es="%1 ciclistas por equipo", it="%1 corridori per squadra")
T("Every team fields the same number of figurines. The next step picks the teams.",
  fr="Chaque équipe aligne le même nombre de figurines. L'étape suivante choisit les équipes.",
  nl="Elke ploeg zet evenveel poppetjes in. De volgende stap kiest de ploegen.",
  de="Jedes Team stellt gleich viele Figuren. Im nächsten Schritt wählst du die Teams.",
  es="Cada equipo alinea el mismo número de figuras. El siguiente paso elige los equipos.",
  it="Ogni squadra schiera lo stesso numero di pedine. Il passo successivo sceglie le squadre.")
T("TEAMS", fr="ÉQUIPES", nl="PLOEGEN", de="TEAMS", es="EQUIPOS", it="SQUADRE")
T("%1 riders per team · ", fr="%1 coureurs par équipe · ", nl="%1 renners per ploeg · ", de="%1 Fahrer pro Team · ",
  es="%1 ciclistas por equipo · ", it="%1 corridori per squadra · ")
T("tick at least two teams", fr="cochez au moins deux équipes", nl="vink minstens twee ploegen aan",
  de="hake mindestens zwei Teams an", es="marca al menos dos equipos", it="spunta almeno due squadre")
T("1 team ticked, tick one more", fr="1 équipe cochée, encore une", nl="1 ploeg aangevinkt, nog één",
  de="1 Team angehakt, noch eins", es="1 equipo marcado, marca otro", it="1 squadra spuntata, spuntane un'altra")
T("%1 teams ticked", fr="%1 équipes cochées", nl="%1 ploegen aangevinkt", de="%1 Teams angehakt",
  es="%1 equipos marcados", it="%1 squadre spuntate")

# Rows, marks and the overlay
T("1 stage", fr="1 étape", nl="1 etappe", de="1 Etappe", es="1 etapa", it="1 tappa")
T("%1 stages", fr="%1 étapes", nl="%1 etappes", de="%1 Etappen", es="%1 etapas", it="%1 tappe")
T("Take %1 out of the race", fr="Retirer %1 de la course", nl="%1 uit de koers halen", de="%1 aus dem Rennen nehmen",
  es="Quitar %1 de la carrera", it="Togli %1 dalla gara")
T("Choose %1 to move it", fr="Choisir %1 pour la déplacer", nl="%1 kiezen om te verplaatsen",
  de="%1 zum Verschieben wählen", es="Elegir %1 para moverla", it="Scegli %1 per spostarla")
T("Stage %1, %2 km, %3 mountain and %4 sprint bonuses", fr="Étape %1, %2 km, %3 cols et %4 sprints bonifiés",
  nl="Etappe %1, %2 km, %3 bergen en %4 tussensprints", de="Etappe %1, %2 km, %3 Bergwertungen und %4 Zwischensprints",
  es="Etapa %1, %2 km, %3 puertos y %4 metas volantes", it="Tappa %1, %2 km, %3 GPM e %4 traguardi volanti")
T("Rider name", fr="Nom du coureur", nl="Naam van de renner", de="Name des Fahrers", es="Nombre del ciclista",
  it="Nome del corridore")
T("Rides", fr="Au départ", nl="Rijdt mee", de="Fährt mit", es="Corre", it="In gara")
T("Edit team", fr="Modifier l'équipe", nl="Ploeg aanpassen", de="Team bearbeiten", es="Editar equipo",
  it="Modifica squadra")
T("Takes part", fr="Participe", nl="Doet mee", de="Nimmt teil", es="Participa", it="Partecipa")
T("Bonus %1", fr="Bonification %1", nl="Bonus %1", de="Wertung %1", es="Bonificación %1", it="Abbuono %1")
T("Rider %1", fr="Coureur %1", nl="Renner %1", de="Fahrer %1", es="Ciclista %1", it="Corridore %1")
T("Placed %1", fr="Classé %1", nl="Geplaatst als %1", de="Platz %1", es="Puesto %1", it="Piazzato %1")
T("%1 leader", fr="Leader %1", nl="Leider %1", de="Führender %1", es="Líder %1", it="Leader %1")
T("OK", fr="OK", nl="OK", de="OK", es="Vale", it="OK")

# The results panel
T("pts", fr="pts", nl="ptn", de="Pkt.", es="ptos", it="pti")
T("Time / gap", fr="Temps / écart", nl="Tijd / achterstand", de="Zeit / Rückstand", es="Tiempo / diferencia",
  it="Tempo / distacco")
T("Stage", fr="Étape", nl="Etappe", de="Etappe", es="Etapa", it="Tappa")
T("Overall", fr="Général", nl="Algemeen", de="Gesamt", es="General", it="Generale")
T("No rider has crossed the finish line yet.", fr="Aucun coureur n'a encore franchi la ligne.",
  nl="Nog geen renner is over de finish gekomen.", de="Noch kein Fahrer ist im Ziel.",
  es="Ningún ciclista ha cruzado aún la meta.", it="Nessun corridore ha ancora tagliato il traguardo.")
T("Team times are counted once a stage is complete.", fr="Les temps par équipes comptent une fois l'étape terminée.",
  nl="Ploegtijden tellen zodra een etappe klaar is.", de="Teamzeiten zählen, sobald eine Etappe fertig ist.",
  es="Los tiempos por equipos cuentan cuando la etapa termina.",
  it="I tempi a squadre contano quando la tappa è conclusa.")
T("No mountain points yet.", fr="Pas encore de points de la montagne.", nl="Nog geen bergpunten.",
  de="Noch keine Bergpunkte.", es="Aún no hay puntos de montaña.", it="Ancora nessun punto GPM.")
T("No sprint points yet.", fr="Pas encore de points de sprint.", nl="Nog geen sprintpunten.",
  de="Noch keine Sprintpunkte.", es="Aún no hay puntos de sprint.", it="Ancora nessun punto sprint.")
T("Export and share", fr="Exporter et partager", nl="Exporteren en delen", de="Exportieren und teilen",
  es="Exportar y compartir", it="Esporta e condividi")
T("Current stage", fr="Étape en cours", nl="Huidige etappe", de="Aktuelle Etappe", es="Etapa actual",
  it="Tappa in corso")
T("General classification after stage %1 of %2", fr="Classement général après l'étape %1 sur %2",
  nl="Algemeen klassement na etappe %1 van %2", de="Gesamtwertung nach Etappe %1 von %2",
  es="Clasificación general tras la etapa %1 de %2", it="Classifica generale dopo la tappa %1 di %2")
T("General classification during stage %1 of %2", fr="Classement général pendant l'étape %1 sur %2",
  nl="Algemeen klassement tijdens etappe %1 van %2", de="Gesamtwertung während Etappe %1 von %2",
  es="Clasificación general durante la etapa %1 de %2", it="Classifica generale durante la tappa %1 di %2")
# Beside the close control of a small phone's results panel
T("Results", fr="Résultats", nl="Uitslagen", de="Ergebnis", es="Resultados", it="Risultati", context="ResultsFolded")

# The offer to take back an entry
T("%1 ended", fr="%1 terminé", nl="%1 voorbij", de="%1 beendet", es="%1 terminado", it="%1 concluso")
T("Finish group at %1 saved", fr="Groupe d'arrivée à %1 enregistré", nl="Finishgroep op %1 bewaard",
  de="Zielgruppe bei %1 gesichert", es="Grupo en meta a %1 guardado", it="Gruppo all'arrivo alle %1 salvato")
T("%1 saved", fr="%1 enregistré", nl="%1 bewaard", de="%1 gesichert", es="%1 guardado", it="%1 salvato")
T("Turns", fr="Tours", nl="Beurten", de="Züge", es="Turnos", it="Turni")
T("Turn", fr="Tour", nl="Beurt", de="Zug", es="Turno", it="Turno")

# A second window on the same data folder
T("Already open", fr="Déjà ouvert", nl="Al geopend", de="Schon geöffnet", es="Ya abierto", it="Già aperto")
T("Pelorama is already open on this data folder:\n%1\n\nIts window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.",
  fr="Pelorama est déjà ouvert sur ce dossier de données :\n%1\n\nSa fenêtre est passée au premier plan : continuez-y. Une seule fenêtre à la fois protège la course et les parties enregistrées.",
  nl="Pelorama is al open op deze gegevensmap:\n%1\n\nHet venster staat nu vooraan: speel daar verder. Eén venster tegelijk houdt de koers en de opgeslagen spellen veilig.",
  de="Pelorama ist auf diesem Datenordner schon geöffnet:\n%1\n\nSein Fenster wurde nach vorn geholt: mach dort weiter. Ein Fenster zur Zeit hält das Rennen und die Spielstände sicher.",
  es="Pelorama ya está abierto en esta carpeta de datos:\n%1\n\nSu ventana se ha traído al frente: sigue allí. Una sola ventana a la vez protege la carrera y las partidas guardadas.",
  it="Pelorama è già aperto su questa cartella di dati:\n%1\n\nLa sua finestra è stata portata in primo piano: continua lì. Una finestra alla volta protegge la gara e le partite salvate.")
T("Pelorama is already open on this data folder:\n%1\n\nGo on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.",
  fr="Pelorama est déjà ouvert sur ce dossier de données :\n%1\n\nContinuez dans cette fenêtre, ou fermez-la et relancez. Une seule fenêtre à la fois protège la course et les parties enregistrées.",
  nl="Pelorama is al open op deze gegevensmap:\n%1\n\nSpeel verder in dat venster, of sluit het en start opnieuw. Eén venster tegelijk houdt de koers en de opgeslagen spellen veilig.",
  de="Pelorama ist auf diesem Datenordner schon geöffnet:\n%1\n\nMach in dem Fenster weiter, oder schließe es und starte neu. Ein Fenster zur Zeit hält das Rennen und die Spielstände sicher.",
  es="Pelorama ya está abierto en esta carpeta de datos:\n%1\n\nSigue en esa ventana, o ciérrala y vuelve a empezar. Una sola ventana a la vez protege la carrera y las partidas guardadas.",
  it="Pelorama è già aperto su questa cartella di dati:\n%1\n\nContinua in quella finestra, oppure chiudila e riparti. Una finestra alla volta protegge la gara e le partite salvate.")
