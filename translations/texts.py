# SPDX-License-Identifier: GPL-3.0-or-later
"""The app's texts in each language, one row per English source text (fill.py writes them into
the .ts files). A row names a context only where one English text reads differently in two
places. A plural row gives (one, many) for each language; the English source has %n in it."""

ROWS = {}


def T(source, fr, nl, de, es, it, context=None):
    ROWS[(context, source)] = {"fr": fr, "nl": nl, "de": de, "es": es, "it": it}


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
