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
    <name>AlreadyOpenWindow</name>
    <message>
        <source>Already open</source>
        <translation>Ya abierto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
    </message>
</context>
<context>
    <name>BonusFolded</name>
    <message>
        <source>Back to the timer</source>
        <translation>Volver al crono</translation>
    </message>
    <message>
        <source>Mountain bonus</source>
        <translation>Premio de montaña</translation>
    </message>
    <message>
        <source>Intermediate sprint</source>
        <translation>Meta volante</translation>
    </message>
    <message>
        <source>SUMMIT</source>
        <translation>CIMA</translation>
    </message>
    <message>
        <source>SPRINT</source>
        <translation>SPRINT</translation>
    </message>
    <message>
        <source>CROSSING ORDER</source>
        <translation>ORDEN DE PASO</translation>
    </message>
    <message>
        <source>%1 1 pt</source>
        <translation>%1 1 pto</translation>
    </message>
    <message>
        <source>%1 %2 pts</source>
        <translation>%1 %2 ptos</translation>
    </message>
    <message>
        <source>RIDERS · TAP IN CROSSING ORDER</source>
        <translation>CICLISTAS · TOCA EN ORDEN DE PASO</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 · 1 summit</source>
        <translation>%1 · 1 cima</translation>
    </message>
    <message>
        <source>%1 · %2 summits</source>
        <translation>%1 · %2 cimas</translation>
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
        <translation>Esta etapa no tiene bonificación de este tipo.</translation>
    </message>
    <message>
        <source>Every bonus of this stage is full.</source>
        <translation>Todas las bonificaciones de esta etapa están completas.</translation>
    </message>
</context>
<context>
    <name>EndScene</name>
    <message>
        <source>Next stages</source>
        <translation>Próximas etapas</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Stages to come</source>
        <translation>Etapas por venir</translation>
    </message>
    <message>
        <source>Starting list</source>
        <translation>Lista de salida</translation>
    </message>
    <message>
        <source>Start the stage</source>
        <translation>Empezar la etapa</translation>
    </message>
    <message>
        <source>Final results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Stage %1 results</source>
        <translation>Resultados de la etapa %1</translation>
    </message>
    <message>
        <source>1 stage left to race</source>
        <translation>Queda 1 etapa por correr</translation>
    </message>
    <message>
        <source>%1 stages left to race</source>
        <translation>Quedan %1 etapas por correr</translation>
    </message>
    <message>
        <source>Stage %1: %2, in the order of the general classification</source>
        <translation>Etapa %1: %2, en el orden de la clasificación general</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Compartir en directo</translation>
    </message>
</context>
<context>
    <name>FinishFolded</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED</source>
        <translation>SEGUNDOS DEL MINUTO EN QUE EL GRUPO CRUZÓ LA META</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Abandon (did not finish)</source>
        <translation>Abandono (no terminó)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>RIDERS WHO ABANDON · TAP EACH ONE</source>
        <translation>CICLISTAS QUE ABANDONAN · TOCA CADA UNO</translation>
    </message>
    <message>
        <source>GROUP AT %1 · TAP IN CROSSING ORDER</source>
        <translation>GRUPO A %1 · TOCA EN ORDEN DE LLEGADA</translation>
    </message>
    <message>
        <source>No rider yet: tap each rider who abandons</source>
        <translation>Aún no hay ciclistas: toca a cada uno que abandona</translation>
    </message>
    <message>
        <source>No rider yet: tap them as they crossed</source>
        <translation>Aún no hay ciclistas: tócalos según cruzaron la meta</translation>
    </message>
    <message>
        <source>The group in crossing order: %1</source>
        <translation>El grupo en orden de llegada: %1</translation>
    </message>
    <message>
        <source>Race clock %1</source>
        <translation>Crono %1</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>RET</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Its window has been brought forward: go on there. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama ya está abierto en esta carpeta de datos:
