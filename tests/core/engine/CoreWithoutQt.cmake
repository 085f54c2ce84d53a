# The engine builds without Qt: every source of src/core compiles with the source folder and
# the system headers only (Qt's headers are not on the default search path), and the library
# links nothing of Qt. Run as: cmake -DCXX=... -DSRC=... -DLIBS=... -P CoreWithoutQt.cmake
if(LIBS MATCHES "Qt")
  message(FATAL_ERROR "pelorama_core links Qt: ${LIBS}")
endif()
file(GLOB sources ${SRC}/core/*.cpp)
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${SRC}/core")
endif()
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SRC} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not compile without Qt:\n${errors}")
  endif()
endforeach()
message(STATUS "${count} core sources compile without Qt")
