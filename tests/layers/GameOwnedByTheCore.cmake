# SPDX-License-Identifier: GPL-3.0-or-later
# -DSOURCE=<source tree>
# The game changes in the core alone: the points tables' display order is decided in src/core,
# and the screens and widgets neither run a stage's life (build the lookup tables, open, close or
# take in a stage's results, move to the next stage) themselves nor put another game in the
# session manager's place.
set(errors "")

# Each file of `files` whose text matches `regex` is listed with `what`.
function(refuse regex what)
  foreach(file IN LISTS ARGN)
    file(READ ${file} text)
    if(text MATCHES "${regex}")
      file(RELATIVE_PATH shown ${SOURCE} ${file})
      string(APPEND errors "  ${shown}: ${what}\n")
    endif()
  endforeach()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h
  ${SOURCE}/fuzz/*.cpp ${SOURCE}/fuzz/*.h)
list(FILTER sources EXCLUDE REGEX "^${SOURCE}/src/core/")
refuse("ResortPoints" "ResortPoints outside src/core (the session manager orders the tables shown)" ${sources})

file(GLOB_RECURSE views ${SOURCE}/src/screens/*.cpp ${SOURCE}/src/screens/*.h ${SOURCE}/src/widgets/*.cpp
  ${SOURCE}/src/widgets/*.h)
refuse("(\\.|->)[ \t]*StageFinished[ \t]*[(]" "calls Session::StageFinished (the session manager closes a stage)" ${views})
refuse("(\\.|->)[ \t]*NextStage[ \t]*[(]" "calls Session::NextStage (the session manager moves to the next stage)" ${views})
refuse("(\\.|->)[ \t]*CreateStageResults[ \t]*[(]" "calls Session::CreateStageResults (the session manager opens a stage)" ${views})
refuse("(\\.|->)[ \t]*BuildDictionaries[ \t]*[(]" "calls Session::BuildDictionaries (the session manager prepares the race)" ${views})
refuse("SaveBin::" "deletes a save itself (the session manager deletes saved games)" ${views})
refuse("(\\.|->)[ \t]*OnLoadSession[ \t]*[(]" "calls Session::OnLoadSession (the session manager resumes a game)" ${views})
refuse("(\\.|->)[ \t]*session[ \t]*=[^=]" "writes SessionManager::session (the session manager makes a game current)" ${views})
refuse("(\\.|->)[ \t]*session[ \t]*[.][ \t]*(reset|swap)[ \t]*[(]" "replaces SessionManager::session" ${views})

# Where the player goes when a stage closes is the sequencer's choice, from the game's changes.
set(panels ${views})
list(FILTER panels EXCLUDE REGEX "/src/screens/SceneManager[.](cpp|h)$")
refuse("StartScene(WithoutRun)?[ \t]*[(][ \t]*SceneManager::END_OF_STAGE"
  "opens the end-of-stage screen itself (the sequencer does, when the stage closes)" ${panels})

if(errors)
  message(FATAL_ERROR "The game is changed outside the core:\n${errors}")
endif()