%1

Su ventana se ha traído al frente: sigue allí. Una sola ventana a la vez protege la carrera y las partidas guardadas.</translation>
    </message>
    <message>
        <source>Pelorama is already open on this data folder:
%1

Go on in that window, or close it and start again. One window at a time keeps the race and the saved games safe.</source>
        <translation>Pelorama ya está abierto en esta carpeta de datos:
%1

Sigue en esa ventana, o ciérrala y vuelve a empezar. Una sola ventana a la vez protege la carrera y las partidas guardadas.</translation>
    </message>
</context>
<context>
    <name>Jersey</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
</context>
<context>
    <name>LiveSharePanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Compartir en directo</translation>
    </message>
    <message>
        <source>The standings on every phone at the table</source>
        <translation>La clasificación en cada teléfono de la mesa</translation>
    </message>
    <message>
        <source>Share the race live</source>
        <translation>Compartir la carrera en directo</translation>
    </message>
    <message>
        <source>1 device watching</source>
        <translation>1 dispositivo mirando</translation>
    </message>
    <message>
        <source>%1 devices watching</source>
        <translation>%1 dispositivos mirando</translation>
    </message>
    <message>
        <source>Off: nobody can open the page.</source>
        <translation>Apagado: nadie puede abrir la página.</translation>
    </message>
    <message>
        <source>Cannot share: %1</source>
        <translation>No se puede compartir: %1</translation>
    </message>
</context>
<context>
    <name>LoadScene</name>
    <message>
        <source>Saved game</source>
        <translation>Partida guardada</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Partida en curso</translation>
    </message>
    <message>
        <source>End of stage %1</source>
        <translation>Fin de la etapa %1</translation>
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
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Newest first · tap a game to resume it</source>
        <translation>Las más recientes primero · toca una partida para seguirla</translation>
    </message>
    <message>
        <source>No saved games yet.
A game is saved from the game timer.</source>
        <translation>Aún no hay partidas guardadas.
Las partidas se guardan desde el crono.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened.

%1 is damaged or not a game. Nothing was changed.</source>
        <translation>No se puede abrir esta partida.

%1 está dañado o no es una partida. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This saved game is no longer there.

%1 has been removed from the saves folder.</source>
        <translation>Esta partida ya no está.

%1 se ha quitado de la carpeta de partidas.</translation>
    </message>
    <message>
        <source>Unsaved race · Stage %1, turn %2</source>
        <translation>Carrera sin guardar · Etapa %1, turno %2</translation>
    </message>
    <message>
        <source>The unsaved race</source>
        <translation>La carrera sin guardar</translation>
    </message>
    <message>
        <source>Unsaved race deleted</source>
        <translation>Carrera sin guardar borrada</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 borrada</translation>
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
    <name>NotificationHandler</name>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
    </message>
</context>
<context>
    <name>RaceLogFolded</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Registro de carrera</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (continuación)</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sin entradas</translation>
    </message>
</context>
<context>
    <name>ResultsFiles</name>
    <message>
        <source>Individual time</source>
        <translation>Clasificación individual por tiempos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Dorsal</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Ciclista</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>RET</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Clasificación por equipos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Mountain points</source>
        <translation>Clasificación de la montaña</translation>
    </message>
    <message>
        <source>Sprint points</source>
        <translation>Clasificación por puntos</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Stage race in %1 stages</source>
        <translation>Vuelta por etapas en %1 etapas</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Clasificación final</translation>
    </message>
    <message>
        <source>After stage %1 of %2</source>
        <translation>Tras la etapa %1 de %2</translation>
    </message>
    <message>
        <source>Before stage %1 of %2</source>
        <translation>Antes de la etapa %1 de %2</translation>
    </message>
    <message>
        <source>During stage %1 of %2</source>
        <translation>Durante la etapa %1 de %2</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Clasificación general</translation>
    </message>
    <message>
        <source> · being raced</source>
        <translation> · en curso</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etapa %1: %2</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptos</translation>
    </message>
