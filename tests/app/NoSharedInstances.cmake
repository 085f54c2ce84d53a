# SPDX-License-Identifier: GPL-3.0-or-later
# -DSOURCE=<a tree with src/>: fails, naming each place, when code under src/ reaches a shared
# instance (`Name::Instance(...)` or a static `Name::Instance` pointer) anywhere but in src/app,
# which composes the app's services and hands them down; or when any file under src/ declares
# one (a static `Instance` member).
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h)
set(found "")
foreach(file IN LISTS sources)
  if(file MATCHES "^src/app/")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${file} lines REGEX "::Instance([^A-Za-z0-9_]|$)")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "  ${file}: ${line}\n")
  endforeach()
endforeach()
# Nor is one declared anywhere, src/app included: the app composes its services as objects.
foreach(file IN LISTS sources)
  file(STRINGS ${SOURCE}/${file} lines REGEX "static[^;(]*[ *&]Instance[ \t]*(=|;|[{])")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "  ${file}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A shared instance is reached outside src/app or declared (hand it in through the context):\n${found}")
endif()
