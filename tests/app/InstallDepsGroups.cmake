# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Each make target's group of packages holds what it needs and no more, and no package name is
# tied to one compiler version (a runtime follows the clang that is installed).
function(list_group group out)
  execute_process(COMMAND ${SCRIPT} --list ${group} RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "install-deps --list ${group} failed (${code}): ${err}")
  endif()
  string(REPLACE "\n" ";" packages "${text}")
  list(FILTER packages EXCLUDE REGEX "^$")
  set(${out} "${packages}" PARENT_SCOPE)
endfunction()

set(errors "")
macro(expect group package present)
  list(FIND ${group} ${package} at)
  if(${present} AND at EQUAL -1)
    string(APPEND errors "  ${group} lacks ${package}\n")
  elseif(NOT ${present} AND NOT at EQUAL -1)
    string(APPEND errors "  ${group} should not install ${package}\n")
  endif()
endmacro()

foreach(g run test sanitize bench fuzz package)
  list_group(${g} ${g})
endforeach()

# run: the app's build and start only; the virtual display and the private bus are the tests'.
foreach(p qt6-base-dev nlohmann-json3-dev cmake g++ qt6-httpserver-dev qt6-websockets-dev libqrencode-dev)
  expect(run ${p} TRUE)
endforeach()
# The browser and the code reader only read the live page back in the tests.
foreach(p libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev clang poppler-utils lintian
          xvfb xauth x11-utils dbus-daemon chromium zbar-tools)
  expect(run ${p} FALSE)
endforeach()
# test: the suite's own packages on top; not the benchmark or fuzzing ones.
foreach(p qt6-base-dev libgtest-dev libgmock-dev libcpp-httplib-dev poppler-utils xvfb xauth x11-utils dbus-daemon
          chromium zbar-tools)
  expect(test ${p} TRUE)
endforeach()
foreach(p libbenchmark-dev clang)
  expect(test ${p} FALSE)
endforeach()
expect(sanitize libgtest-dev TRUE)
expect(bench libbenchmark-dev TRUE)
expect(bench libgtest-dev FALSE)
expect(fuzz clang TRUE)
expect(package debhelper TRUE)

foreach(g run test sanitize bench package)
  foreach(p IN LISTS ${g})
    if(p MATCHES "-[0-9]+(-dev)?$")
      string(APPEND errors "  ${g} names ${p}, tied to one version\n")
    endif()
  endforeach()
endforeach()
# fuzz: libFuzzer's runtime for the clang that is there.
find_program(CLANG clang)
if(CLANG)
  execute_process(COMMAND ${CLANG} -dumpversion OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "^[0-9]+" major "${version}")
  expect(fuzz libclang-rt-${major}-dev TRUE)
endif()

execute_process(COMMAND ${SCRIPT} no-such-group RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 2)
  string(APPEND errors "  an unknown group exits ${code}, not 2\n")
endif()

if(errors)
  message(FATAL_ERROR "install-deps groups:\n${errors}")
endif()