</context>
<context>
    <name>ResultsFolded</name>
    <message>
        <source>pts</source>
        <translation>ptos</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Ciclista</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time / gap</source>
        <translation>Tiempo / diferencia</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>No rider has crossed the finish line yet.</source>
        <translation>Ningún ciclista ha cruzado aún la meta.</translation>
    </message>
    <message>
        <source>Team times are counted once a stage is complete.</source>
        <translation>Los tiempos por equipos cuentan cuando la etapa termina.</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>No mountain points yet.</source>
        <translation>Aún no hay puntos de montaña.</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>No sprint points yet.</source>
        <translation>Aún no hay puntos de sprint.</translation>
    </message>
    <message>
        <source>Export and share</source>
        <translation>Exportar y compartir</translation>
    </message>
    <message>
        <source>General classification</source>
        <translation>Clasificación general</translation>
    </message>
    <message>
        <source>Current stage</source>
        <translation>Etapa actual</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etapa %1: %2</translation>
    </message>
    <message>
        <source>General classification after stage %1 of %2</source>
        <translation>Clasificación general tras la etapa %1 de %2</translation>
    </message>
    <message>
        <source>General classification during stage %1 of %2</source>
        <translation>Clasificación general durante la etapa %1 de %2</translation>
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
<context>
    <name>SetupLayout</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the results as</source>
        <translation>Compartir los resultados como</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The standings as one image, for a chat</source>
        <translation>Las clasificaciones en una imagen, para un chat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Every classification, ready to print</source>
        <translation>Todas las clasificaciones, listas para imprimir</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>The results report, for a spreadsheet</source>
        <translation>El informe de resultados, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StageScene</name>
    <message>
        <source>RACE TYPE</source>
        <translation>TIPO DE CARRERA</translation>
    </message>
    <message>
        <source>What do you race today?</source>
        <translation>¿Qué corremos hoy?</translation>
    </message>
    <message>
        <source>Stage race</source>
        <translation>Vuelta por etapas</translation>
    </message>
    <message>
        <source>Several stages with a general classification. Pick them in the order you ride them.</source>
        <translation>Varias etapas con clasificación general. Elígelas en el orden en que las corréis.</translation>
    </message>
    <message>
        <source>Single race</source>
        <translation>Clásica de un día</translation>
    </message>
    <message>
        <source>One stage, one day: pick the stage and go.</source>
        <translation>Una etapa, un día: elige la etapa y a correr.</translation>
    </message>
    <message>
        <source>Built-in stage race</source>
        <translation>Vuelta ya preparada</translation>
    </message>
    <message>
        <source>Start from a prepared tour: its stages only, in any order you like.</source>
        <translation>Empieza con una vuelta preparada: solo sus etapas, en el orden que quieras.</translation>
    </message>
    <message>
        <source>STAGE RACES</source>
        <translation>VUELTAS POR ETAPAS</translation>
    </message>
    <message>
        <source>Choose a tour, then pick its stages.</source>
        <translation>Elige una vuelta y luego sus etapas.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>AVAILABLE STAGES</source>
        <translation>ETAPAS DISPONIBLES</translation>
    </message>
    <message>
        <source>Tap a stage to add it to the race.</source>
        <translation>Toca una etapa para añadirla a la carrera.</translation>
    </message>
    <message>
        <source>+  Add stage</source>
        <translation>+  Añadir etapa</translation>
    </message>
    <message>
        <source>+  Add all stages in order</source>
        <translation>+  Añadir todas las etapas en orden</translation>
    </message>
    <message>
        <source>Move the chosen stage earlier</source>
        <translation>Adelantar la etapa elegida</translation>
    </message>
    <message>
        <source>Move the chosen stage later</source>
        <translation>Retrasar la etapa elegida</translation>
    </message>
    <message>
        <source>%1 taken out</source>
        <translation>%1 quitada</translation>
    </message>
    <message>
        <source>Add the stage of the day.</source>
        <translation>Añade la etapa del día.</translation>
    </message>
    <message>
        <source>Add stages in the order you ride them.</source>
        <translation>Añade las etapas en el orden en que las corréis.</translation>
    </message>
    <message>
        <source>1 stage · %1 km</source>
        <translation>1 etapa · %1 km</translation>
    </message>
    <message>
        <source>%1 stages · %2 km · tap one to move it</source>
        <translation>%1 etapas · %2 km · toca una para moverla</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[STAGE RACE]</source>
        <translation>ETAPAS DE LA PARTIDA &lt;color=#FFFF00&gt;[VUELTA POR ETAPAS]</translation>
    </message>
    <message>
        <source>STAGES IN GAME &lt;color=#FFFF00&gt;[SINGLE RACE]</source>
        <translation>ETAPAS DE LA PARTIDA &lt;color=#FFFF00&gt;[CLÁSICA DE UN DÍA]</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptos</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>Líder %1</translation>
    </message>
