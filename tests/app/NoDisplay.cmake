# SPDX-License-Identifier: GPL-3.0-or-later
execute_process(COMMAND ${APP} RESULT_VARIABLE code TIMEOUT 30 OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "pelorama started without a display")
endif()
string(STRIP "${err}" err)
if(NOT err MATCHES "^No display[^\n]*xvfb-run -a pelorama[^\n]*$")
  message(FATAL_ERROR "expected one line naming xvfb-run, got:\n${err}")
endif()
# The installed app has no build tree to run `make` in.
if(err MATCHES "make")
  message(FATAL_ERROR "the installed app's advice names make:\n${err}")
endif()
