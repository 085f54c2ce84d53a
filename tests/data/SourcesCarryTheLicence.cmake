# SPDX-License-Identifier: GPL-3.0-or-later
# -DSOURCE=<source tree>: every source, build and script file names its licence near its top.
set(missing "")
file(GLOB_RECURSE files RELATIVE ${SOURCE}
  ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h ${SOURCE}/src/*CMakeLists.txt ${SOURCE}/src/*.qss
  ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h ${SOURCE}/tests/*CMakeLists.txt ${SOURCE}/tests/*.cmake
  ${SOURCE}/tests/*.sh ${SOURCE}/tests/*.py
  ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h ${SOURCE}/bench/*CMakeLists.txt
  ${SOURCE}/fuzz/*.cpp ${SOURCE}/fuzz/*.h ${SOURCE}/fuzz/*CMakeLists.txt ${SOURCE}/fuzz/*.sh
  ${SOURCE}/scripts/* ${SOURCE}/translations/*.py)
list(APPEND files CMakeLists.txt Makefile)
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE}/${file} head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3.0-or-later")
    string(APPEND missing "  ${file}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "files without the licence line:\n${missing}")
endif()