</context>
<context>
    <name>StandingsPicture</name>
    <message>
        <source>No rider has a time yet.</source>
        <translation>Ningún ciclista tiene tiempo todavía.</translation>
    </message>
    <message>
        <source>STAGE WINNER</source>
        <translation>GANADOR DE LA ETAPA</translation>
    </message>
    <message>
        <source>%1 · winner</source>
        <translation>%1 · ganador</translation>
    </message>
    <message>
        <source>GENERAL CLASSIFICATION</source>
        <translation>CLASIFICACIÓN GENERAL</translation>
    </message>
</context>
<context>
    <name>StartingListScene</name>
    <message>
        <source>STARTING LIST</source>
        <translation>LISTA DE SALIDA</translation>
    </message>
    <message>
        <source>Every rider of the race, by number.</source>
        <translation>Todos los ciclistas de la carrera, por dorsal.</translation>
    </message>
    <message>
        <source>Draw team order</source>
        <translation>Sortear el orden de equipos</translation>
    </message>
    <message>
        <source>TEAM ORDER</source>
        <translation>ORDEN DE EQUIPOS</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Tirar el dado</translation>
    </message>
    <message>
        <source>Start the race</source>
        <translation>¡Salida!</translation>
    </message>
    <message>
        <source>Roll the dice to draw the order in which the teams line up on the board.</source>
        <translation>Tira el dado para sortear el orden en que los equipos se colocan en el tablero.</translation>
    </message>
    <message>
        <source>Line the teams up on the board in this order, number 1 first.</source>
        <translation>Coloca los equipos en el tablero en este orden, el número 1 primero.</translation>
    </message>
</context>
<context>
    <name>TeamEditFolded</name>
    <message>
        <source>EDIT TEAM</source>
        <translation>EDITAR EQUIPO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save team</source>
        <translation>Guardar equipo</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Tick the %1 riders who ride: %2 of %1 chosen</source>
        <translation>Marca los %1 ciclistas que corren: %2 de %1 elegidos</translation>
    </message>
    <message>
        <source>, untick %1</source>
        <translation>, desmarca %1</translation>
    </message>
</context>
<context>
    <name>TeamsScene</name>
    <message>
        <source>FIGURINES</source>
        <translation>FIGURAS</translation>
    </message>
    <message>
        <source>How many riders does each team put on the board?</source>
        <translation>¿Cuántos ciclistas pone cada equipo en el tablero?</translation>
    </message>
    <message>
        <source>riders per team</source>
        <translation>ciclistas por equipo</translation>
    </message>
    <message>
        <source>%1 riders per team</source>
        <translation>%1 ciclistas por equipo</translation>
    </message>
    <message>
        <source>Every team fields the same number of figurines. The next step picks the teams.</source>
        <translation>Cada equipo alinea el mismo número de figuras. El siguiente paso elige los equipos.</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>EQUIPOS</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>%1 riders per team · </source>
        <translation>%1 ciclistas por equipo · </translation>
    </message>
    <message>
        <source>tick at least two teams</source>
        <translation>marca al menos dos equipos</translation>
    </message>
    <message>
        <source>1 team ticked, tick one more</source>
        <translation>1 equipo marcado, marca otro</translation>
    </message>
    <message>
        <source>%1 teams ticked</source>
        <translation>%1 equipos marcados</translation>
    </message>
