# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source defining the Content:: accessors, one raw string literal per
# JSON file of INPUT_DIR. Run by the build whenever a content file changes.
set(_entries
  "TeamsJson|teams_data.json"
  "StagesJson|stages_data.json"
  "MaleNamesJson|male_names.json"
  "FemaleNamesJson|female_names.json")
set(_delimiter "pjson")
set(_body "// Generated from content/*.json by EmbedContent.cmake; edit the JSON files instead.\n")
string(APPEND _body "#include \"content/Content.h\"\n\nnamespace Content {\n")
foreach(_entry IN LISTS _entries)
  string(REPLACE "|" ";" _pair "${_entry}")
  list(GET _pair 0 _function)
  list(GET _pair 1 _file)
  file(READ ${INPUT_DIR}/${_file} _text)
  string(FIND "${_text}" ")${_delimiter}\"" _clash)
  if(NOT _clash EQUAL -1)
    message(FATAL_ERROR "${_file} contains the raw-string delimiter )${_delimiter}\"")
  endif()
  string(APPEND _body "\nstd::string_view ${_function}() {\n"
         "    static constexpr char text[] = R\"${_delimiter}(${_text})${_delimiter}\";\n"
         "    return {text, sizeof(text) - 1};\n}\n")
endforeach()
string(APPEND _body "\n}  // namespace Content\n")
# Rewrite only on change, so an untouched content file does not rebuild its users.
file(WRITE ${OUTPUT}.tmp "${_body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
