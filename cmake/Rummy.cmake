include(GoogleTest)
find_package(GTest REQUIRED)
enable_testing()

# rummy_add_gtest(<name> LABEL <unit|integration|conformance|e2e> SOURCES ... LIBS ... [TIMEOUT s])
# Tests link rummy_test_main (a Qt application object, offscreen) unless they bring their own main.
# Discovery runs at test time, so building never starts a test binary.
function(rummy_add_gtest name)
  cmake_parse_arguments(T "OWN_MAIN" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${T_LIBS})
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE rummy_test_main)
  endif()
  # The drivers build unoptimised: the code they test is optimised in its libraries, and a
  # two-core build from scratch spent most of its time on test sources (-O0 compiles them ~35% faster).
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
  target_compile_definitions(${name} PRIVATE
    RUMMY_SOURCE_DIR="${RUMMY_SOURCE_DIR}"
    RUMMY_SHARED_DIR="${RUMMY_SHARED_DIR}"
    RUMMY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS ${T_LABEL}
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Basic")
endfunction()

# rummy_add_library(<name> DIRS <folders...> [EXCLUDE <regex>] DEPS <libs...>)
# Sources are globbed from the folders, so adding a file needs no CMake edit.
function(rummy_add_library name)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$|\\.h$")
  set(has_cpp ${sources})
  list(FILTER has_cpp INCLUDE REGEX "\\.cpp$")
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