</context>
<context>
    <name>TimerScene</name>
    <message>
        <source>Save before quitting?</source>
        <translation>¿Guardar antes de salir?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Save as a new game</source>
        <translation>Guardar como partida nueva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>‹ Menu</source>
        <translation>‹ Menú</translation>
    </message>
    <message>
        <source>The game&apos;s key: its saved games carry this name</source>
        <translation>La clave de la partida: sus partidas guardadas llevan este nombre</translation>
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
        <translation>Fin del turno</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Summit order</source>
        <translation>Orden en la cima</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Sprint order</source>
        <translation>Orden en el sprint</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Groups at the line</source>
        <translation>Grupos en la meta</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Classifications</source>
        <translation>Clasificaciones</translation>
    </message>
    <message>
        <source>Race log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Every entry, to correct</source>
        <translation>Cada entrada, para corregir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Take back the last entry</source>
        <translation>Quitar la última entrada</translation>
    </message>
    <message>
        <source>STAGE %1 OF %2</source>
        <translation>ETAPA %1 DE %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Share live</source>
        <translation>Compartir en directo</translation>
    </message>
</context>
<context>
    <name>UIBonus</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bonificación %1</translation>
    </message>
</context>
<context>
    <name>UIChainStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Quitar %1 de la carrera</translation>
    </message>
</context>
<context>
    <name>UIEditRider</name>
    <message>
        <source>Rider name</source>
        <translation>Nombre del ciclista</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Corre</translation>
    </message>
</context>
<context>
    <name>UIJerseyMark</name>
    <message>
        <source>%1 leader</source>
        <translation>Líder %1</translation>
    </message>
</context>
<context>
    <name>UIRaceStage</name>
    <message>
        <source>1 stage</source>
        <translation>1 etapa</translation>
    </message>
    <message>
        <source>%1 stages</source>
        <translation>%1 etapas</translation>
    </message>
</context>
<context>
    <name>UIRider</name>
    <message>
        <source>%1st</source>
        <comment>the first place alone</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>21st, 31st, ...</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>Rider %1</source>
        <translation>Ciclista %1</translation>
    </message>
    <message>
        <source>Placed %1</source>
        <translation>Puesto %1</translation>
    </message>
</context>
<context>
    <name>UISelectEditTeam</name>
    <message>
        <source>Edit team</source>
        <translation>Editar equipo</translation>
    </message>
    <message>
        <source>Takes part</source>
        <translation>Participa</translation>
    </message>
</context>
<context>
    <name>UISession</name>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Borrar %1</translation>
    </message>
</context>
<context>
    <name>UIStage</name>
    <message>
        <source>Take %1 out of the race</source>
        <translation>Quitar %1 de la carrera</translation>
    </message>
    <message>
        <source>Choose %1 to move it</source>
        <translation>Elegir %1 para moverla</translation>
    </message>
    <message>
        <source>Stage %1, %2 km, %3 mountain and %4 sprint bonuses</source>
        <translation>Etapa %1, %2 km, %3 puertos y %4 metas volantes</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>%1 ended</source>
        <translation>%1 terminado</translation>
    </message>
    <message>
        <source>Finish group at %1 saved</source>
        <translation>Grupo en meta a %1 guardado</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 guardado</translation>
    </message>
</context>
</TS>
