# Configures SOURCE_DIR into a fresh WORK_DIR and fails when CMake warns.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configure failed (${result}):\n${err}")
endif()
string(REGEX MATCHALL "CMake [A-Za-z ]*Warning[^\n]*" warnings "${out}\n${err}")
list(LENGTH warnings count)
if(count GREATER 0)
  message(FATAL_ERROR "configure printed ${count} warning block(s):\n${err}")
endif()
message(STATUS "configure printed no warning")
